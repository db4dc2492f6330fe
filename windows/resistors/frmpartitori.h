#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// Two-resistor voltage divider: the partial voltages and the current.
class frmpartitori : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmpartitori)

public:
    frmpartitori();

private:
    void calculate();

    QLineEdit *txtV, *txtR1, *txtR2;
    QLabel *lblV, *lblV1, *lblV2, *lblR1, *lblR2, *lblcorrente;
    QPushButton *cmdcalcola, *cmdesci;
};

} // namespace zf
