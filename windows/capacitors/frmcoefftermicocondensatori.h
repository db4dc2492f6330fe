#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// Reference sheet: the temperature-coefficient codes of ceramic capacitors.
class frmcoefftermicocondensatori : public CalculatorWindow
{
public:
    frmcoefftermicocondensatori();
};

} // namespace zf
