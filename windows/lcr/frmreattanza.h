#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// The reactance of a coil or of a capacitor at a frequency.
class frmreattanza : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmreattanza)

public:
    frmreattanza();

private:
    void optionClick(int index);
    void calculate();

    QGroupBox *Frame1;
    OptionGroup *Option1;
    QLabel *lblinput[4];
    QLineEdit *txtinput[2];
    QLabel *lblfantasma;
    QPushButton *cmdcalcola, *cmdchiamabobine, *cmnesci;
};

} // namespace zf
