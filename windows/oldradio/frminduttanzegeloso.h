#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// The common RF chokes of one Italian maker: inductance, largest current and
// resistance of each.
class frminduttanzegeloso : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frminduttanzegeloso)

public:
    frminduttanzegeloso();
};

} // namespace zf
