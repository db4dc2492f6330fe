#pragma once

#include "windows/lines/linegeometry.h"

namespace zf {

// Capacitance and inductance per metre of a two-wire overhead line.
class frmlineabifilare : public LineGeometryWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmlineabifilare)

public:
    frmlineabifilare();

private:
    void calculate();

    QLineEdit *txtd, *txtdistanza, *txth;
    QLabel *lblcd, *lblct, *lblc, *lblind;
};

} // namespace zf
