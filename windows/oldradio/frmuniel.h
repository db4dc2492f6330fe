#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// The standard E-I lamination sizes: a drawing of a lamination with its
// dimension letters and a table of the thirteen sizes.
class frmuniel : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmuniel)

public:
    frmuniel();
};

} // namespace zf
