#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// The gamma match of a beam's radiator: the rod, its spacing, the series
// capacitor and the length of coaxial cable that makes it.
class frmgammamatch : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmgammamatch)

public:
    frmgammamatch();

private:
    void calculate();

    QLineEdit *txtfrequenza;
    QLabel *lbllambda, *lbllunghezza, *lbldistanza, *lblpf, *lblcavo, *lbldiametri, *lblc;
    QPushButton *cmdcalcola, *cmdesci;
};

} // namespace zf
