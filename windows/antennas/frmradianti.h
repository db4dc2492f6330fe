#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// Degrees to radians and back, while the user types.
class frmradianti : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmradianti)

public:
    frmradianti();

private:
    void optionClick(int index);
    void recompute();

    OptionGroup *Option1;
    QLabel *lblinput, *lblout;
    QLineEdit *txtinput;
    QPushButton *cmdesci;
};

} // namespace zf
