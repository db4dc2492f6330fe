#pragma once

#include "windows/lcr/rlccircuit.h"

namespace zf {

// Reactances, impedance and phase shift of R, L and C in series, and of the
// series L C in parallel with R.
class frmCircuitiRLC : public BranchNetworkWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmCircuitiRLC)

public:
    frmCircuitiRLC();

private:
    void calculate();

    QLineEdit *txtR, *txtL, *txtC, *txtF;
    QLabel *lblreattanzaInduttiva, *lblreattanzaCapacitiva, *lblreattanzatotale, *lblImpedenzaserie,
        *lblimpedenzaparallelo, *lblsfasamento, *lblanticipo;
    QPushButton *cmdcalcola, *cmdesci;
};

} // namespace zf
