#pragma once

#include "windows/lines/linegeometry.h"

namespace zf {

// The impedance of a two-wire line above a ground plane.
class frmbifilareterra : public LineImpedanceWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmbifilareterra)

public:
    frmbifilareterra();

private:
    void calculate() override;
    QLineEdit *txtd, *txts, *txth;
};

} // namespace zf
