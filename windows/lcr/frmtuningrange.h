#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// The span of a variable capacitor that tunes an inductance over a frequency range.
class frmtuningrange : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmtuningrange)

public:
    frmtuningrange();

private:
    void calculate();

    QLineEdit *txtfmin, *txtfmax, *txtl;
    QLabel *lblout, *lbltr;
    QPushButton *cmdcalcola, *cmdesci;
};

} // namespace zf
