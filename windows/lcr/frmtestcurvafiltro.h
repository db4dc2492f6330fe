#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// How to check a filter's response with a signal generator, a load and a
// diode detector: the set-up drawn, with notes.
class frmtestcurvafiltro : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmtestcurvafiltro)

public:
    frmtestcurvafiltro();
};

} // namespace zf
