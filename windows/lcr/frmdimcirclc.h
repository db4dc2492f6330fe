#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// A capacitance and an inductance in good proportion for a tuned circuit on a
// given HF frequency, found as the frequency is typed.
class frmdimcirclc : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmdimcirclc)

public:
    frmdimcirclc();

private:
    void recompute();

    QLineEdit *txtfrequenza;
    QLabel *lblcapacita, *lblinduttanza;
    QPushButton *cmdesci;
};

} // namespace zf
