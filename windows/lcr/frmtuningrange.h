#pragma once

#include "calc/calculatorwindow.h"
#include "calc/circuitdesign.h"

namespace zf {

// The span of a variable capacitor that tunes an inductance over a frequency range.
class frmtuningrange : public CalculatorWindow, public DesignsSeveralCircuits
{
    Q_DECLARE_TR_FUNCTIONS(frmtuningrange)

public:
    frmtuningrange();
    std::optional<Circuit> circuit() const override { return firstCircuit(); }
    // The coil with the largest capacitance at the lowest frequency, and with
    // the smallest at the highest, each loosely coupled.
    std::vector<NamedCircuit> namedCircuits() const override;

private:
    void calculate();

    QLineEdit *txtfmin, *txtfmax, *txtl;
    QLabel *lblout, *lbltr;
    QPushButton *cmdcalcola, *cmdesci;
};

} // namespace zf
