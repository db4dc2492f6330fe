#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// The inductance of a straight wire of circular section, with the current
// through it and on its surface.
class frminduttanzafilodiritto : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frminduttanzafilodiritto)

public:
    frminduttanzafilodiritto();

private:
    void calculate();

    QLineEdit *txtlunghezza, *txtdiametro;
    QLabel *lblinduttanza, *lblinduttanzarf;
    QPushButton *cmdcalcola, *cdmesci;
};

} // namespace zf
