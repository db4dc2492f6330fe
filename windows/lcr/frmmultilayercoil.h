#pragma once

#include "windows/lcr/multilayerwinding.h"

namespace zf {

// A circular multilayer coil built layer by layer from its wire, inner radius,
// width and turns: depth, outer radius, inductance, wire and its resistance.
class frmmultilayercoil : public MultilayerCoilWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmmultilayercoil)

public:
    frmmultilayercoil();

private:
    void calculate();

    QLineEdit *txtdiametrofilo, *txtraggionucleo, *txtlarghezza, *txtspire;
    QGroupBox *Frame1;
    QLabel *lblhenry, *lbllunghezzafilo, *lblnspirestrato, *lblnstrati, *lblrdc, *lbltesto;
    QPushButton *cmdcalcola, *cmdesci, *cmdchiamaawg;
};

} // namespace zf
