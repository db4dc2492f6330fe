#pragma once

#include "windows/lcr/seriesparallel.h"

namespace zf {

// A resistor and a coil in series and in parallel at one frequency: both
// impedances and phase angles.
class frmRL : public SeriesParallelWindow
{
public:
    frmRL();

private:
    void calculate();

    QLineEdit *txtr, *txtl, *txtf;
    QLabel *lblimpserie, *lblimpparallelo, *lblfases, *lblfasep;
    QPushButton *cmdcalcola, *cmdchiamabobine, *cmdchiudi;
};

} // namespace zf
