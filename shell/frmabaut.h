#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// The information window: how to type numbers, and the program's versions.
class frmabaut : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmabaut)

public:
    frmabaut();
};

} // namespace zf
