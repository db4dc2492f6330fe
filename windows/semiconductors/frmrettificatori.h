#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// A sheet of rectifier circuits for alternating current.
class frmrettificatori : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmrettificatori)

public:
    frmrettificatori();

private:
    QPushButton *cmdchiudi;
};

} // namespace zf
