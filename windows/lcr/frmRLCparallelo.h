#pragma once

#include "windows/lcr/rlccircuit.h"

namespace zf {

// Impedance, phase angle and reactances of a resistor, a coil and a capacitor in parallel.
class frmRLCparallelo : public RlcWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmRLCparallelo)

public:
    frmRLCparallelo();
    // R, L and C loosely coupled across the line, at the frequency given.
    std::optional<Circuit> circuit() const override;

private:
    void calculate();

    QLabel *lblimp, *lblfi, *lblreattanza;
};

} // namespace zf
