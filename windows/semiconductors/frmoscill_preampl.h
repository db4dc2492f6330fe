#pragma once

#include "windows/semiconductors/couplingstage.h"

namespace zf {

// The network between an oscillator and an RF preamplifier stage.
class frmoscill_preampl : public CouplingStageWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmoscill_preampl)

public:
    frmoscill_preampl();

private:
    void calculate();

    QLineEdit *txtwatt, *txtfrequenza;
    QLabel *lblbobina, *lblc1, *lblc2;
    QPushButton *cmdcalcola, *cmdesci, *cmdchiamabobine;
};

} // namespace zf
