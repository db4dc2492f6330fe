#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// The constant-k band-stop for intermediate frequencies, in T and pi form,
// with its values on both drawings.
class frmnotchaf : public CalculatorWindow
{
public:
    frmnotchaf();

private:
    void calculate();

    QLineEdit *txtr, *txtf1, *txtf2;
    // T form.
    QLabel *lbltl1, *lbltc1[2], *lbltl2, *lbltc2;
    // Pi form.
    QLabel *lblpl1, *lblpc1, *lblpl2, *lblpc2;
    QPushButton *cmdcalcola, *cmdchiamabobine, *cmdchiudi;
};

} // namespace zf
