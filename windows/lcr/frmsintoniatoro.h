#pragma once

#include "windows/lcr/lctuning.h"
#include "windows/lcr/toroidlist.h"

namespace zf {

// A tuned circuit on an iron-powder toroid: two of inductance, capacitance and
// frequency give the third and the turns on the chosen core.
class frmsintoniatoro : public TuningWindow<ToroidWindow>
{
    Q_DECLARE_TR_FUNCTIONS(frmsintoniatoro)

public:
    frmsintoniatoro();

private:
    void coreChosen(int position);
    void optionClick(int index);
    void calculate();

    QLabel *lblhelp1;
    QGroupBox *Frame2;
    QLabel *lblspire;
    QPushButton *cmdcalcola, *cmdesci;
    QLabel *lblpunto, *lblhelp2;
    Drawing *drwsintonia;
};

} // namespace zf
