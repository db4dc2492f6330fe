#pragma once

#include "windows/antennas/jantenna.h"

namespace zf {

// The J antenna shorted at its base: radiator, matching line, spacing and the height of the feed point.
class frmantJincorto : public JPoleWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmantJincorto)

public:
    frmantJincorto();
};

} // namespace zf
