#pragma once

#include "calc/calculatorwindow.h"

class QGroupBox;

namespace zf {

// From the standing-wave ratio on a 50 Ohm line: the two possible antenna
// impedances, the reflection coefficient, the reflected and radiated power
// and the return loss, while the ratio is typed.
class frmros : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmros)

public:
    frmros();

private:
    void recompute();

    QLineEdit *txtros;
    QGroupBox *Frame1;
    QLabel *lblimpedenza, *lblcoeffriflessione, *lblwattriflessi, *lblwattirradiati, *lblreturnloss;
    QPushButton *cmdesci;
};

} // namespace zf
