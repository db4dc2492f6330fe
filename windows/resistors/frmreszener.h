#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// Dropping resistor of a Zener regulator and its dissipation.
class frmreszener : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmreszener)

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
