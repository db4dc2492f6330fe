#pragma once

#include "windows/lcr/toroidlist.h"

namespace zf {

// A tuned circuit on an iron-powder toroid: two of inductance, capacitance and
// frequency give the third and the turns on the chosen core.
class frmsintoniatoro : public ToroidWindow
{
public:
    frmsintoniatoro();

private:
    void coreChosen(int position);
    void optionClick(int index);
    void calculate();

    QLabel *lblhelp1;
    QGroupBox *Frame2;
    OptionGroup *Option1;
    QLabel *lblinput[4];
    QLabel *lblumisura[3];
    QLineEdit *txtinput1, *txtinput2;
    QLabel *lblspire;
    QPushButton *cmdcalcola, *cmdesci;
    QLabel *lblpunto, *lblhelp2;
    Drawing *drwsintonia;
};

} // namespace zf
