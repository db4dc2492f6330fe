#pragma once

#include "windows/lines/linegeometry.h"

namespace zf {

// The impedance of a parallel-strip line.
class frmstrip : public LineImpedanceWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmstrip)

public:
    frmstrip();

private:
    void calculate() override;
    QLineEdit *txtd, *txts;
};

} // namespace zf
