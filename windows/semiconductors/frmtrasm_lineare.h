#pragma once

#include "windows/semiconductors/couplingstage.h"

namespace zf {

// A 52-ohm exciter output coupled to the input of a linear amplifier.
class frmtrasm_lineare : public CouplingStageWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmtrasm_lineare)

public:
    frmtrasm_lineare();
    std::optional<Circuit> circuit() const override;

private:
    void calculate();

    // The transistor the network shown was worked out for (Ω, pF) and its frequency (MHz).
    double m_transistorOhm = 0, m_transistorPicofarad = 0, m_frequency = 0;
    QLineEdit *txtwatt, *txtfrequenza;
    QLabel *lblbobina, *lblc1, *lblc2, *lblq, *lblwattused, *lblfrequencyused;
    QPushButton *cmdcalcola, *cmdesci, *cmdchiamabobine;
};

} // namespace zf
