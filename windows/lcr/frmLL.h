#pragma once

#include "windows/lcr/seriesparallel.h"

namespace zf {

// Two coils in series and in parallel at one frequency, without mutual
// inductance: the reactance of each connection.
class frmLL : public SeriesParallelWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmLL)

public:
    frmLL();

private:
    void calculate();

    QLineEdit *txtl1, *txtl2, *txtf;
    QLabel *lblimpserie, *lblimpparallelo, *lblfase;
    QPushButton *cmdcalcola, *cmdchiamabobine, *cmdchiudi;
};

} // namespace zf
