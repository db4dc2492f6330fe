#pragma once

#include "windows/lines/linegeometry.h"

namespace zf {

// The impedance of an open two-wire line.
class frmbifilareaperta : public LineImpedanceWindow
{
public:
    frmbifilareaperta();

private:
    void calculate() override;
    QLineEdit *txtd, *txtdistanza;
};

} // namespace zf
