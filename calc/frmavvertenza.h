#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// The notice on how far theory is from practice, opened by antenna windows.
class frmavvertenza : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmavvertenza)

public:
    frmavvertenza();
};

} // namespace zf
