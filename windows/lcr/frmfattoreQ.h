#pragma once

#include "windows/lcr/rlcresonance.h"

namespace zf {

// The Q and the 3 dB bandwidth at resonance of a series R-L-C circuit and of
// a parallel tank whose coil has the loss resistance R.
class frmfattoreQ : public RlcResonanceWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmfattoreQ)

public:
    frmfattoreQ();

private:
    void calculate();

    QGroupBox *Frame1;
    QLabel *lblzserie, *lblqserie, *lbllbserie, *lblqparallelo, *lbllbparallelo;
    QPushButton *cmdcalcola, *cdmesci;
};

} // namespace zf
