#pragma once

#include "windows/lcr/constantkfilter.h"

namespace zf {

// The constant-k high-pass section, pi or T, for a cut-off frequency and an impedance.
class frmpassaalto : public ConstantKFilterWindow
{
public:
    frmpassaalto();
};

} // namespace zf
