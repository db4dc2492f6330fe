#pragma once

#include "windows/lcr/audiorcfilter.h"

namespace zf {

// First-order RC high-pass and low-pass cells (6 dB per octave) for one
// cut-off frequency.
class frmfiltriBF : public AudioRcWindow, public DesignsSeveralCircuits
{
    Q_DECLARE_TR_FUNCTIONS(frmfiltriBF)

public:
    frmfiltriBF();
    std::optional<Circuit> circuit() const override;
    std::vector<NamedCircuit> namedCircuits() const override;

private:
    QLineEdit *txtfrequenza;
    QLabel *lblR1, *lblC1, *lblR2, *lblC2;
    QPushButton *cmdcalcola, *cmdesci;
};

} // namespace zf
