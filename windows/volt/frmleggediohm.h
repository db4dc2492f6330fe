#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// Ohm's law and the power law: two known quantities give the other two.
class frmleggediohm : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmleggediohm)

public:
    frmleggediohm();

private:
    void optionClick(int index);
    void calculate();

    QGroupBox *Frame1;
    OptionGroup *Option1;
    QLabel *lblinput[6];
    QLineEdit *txtinput1, *txtinput2;
    QLabel *lblformule;
    QPushButton *cmdcalcola, *cdmesci;
};

} // namespace zf
