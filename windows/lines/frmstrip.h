#pragma once

#include "windows/lines/linegeometry.h"

namespace zf {

// The impedance of a parallel-strip line.
class frmstrip : public LineImpedanceWindow
{
public:
    frmstrip();

private:
    void calculate() override;
    QLineEdit *txtd, *txts;
};

} // namespace zf
