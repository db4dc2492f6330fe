#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// Internal resistance of a generator from its voltage without and with a known load.
class frmresgeneratore : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmresgeneratore)

public:
    frmresgeneratore();

private:
    void calculate();

    QLineEdit *txtv1, *txtv2, *txtrcarico;
    QLabel *lblrgeneratore;
    QPushButton *cmdcalcola, *cmdesci;
};

} // namespace zf
