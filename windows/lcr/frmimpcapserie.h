#pragma once

#include "windows/lcr/losscircuit.h"

namespace zf {

// A loss resistance, a coil and a capacitor in series: impedance, phase,
// resonance and, under a power, the current and the element voltages.
class frmimpcapserie : public LossCircuitWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmimpcapserie)

public:
    frmimpcapserie();

private:
    void calculate() override;
};

} // namespace zf
