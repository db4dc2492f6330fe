#pragma once

#include "windows/semiconductors/couplingstage.h"

namespace zf {

// A final stage of more than 3 W coupled to a coaxial cable.
class frmfinale_antenna : public CouplingStageWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmfinale_antenna)

public:
    frmfinale_antenna();

private:
    void calculate();

    QLineEdit *txtwatt, *txtfrequenza, *txtvceo, *txtcorrente;
    QLabel *lblbobina, *lblc1, *lblc2, *lbljaf, *lblq, *lblwattused;
    QPushButton *cmdcalcola, *cmdesci, *cmdchiamabobine;
};

} // namespace zf
