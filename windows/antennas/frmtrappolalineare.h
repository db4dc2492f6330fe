#pragma once

#include "windows/antennas/dipolearm.h"

namespace zf {

// A two-band arm with a trap made of a linear element and a coaxial
// capacitor: the two sections, the trap's length and its capacitance.
class frmtrappolalineare : public DipoleArmWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmtrappolalineare)

public:
    frmtrappolalineare();

private:
    void calculate();

    QLineEdit *txtf1, *txtf2;
    QLabel *lbllambda1, *lbllambda2, *lbll, *lblc;
    QLabel *lbla, *lblb, *lblll, *lbls, *lbldistanza;
    QPushButton *cmdcalcola, *cmdavviso, *cmdesci;
};

} // namespace zf
