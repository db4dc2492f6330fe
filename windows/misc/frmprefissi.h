#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// Names, symbols and values of the multiplying prefixes.
class frmprefissi : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmprefissi)

public:
    frmprefissi();
};

} // namespace zf
