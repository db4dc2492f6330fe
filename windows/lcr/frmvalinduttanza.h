#pragma once

#include "windows/lcr/lctuning.h"

namespace zf {

// A tuned circuit: two of inductance, capacitance and frequency give the third.
class frmvalinduttanza : public TuningWindow<CalculatorWindow>
{
    Q_DECLARE_TR_FUNCTIONS(frmvalinduttanza)

public:
    frmvalinduttanza();

private:
    void optionClick(int index);
    void calculate();

    QGroupBox *Frame1;
    QPushButton *cmdcalcola, *cmdchiamabobine, *cmdchiamatoroidi, *cmdesci;
};

} // namespace zf
