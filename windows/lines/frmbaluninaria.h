#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// The 4:1 broadband balun wound bifilar on a PVC tube, and its schematic.
class frmbaluninaria : public CalculatorWindow
{
public:
    frmbaluninaria();
};

} // namespace zf
