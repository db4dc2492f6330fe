#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// Names, symbols and values of the multiplying prefixes.
class frmprefissi : public CalculatorWindow
{
public:
    frmprefissi();
};

} // namespace zf
