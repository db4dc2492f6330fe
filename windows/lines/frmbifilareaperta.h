#pragma once

#include "windows/lines/linegeometry.h"

namespace zf {

// The impedance of an open two-wire line.
class frmbifilareaperta : public LineImpedanceWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmbifilareaperta)

public:
    frmbifilareaperta();

private:
    void calculate() override;
    QLineEdit *txtd, *txtdistanza;
};

} // namespace zf
