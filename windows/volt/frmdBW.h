#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// dBW or dBm to watt and rms volts on 50 and 75 ohm, and watt to dBW and dBm,
// recomputed at every keystroke.
class frmdBW : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmdBW)

public:
    frmdBW();

private:
    void optionClick(int index);
    void showCaptions(int index);
    void recompute();
    void fromDbw(double x);
    void fromDbm(double x);
    void fromWatt(double x);

    QGroupBox *Frame1, *Frameoutput;
    OptionGroup *Option1;
    QLabel *lblinput, *lblnota;
    QLineEdit *txtinput;
    QLabel *lbloutput1, *lblout1, *lbloutput2, *lblout2, *lblout50, *lblvolt50, *lblout75, *lblvolt75,
        *lbloutdbuv, *lbldbuv;
    QPushButton *cmdesci;
};

} // namespace zf
