#pragma once

#include "windows/antennas/jantenna.h"

namespace zf {

// The Slim Jim: a folded half wave with a gap, over its quarter-wave matching
// line; its lengths, spacing, gap and feed point from the frequency.
class frmantennagap : public JAntennaWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmantennagap)

public:
    frmantennagap();

private:
    void recompute();

    QLineEdit *txtfrequenza;
    QLabel *lblaltezza, *lbllinea, *lbldist, *lblalim, *lblgap, *lbldiametro;
    QPushButton *cmdesci;
};

} // namespace zf
