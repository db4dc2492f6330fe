#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// How to find the internal resistance of a moving-coil meter.
class frmresiststrumento : public CalculatorWindow
{
public:
    frmresiststrumento();

private:
    QPushButton *Command1;
};

} // namespace zf
