#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// Two capacitors in series and in parallel, each total in the unit that suits it.
class frmcondensatori : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmcondensatori)

public:
    frmcondensatori();

private:
    void calculate();

    QLineEdit *txtc1, *txtc2;
    QLabel *lblserie, *lblparallelo;
};

} // namespace zf
