#pragma once

#include "windows/antennas/dipolearm.h"

namespace zf {

// An arm shorter than a quarter wave brought to resonance by linear loading:
// the shortening and the length of the folded-back load wire.
class frmcaricolineare : public DipoleArmWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmcaricolineare)

public:
    frmcaricolineare();

private:
    void calculate();

    QLineEdit *txtlunghezzabraccio, *txtfrequenza;
    QLabel *lblplung, *lblaccorciamento, *lblcarico;
    QLabel *lbll, *lbllc, *lbld;
    QPushButton *cmdcalcola, *cmdavviso, *cmdesci;
};

} // namespace zf
