#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// Minimum working voltage of the capacitors of a transmitter filter, recomputed as the power is typed.
class frmtensmincond : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmtensmincond)

public:
    frmtensmincond();

private:
    void recompute();

    QLineEdit *txtpotenza;
    QLabel *lbltensione;
};

} // namespace zf
