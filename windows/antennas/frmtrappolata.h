#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// A dipole shortened by two loading coils: the inductance each coil needs for
// the length available and the coils' distance from the centre.
class frmtrappolata : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmtrappolata)

public:
    frmtrappolata();

private:
    void calculate();

    QLineEdit *txtlunghezza, *txtdistanza, *txtdiametro, *txtfrequenza;
    QLabel *lblinduttanza;
    QPushButton *cmdcalcola, *cmdchiamabobine, *cmdesci;
};

} // namespace zf
