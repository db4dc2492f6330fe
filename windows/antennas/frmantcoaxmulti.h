#pragma once

#include "windows/antennas/dipolearm.h"

namespace zf {

// A two-band dipole whose traps are coils of coaxial cable: the trap's
// capacitance, inductance and resonance from the former and the turns, the
// cable needed and the lengths of the arm.
class frmantcoaxmulti : public DipoleArmWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmantcoaxmulti)

public:
    frmantcoaxmulti();

private:
    void optionClick(int index);
    void calculate();

    QGroupBox *Frame1;
    OptionGroup *Option1;
    QLineEdit *txtf1, *txtf2, *txtdiametro, *txtn;
    QLabel *lblcap, *lblimpedenza, *lblfrequenza, *lblrapporto;
    QLabel *lbllunghezzaa, *lbllunghezzab, *lbllunghezzacavo, *lblcalza;
    QPushButton *cmdcalcola, *cmdavviso, *cmdesci;

    double m_cableRadius = 0;       // cm
    double m_cableCapacitance = 0;  // pF per cm
};

} // namespace zf
