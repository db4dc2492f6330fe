#pragma once

#include "windows/lcr/toroidlist.h"

namespace zf {

// An RF transformer on a cylindrical ferrite core of unknown permeability:
// the turns for the lowest and the highest inductance index it may have.
class frmtrasferroxcube : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmtrasferroxcube)

public:
    frmtrasferroxcube();

private:
    void calculate();

    QLineEdit *txtf, *txtimpinput, *txtimpoutput;
    QLabel *lblspire1, *lblspire2, *lblh;
    QPushButton *cmdcalcola, *cmdesci;
};

} // namespace zf
