#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// Reference sheet: a non-polarised electrolytic made of two polarised ones back to back.
class frmelettrononpolarizzati : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmelettrononpolarizzati)

public:
    frmelettrononpolarizzati();
};

} // namespace zf
