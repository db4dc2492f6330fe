#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// The table of round copper wires: sizes, currents, turns, weight and resistance.
class frmconduttori : public CalculatorWindow
{
public:
    frmconduttori();
};

} // namespace zf
