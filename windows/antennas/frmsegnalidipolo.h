#pragma once

#include "windows/antennas/signalstrength.h"

namespace zf {

// The signal that a half-wave dipole receives from a half-wave dipole.
class frmsegnalidipolo : public SignalWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmsegnalidipolo)

public:
    frmsegnalidipolo();

private:
    void calculate();
};

} // namespace zf
