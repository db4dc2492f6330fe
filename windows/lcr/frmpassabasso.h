#pragma once

#include "windows/lcr/constantkfilter.h"

namespace zf {

// The constant-k low-pass section, pi or T, for a cut-off frequency and an impedance.
class frmpassabasso : public ConstantKFilterWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmpassabasso)

public:
    frmpassabasso();
};

} // namespace zf
