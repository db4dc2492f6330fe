#pragma once

#include "windows/antennas/jantenna.h"

namespace zf {

// The J antenna open at its base: radiator, matching line and spacing from the frequency.
class frmantennaJ : public JPoleWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmantennaJ)

public:
    frmantennaJ();
};

} // namespace zf
