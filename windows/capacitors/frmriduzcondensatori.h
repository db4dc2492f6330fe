#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// The capacitor to put in series with a given one to bring it down to a wanted value.
class frmriduzcondensatori : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmriduzcondensatori)

public:
    frmriduzcondensatori();

private:
    void calculate();

    QLineEdit *txtc1, *txtc2;
    QLabel *lblriduzione;
};

} // namespace zf
