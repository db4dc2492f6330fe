#pragma once

#include "windows/lcr/constantkfilter.h"

namespace zf {

// The constant-k high-pass section, pi or T, for a cut-off frequency and an impedance.
class frmpassaalto : public ConstantKFilterWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmpassaalto)

public:
    frmpassaalto();
};

} // namespace zf
