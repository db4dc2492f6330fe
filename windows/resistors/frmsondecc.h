#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// DC voltage probes for digital multimeters: three dividers and a note.
class frmsondecc : public CalculatorWindow
{
public:
    frmsondecc();

private:
    QPushButton *cmdesci;
};

} // namespace zf
