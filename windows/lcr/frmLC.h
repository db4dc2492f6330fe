#pragma once

#include "windows/lcr/seriesparallel.h"

namespace zf {

// A coil and a capacitor in series and in parallel at one frequency: the two
// reactances, both impedances and phase angles, and the resonant frequency.
class frmLC : public ImpedancePairWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmLC)

public:
    frmLC();

private:
    void calculate() override;

    QLineEdit *txtC, *txtl;
    QLabel *lblrisonanza, *lblreattanza;
};

} // namespace zf
