#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// The two resistors that set the output of an LM317 (or LM337).
class frmlm317 : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmlm317)

public:
    frmlm317();

private:
    void calculate();

    QLineEdit *txtvu;
    QLabel *lblr1, *lblr2, *lblvin, *lblvout, *lblvmax;
    QPushButton *cmdcalcola, *cmdesci;
};

} // namespace zf
