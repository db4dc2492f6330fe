#pragma once

#include "windows/lcr/constantkfilter.h"

namespace zf {

// The constant-k low-pass section, pi or T, for a cut-off frequency and an impedance.
class frmpassabasso : public ConstantKFilterWindow
{
public:
    frmpassabasso();
};

} // namespace zf
