#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// Capacitance of a vertical wire whose lower end is close to the earth.
class frmfiloverticale : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmfiloverticale)

public:
    frmfiloverticale();

private:
    void calculate();

    QLineEdit *txtd, *txtl;
    QLabel *lblc;
};

} // namespace zf
