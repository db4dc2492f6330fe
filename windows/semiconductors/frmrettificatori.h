#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// A sheet of rectifier circuits for alternating current.
class frmrettificatori : public CalculatorWindow
{
public:
    frmrettificatori();

private:
    QPushButton *cmdchiudi;
};

} // namespace zf
