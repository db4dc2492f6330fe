#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// A vertical shorter than a quarter wave, brought to resonance by a coil at
// its feed point: the coil's reactance, inductance and turns.
class frmAntAcc : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmAntAcc)

public:
    frmAntAcc();

private:
    void calculate();

    QLineEdit *txtlunghezzarad, *txtdiametrorad, *txtfrequenza, *txtlunghezzabob, *txtdiametrobob;
    QLabel *lblgradi, *lblRR, *lblimpedenza, *lblreattanza, *lblinduttanza, *lblspire, *lblfilo, *lblradiali;
    QPushButton *cmdcalcola, *cmdavviso, *cmdstampa, *cmdchiudi;
};

} // namespace zf
