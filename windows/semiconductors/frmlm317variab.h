#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// An LM317 (or LM337) whose output a trimmer sets within a range.
class frmlm317variab : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmlm317variab)

public:
    frmlm317variab();

private:
    void calculate();

    QLineEdit *txtvumax, *txtvumin;
    QLabel *lblr1, *lblr2, *lbltrimmer, *lblvin, *lblvout, *lblvmax;
    QPushButton *cmdcalcola, *cmdesci;
};

} // namespace zf
