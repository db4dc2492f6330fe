#pragma once

#include "windows/semiconductors/couplingstage.h"

namespace zf {

// A QRP final stage (under 1.5 W) coupled to a coaxial cable; recomputed as the frequency is typed.
class frmminifinale_antenna : public CouplingStageWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmminifinale_antenna)

public:
    frmminifinale_antenna();

private:
    void recompute();

    QLineEdit *txtfrequenza;
    QLabel *lblbobina, *lblc1, *lblc2;
    QPushButton *cmdesci, *cmdchiamabobine;
};

} // namespace zf
