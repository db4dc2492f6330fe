#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// Dropping resistor of a Zener regulator and its dissipation.
class frmreszener : public CalculatorWindow
{
public:
    frmreszener();

private:
    void calculate();

    QGroupBox *Frame1;
    OptionGroup *Option1;
    QLineEdit *txtvcc, *txtvz, *txtma;
    QLabel *lblvcc, *lblohm, *lblvz, *lblohmlunga, *lblwatt;
    QPushButton *cmdcalcola, *cmdesci;
    double m_zenerMilliamps = 0;
};

} // namespace zf
