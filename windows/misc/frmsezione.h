#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// The copper wire for a current: minimum and normal diameters and their
// cross-sections, while the user types.
class frmsezione : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmsezione)

public:
    frmsezione();

private:
    void recompute();

    QLineEdit *txtinput;
    QGroupBox *Frame1;
    QLabel *lbloutputmin, *lbloutputnorm, *lblmqmin, *lblmqnorm;
    QPushButton *cmdesci;
};

} // namespace zf
