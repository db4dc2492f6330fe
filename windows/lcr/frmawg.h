#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// American Wire Gauge to millimetres, converted as the gauge is typed.
class frmawg : public CalculatorWindow
{
public:
    frmawg();

private:
    void convert();

    QLabel *lblinput;
    QLineEdit *txtawg;
    QLabel *lbld, *lbl2;
    QPushButton *cmdesci;
};

} // namespace zf
