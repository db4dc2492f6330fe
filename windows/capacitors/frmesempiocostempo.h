#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// The voltage a capacitor reaches charging through a resistor after a time.
class frmesempiocostempo : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmesempiocostempo)

public:
    frmesempiocostempo();

private:
    void calculate();

    QLineEdit *txtcapacita, *txtohm, *txtsecondi, *txttensalim;
    QLabel *lbloutput, *lblr, *lblc, *lblalim;
    QPushButton *cmdcalcola, *cmdesci;
};

} // namespace zf
