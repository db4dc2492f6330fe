#pragma once

#include "windows/lcr/rlccircuit.h"

namespace zf {

// Impedance and phase angle of a resistor, a coil and a capacitor in series.
class frmRLCserie : public RlcWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmRLCserie)

public:
    frmRLCserie();
    // R, L and C in series between 50 Ω, at the frequency given.
    std::optional<Circuit> circuit() const override;

private:
    void calculate();

    QLabel *lblimp, *lblfi;
};

} // namespace zf
