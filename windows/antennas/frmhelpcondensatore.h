#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// How the coupling capacitors feed the loop from a coaxial line.
class frmhelpcondensatore : public CalculatorWindow
{
public:
    frmhelpcondensatore();
};

} // namespace zf
