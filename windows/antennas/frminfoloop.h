#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// Where the loop calculator's formulas come from.
class frminfoloop : public CalculatorWindow
{
public:
    frminfoloop();
};

} // namespace zf
