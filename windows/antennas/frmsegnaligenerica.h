#pragma once

#include "windows/antennas/signalstrength.h"

namespace zf {

// The signal received between two antennas of given gains.
class frmsegnaligenerica : public SignalWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmsegnaligenerica)

public:
    frmsegnaligenerica();

private:
    void calculate();
};

} // namespace zf
