#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// A discone for a frequency: base, cone side, disc and insulator gap, written
// on the drawing while the frequency is typed.
class frmantdiscone : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmantdiscone)

public:
    frmantdiscone();

private:
    void recompute();

    QLineEdit *txtfrequenza;
    QLabel *lblbase, *lbllato, *lbldisco, *lblspaziatura;
    QPushButton *cmdesci;
};

} // namespace zf
