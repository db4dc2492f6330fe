#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// The common RF chokes of one Italian maker: inductance, largest current and
// resistance of each.
class frminduttanzegeloso : public CalculatorWindow
{
public:
    frminduttanzegeloso();
};

} // namespace zf
