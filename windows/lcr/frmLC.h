#pragma once

#include "windows/lcr/seriesparallel.h"

namespace zf {

// A coil and a capacitor in series and in parallel at one frequency: the two
// reactances, both impedances and phase angles, and the resonant frequency.
class frmLC : public SeriesParallelWindow
{
public:
    frmLC();

private:
    void calculate();

    QLineEdit *txtC, *txtl, *txtf;
    QLabel *lblimpserie, *lblimpparallelo, *lblfases, *lblfasep, *lblrisonanza, *lblreattanza;
    QPushButton *cmdcalcola, *cmdchiamabobine, *cmdchiudi;
};

} // namespace zf
