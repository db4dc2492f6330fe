#pragma once

#include "windows/lcr/multilayerwinding.h"

namespace zf {

// A circular multilayer coil from its radii and width: the turns for an
// inductance or the inductance of some turns, then the wire that fills it.
class frmbobinamulticircolare : public MultilayerCoilWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmbobinamulticircolare)

public:
    frmbobinamulticircolare();

private:
    void optionClick(int index);
    void calculate();

    QGroupBox *Frame1, *Frame2;
    OptionGroup *Option1;
    QLabel *lblinput;
    QLineEdit *txtinput, *txtraggiobobina, *txtraggionucleo, *txtlarghezza;
    QLabel *lbloutput, *lbllunghezzafilo, *lbldiametrofilo, *lblspirestrato, *lblstratispire, *lblresistenza;
    QPushButton *cmdcalcola, *cmdesci, *cmdchiamaawg;
};

} // namespace zf
