#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// Degrees Celsius to Fahrenheit, Réaumur and Kelvin, while the user types.
class frmtemperatura : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmtemperatura)

public:
    frmtemperatura();

private:
    void recompute();

    QLineEdit *txtcentigradi;
    QLabel *lblfahr, *lblreau, *lblkelv;
    QPushButton *cmdesci;
};

} // namespace zf
