#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// Reference sheet: the temperature-coefficient codes of ceramic capacitors.
class frmcoefftermicocondensatori : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmcoefftermicocondensatori)

public:
    frmcoefftermicocondensatori();
};

} // namespace zf
