#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// The largest current a resistor of given value and power rating carries.
class frmcorresistenza : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmcorresistenza)

public:
    frmcorresistenza();

private:
    void calculate();

    QLineEdit *txtohm;
    QGroupBox *Frame1;
    OptionGroup *Option1;
    QLabel *lblmaxcorr;
    QPushButton *cmdcalcola, *cmdesci;
};

} // namespace zf
