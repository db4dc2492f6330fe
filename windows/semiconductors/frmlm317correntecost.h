#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// An LM317 holding a constant current through its load.
class frmlm317correntecost : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmlm317correntecost)

public:
    frmlm317correntecost();

private:
    void calculate();

    QLineEdit *txtcorrente;
    QLabel *lblr1, *lblrisultato;
    QPushButton *cmdcalcola, *cmdesci;
};

} // namespace zf
