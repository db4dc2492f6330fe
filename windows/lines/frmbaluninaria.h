#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// The 4:1 broadband balun wound bifilar on a PVC tube, and its schematic.
class frmbaluninaria : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmbaluninaria)

public:
    frmbaluninaria();
};

} // namespace zf
