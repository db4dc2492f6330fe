#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// The standard lead colours of American transformers (power, intermediate
// frequency, interstage and output), each drawn with its coloured leads.
class frmcodextrasfusa : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmcodextrasfusa)

public:
    frmcodextrasfusa();
};

} // namespace zf
