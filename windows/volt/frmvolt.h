#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// RMS, peak, peak-to-peak and average voltage of sine, triangle and square
// waves, recomputed at every change of the known value.
class frmvolt : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmvolt)

public:
    frmvolt();

private:
    void knownClick(int index);
    void waveClick();
    void recompute();

    QGroupBox *Frame1, *Frame2;
    OptionGroup *Option1, *Option2;
    QLabel *lblinput;
    QLineEdit *txtinput;
    QLabel *lblout1, *lblout2, *lblout3;
    QPushButton *cmdesci;
    int m_known = -1;  // the known quantity's option, none before the first click
};

} // namespace zf
