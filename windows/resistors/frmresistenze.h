#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// Two resistors in series and in parallel, and the resistor to put in
// parallel with a given one to reach a wanted lower value.
class frmresistenze : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmresistenze)

public:
    frmresistenze();

private:
    void calculate();
    void inverse();

    QLineEdit *txtR1, *txtR2, *txtra, *txtrt;
    QLabel *lblserie, *lblparallelo, *lblresrichiesta;
    QPushButton *cmdcalcola, *cmdesegui, *cmdesci, *cmdexit;
};

} // namespace zf
