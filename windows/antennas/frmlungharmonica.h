#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// The length of a wire resonant on a number of half waves.
class frmlungharmonica : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmlungharmonica)

public:
    frmlungharmonica();

private:
    void calculate();

    QLineEdit *txtf, *txtn;
    QLabel *lbllunghezza;
    QPushButton *cmdcalcola, *cmdesci;
};

} // namespace zf
