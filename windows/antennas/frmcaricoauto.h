#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// A base-loaded vertical whose coil also matches the 50 Ohm line: the turns
// of the matching section L1 and of the whole coil L2.
class frmcaricoauto : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmcaricoauto)

public:
    frmcaricoauto();

private:
    void calculate();

    QLineEdit *txtf, *txtlungantenna, *txtdiamant, *txtdiambobina, *txtlungL1, *txtlungL2;
    QLabel *lblspireL1, *lblspire2, *lblnotaspire;
    QPushButton *cmdcalcola, *cmdavvertenza, *cmdesci;
};

} // namespace zf
