#pragma once

#include "windows/lines/linegeometry.h"

namespace zf {

// The impedance of a two-wire line above a ground plane.
class frmbifilareterra : public LineImpedanceWindow
{
public:
    frmbifilareterra();

private:
    void calculate() override;
    QLineEdit *txtd, *txts, *txth;
};

} // namespace zf
