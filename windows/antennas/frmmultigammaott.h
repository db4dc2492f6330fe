#pragma once

#include "windows/antennas/trapdipole.h"

namespace zf {

// A two-band trap dipole from its two frequencies alone: the trap is chosen
// for a reactance of 250 Ohm at the higher frequency.
class frmmultigammaott : public TrapDipoleWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmmultigammaott)

public:
    frmmultigammaott();
    // The trap, loosely coupled, at the higher frequency.
    std::optional<Circuit> circuit() const override;

private:
    void calculate();

    QLabel *lblavviso;
    QLabel *lblcapacita, *lblinduttanza;
};

} // namespace zf
