#pragma once

#include "windows/antennas/jantenna.h"

namespace zf {

// The J antenna open at its base: radiator, matching line and spacing from the frequency.
class frmantennaJ : public JPoleWindow
{
public:
    frmantennaJ();
};

} // namespace zf
