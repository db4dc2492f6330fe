#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// A tuned circuit: two of inductance, capacitance and frequency give the third.
class frmvalinduttanza : public CalculatorWindow
{
public:
    frmvalinduttanza();

private:
    void optionClick(int index);
    void calculate();

    QGroupBox *Frame1;
    OptionGroup *Option1;
    QLabel *lblinput[4];
    QLabel *lblumisura[3];
    QLineEdit *txtinput1, *txtinput2;
    QPushButton *cmdcalcola, *cmdchiamabobine, *cmdchiamatoroidi, *cmdesci;
};

} // namespace zf
