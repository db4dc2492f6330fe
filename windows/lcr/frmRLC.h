#pragma once

#include "windows/lcr/rlccircuit.h"

namespace zf {

// A coil with its loss resistance, in parallel with a capacitor: impedance,
// phase angle, reactances and the Q of the circuit.
class frmRLC : public RlcWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmRLC)

public:
    frmRLC();
    // The tank loosely coupled, at the frequency given.
    std::optional<Circuit> circuit() const override;

private:
    void calculate();

    QLabel *lblimp, *lblfi, *lblreattanza, *lblq;
    QPushButton *cmdchiamabobine;
};

} // namespace zf
