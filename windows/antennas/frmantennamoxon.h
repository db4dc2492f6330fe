#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// The Moxon rectangle: its sides, tails and gap from the frequency and the
// conductor's diameter.
class frmantennamoxon : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmantennamoxon)

public:
    frmantennamoxon();

private:
    void calculate();

    QLineEdit *txtfrequenza, *txtdiametro;
    QLabel *lbla, *lblb, *lblc, *lbld, *lble;
    QPushButton *cmdcalcola, *cmdesci;
};

} // namespace zf
