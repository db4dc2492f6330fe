#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// Degrees Celsius to Fahrenheit, Réaumur and Kelvin, while the user types.
class frmtemperatura : public CalculatorWindow
{
public:
    frmtemperatura();

private:
    void recompute();

    QLineEdit *txtcentigradi;
    QLabel *lblfahr, *lblreau, *lblkelv;
    QPushButton *cmdesci;
};

} // namespace zf
