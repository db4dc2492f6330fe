#pragma once

#include "windows/resistors/resistivepads.h"

namespace zf {

// The bridged-T attenuator between equal impedances.
class frmretiaTponte : public PadWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmretiaTponte)

public:
    frmretiaTponte();
    std::optional<Circuit> circuit() const override;

private:
    void calculate();

    double m_impedance = 0;  // of the pad shown
    QLineEdit *txtR0, *txtattenuazione;
    QLabel *lblR1, *lblR1a, *lblR3, *lblR2;
    QPushButton *cmdcalcola, *cmdesci;
};

} // namespace zf
