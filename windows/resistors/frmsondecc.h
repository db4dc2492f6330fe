#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// DC voltage probes for digital multimeters: three dividers and a note.
class frmsondecc : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmsondecc)

public:
    frmsondecc();

private:
    QPushButton *cmdesci;
};

} // namespace zf
