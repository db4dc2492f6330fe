#pragma once

#include "windows/misc/twowayconverter.h"

namespace zf {

// Frequency to wavelength and back, while the user types.
class frmfrequenzametri : public TwoWayConverter
{
public:
    frmfrequenzametri();
};

} // namespace zf
