#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// The information window: how to type numbers, and the program's versions.
class frmabaut : public CalculatorWindow
{
public:
    frmabaut();
};

} // namespace zf
