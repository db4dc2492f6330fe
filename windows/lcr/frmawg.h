#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// American Wire Gauge to millimetres, converted as the gauge is typed.
class frmawg : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmawg)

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
