#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// How to find the internal resistance of a moving-coil meter.
class frmresiststrumento : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmresiststrumento)

public:
    frmresiststrumento();

private:
    QPushButton *Command1;
};

} // namespace zf
