#pragma once

#include "windows/lcr/rlcresonance.h"

namespace zf {

// The impedance, Q and bandwidth of a series and a parallel R-L-C circuit at
// resonance, its components taken as lossless.
class frmimprisonanza : public RlcResonanceWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmimprisonanza)

public:
    frmimprisonanza();

private:
    void calculate();

    QLabel *lblzserie, *lblqserie, *lbllbserie;
    QPushButton *cmdcalcola, *cdmesci;
};

} // namespace zf
