#pragma once

#include "calc/circuitdesign.h"
#include "windows/lcr/rlccircuit.h"

namespace zf {

// Reactances, impedance and phase shift of R, L and C in series, and of the
// series L C in parallel with R.
class frmCircuitiRLC : public BranchNetworkWindow, public DesignsSeveralCircuits
{
    Q_DECLARE_TR_FUNCTIONS(frmCircuitiRLC)

public:
    frmCircuitiRLC();
    std::optional<Circuit> circuit() const override { return firstCircuit(); }
    // Both networks in series between 50 Ω, at the frequency given.
    std::vector<NamedCircuit> namedCircuits() const override;

private:
    void calculate();

    QLineEdit *txtR, *txtL, *txtC, *txtF;
    QLabel *lblreattanzaInduttiva, *lblreattanzaCapacitiva, *lblreattanzatotale, *lblImpedenzaserie,
        *lblimpedenzaparallelo, *lblsfasamento, *lblanticipo;
    QPushButton *cmdcalcola, *cmdesci;
};

} // namespace zf
