#pragma once

#include "windows/capacitors/timeconstant.h"

namespace zf {

// The RL time constant, or the resistance or inductance that gives one.
class frmcostantetemporl : public TimeConstantWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmcostantetemporl)

public:
    frmcostantetemporl();

private:
    Solution solve(int option, double x1, double x2) const override;
};

} // namespace zf
