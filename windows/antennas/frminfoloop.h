#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// Where the loop calculator's formulas come from.
class frminfoloop : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frminfoloop)

public:
    frminfoloop();
};

} // namespace zf
