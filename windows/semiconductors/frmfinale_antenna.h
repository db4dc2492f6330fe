#pragma once

#include "windows/semiconductors/couplingstage.h"

namespace zf {

// A final stage of more than 3 W coupled to a coaxial cable.
class frmfinale_antenna : public CouplingStageWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmfinale_antenna)

public:
    frmfinale_antenna();
    std::optional<Circuit> circuit() const override;

private:
    void calculate();

    // The collector the network shown was worked out for (Ω, pF) and its frequency (MHz).
    double m_transistorOhm = 0, m_transistorPicofarad = 0, m_frequency = 0;
    QLineEdit *txtwatt, *txtfrequenza, *txtvceo, *txtcorrente;
    QLabel *lblbobina, *lblc1, *lblc2, *lbljaf, *lblq, *lblwattused;
    QPushButton *cmdcalcola, *cmdesci, *cmdchiamabobine;
};

} // namespace zf
