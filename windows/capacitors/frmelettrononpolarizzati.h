#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// Reference sheet: a non-polarised electrolytic made of two polarised ones back to back.
class frmelettrononpolarizzati : public CalculatorWindow
{
public:
    frmelettrononpolarizzati();
};

} // namespace zf
