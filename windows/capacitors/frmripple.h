#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// The ripple after a bridge rectifier and the smoothing capacitor that keeps
// it to a wanted percentage.
class frmripple : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmripple)

public:
    frmripple();

private:
    void calculate();

    QLineEdit *txtpercentuale, *txtvolt, *txtcorrente;
    QLabel *lblVeff, *lblVp, *lblVpp, *lblelettrolitico, *lblV, *lblC;
    QPushButton *cmdcalcola, *cmdesci;
};

} // namespace zf
