#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// The constant-k LC band-stop for audio frequencies, in T and in pi form,
// between a lower and an upper frequency in hertz.
class frmnotchbf : public CalculatorWindow
{
public:
    frmnotchbf();

private:
    void calculate();

    QLineEdit *txtr, *txtf1, *txtf2;
    QLabel *lbltl1, *lbltc1[2], *lbltl2, *lbltc2;
    QLabel *lblpl1, *lblpc1, *lblpl2, *lblpc2;
    QPushButton *cmdcalcola, *cmdchiudi, *cmdchiamabobine;
};

} // namespace zf
