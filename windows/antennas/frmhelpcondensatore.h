#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// How the coupling capacitors feed the loop from a coaxial line.
class frmhelpcondensatore : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmhelpcondensatore)

public:
    frmhelpcondensatore();
};

} // namespace zf
