#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// The notice on how far theory is from practice, opened by antenna windows.
class frmavvertenza : public CalculatorWindow
{
public:
    frmavvertenza();
};

} // namespace zf
