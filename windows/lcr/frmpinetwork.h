#pragma once

#include "windows/lcr/pinetwork.h"

namespace zf {

// The low-pass pi network (shunt C, series L, shunt C) that matches a higher
// input resistance to a lower output one with a chosen loaded Q.
class frmpinetwork : public PiNetworkWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmpinetwork)

public:
    frmpinetwork();
    std::optional<Circuit> circuit() const override;

private:
    void calculate();
    void invalidData();

    double m_frequency = 0;  // MHz, of the network shown
    QLineEdit *txtinput, *txtout, *txtq, *txtfrequenza;
    QGroupBox *Frame1;
    QLabel *lblprimoc, *lblsecondoc, *lblbobina, *lblbw;
    QLabel *lblzin, *lblzout, *lbll, *lblc1, *lblc2;
    QPushButton *cmdcalcola, *cmdchiudi, *cmdchiamabobine, *cmdchiamaimpanodica;
};

} // namespace zf
