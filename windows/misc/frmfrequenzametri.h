#pragma once

#include "windows/misc/twowayconverter.h"

namespace zf {

// Frequency to wavelength and back, while the user types.
class frmfrequenzametri : public TwoWayConverter
{
    Q_DECLARE_TR_FUNCTIONS(frmfrequenzametri)

public:
    frmfrequenzametri();
};

} // namespace zf
