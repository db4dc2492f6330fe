#pragma once

#include "windows/capacitors/timeconstant.h"

namespace zf {

// The RC time constant, or the resistance or capacitance that gives one.
class frmcostantetemporc : public TimeConstantWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmcostantetemporc)

public:
    frmcostantetemporc();

private:
    Solution solve(int option, double x1, double x2) const override;
};

} // namespace zf
