#pragma once

#include "windows/lcr/seriesparallel.h"

namespace zf {

// A resistor and a capacitor in series and in parallel at one frequency:
// both impedances and phase angles.
class frmRC : public SeriesParallelWindow
{
public:
    frmRC();

private:
    void calculate();

    QLineEdit *txtr, *txtC, *txtf;
    QLabel *lblimpserie, *lblimpparallelo, *lblfases, *lblfasep;
    QPushButton *cmdcalcola, *cmdchiudi;
};

} // namespace zf
