#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// A power in a chosen unit on a load resistance: rms voltage and dBm.
class frmvoltwatt : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmvoltwatt)

public:
    frmvoltwatt();

private:
    void optionClick(int index);
    void calculate();

    QGroupBox *Frame1;
    OptionGroup *Option1;  // elements 1 to 7, held at indices 0 to 6
    QLabel *lblinput, *lbloutput, *lbldbm;
    QLineEdit *txtohm, *txtinput;
    QPushButton *cmdcalcola, *cmdesci;
};

} // namespace zf
