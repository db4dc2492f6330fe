#pragma once

#include "windows/lcr/losscircuit.h"

namespace zf {

// A coil with its loss resistance in parallel with a capacitor: impedance,
// phase, resonance and, under a power, the voltage and the branch currents.
class frmimpcapparallelo : public LossCircuitWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmimpcapparallelo)

public:
    frmimpcapparallelo();

private:
    void calculate() override;
};

} // namespace zf
