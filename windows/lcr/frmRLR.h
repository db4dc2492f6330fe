#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// A coil with a resistor in series, the two in parallel with a second
// resistor: the impedance and phase angle at one frequency.
class frmRLR : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmRLR)

public:
    frmRLR();
    // The network in series between 50 Ω, at the frequency given.
    std::optional<Circuit> circuit() const override;

private:
    void calculate();

    QLineEdit *txtr1, *txtl, *txtR2, *txtf;
    QLabel *lblimp, *lblfi, *lbll;
    QPushButton *cmdcalcola, *cmdchiudi;
};

} // namespace zf
