#pragma once

#include "windows/antennas/trapdipole.h"

namespace zf {

// A two-band trap dipole from its two frequencies and one known value of the
// trap: the other value, the two lengths and the trap's reactances.
class frmantmultigamma : public TrapDipoleWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmantmultigamma)

public:
    frmantmultigamma();
    // The trap, loosely coupled, at the higher frequency.
    std::optional<Circuit> circuit() const override;

private:
    void optionClick(int index);
    void calculate();

    QGroupBox *Frame1;
    OptionGroup *Option1;
    QLabel *lbldato;
    QLineEdit *txtdato;
    QLabel *lbloutput;
};

} // namespace zf
