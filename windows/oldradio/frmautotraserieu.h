#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// How a standard mains autotransformer feeds the valves of small economical
// receivers: its taps, and the heater strings of the usual valve series.
class frmautotraserieu : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmautotraserieu)

public:
    frmautotraserieu();
};

} // namespace zf
