#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// The table of round copper wires: sizes, currents, turns, weight and resistance.
class frmconduttori : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmconduttori)

public:
    frmconduttori();
};

} // namespace zf
