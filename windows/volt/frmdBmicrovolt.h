#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// Microvolt to dBµV on 75 ohm and back, recomputed at every keystroke.
class frmdBmicrovolt : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmdBmicrovolt)

public:
    frmdBmicrovolt();

private:
    void optionClick(int index);
    void recompute();

    QGroupBox *Frame1;
    OptionGroup *Option1;
    QLabel *lblinput, *lblout, *lbloutput;
    QLineEdit *txtin;
    QPushButton *cmdesci;
};

} // namespace zf
