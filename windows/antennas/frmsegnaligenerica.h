#pragma once

#include "windows/antennas/signalstrength.h"

namespace zf {

// The signal received between two antennas of given gains.
class frmsegnaligenerica : public SignalWindow
{
public:
    frmsegnaligenerica();

private:
    void calculate();
};

} // namespace zf
