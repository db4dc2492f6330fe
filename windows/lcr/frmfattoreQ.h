#pragma once

#include "windows/lcr/rlcresonance.h"

namespace zf {

// The Q and the 3 dB bandwidth of a series and a parallel R-L-C circuit at
// resonance, its components taken as lossless.
class frmfattoreQ : public RlcResonanceWindow
{
public:
    frmfattoreQ();

private:
    void calculate();

    QGroupBox *Frame1;
    QLabel *lblfrequenza, *lblzserie, *lblzparallelo, *lblqserie, *lbllbserie, *lblqparallelo, *lbllbparallelo;
    QPushButton *cmdcalcola, *cdmesci;
};

} // namespace zf
