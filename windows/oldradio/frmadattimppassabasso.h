#pragma once

#include "windows/lcr/pinetwork.h"

namespace zf {

// The π network (tank circuit) between the anode of a valve output stage and
// its load: the two capacitors and the coil for a frequency and a loaded Q.
class frmadattimppassabasso : public PiNetworkWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmadattimppassabasso)

public:
    frmadattimppassabasso();
    std::optional<Circuit> circuit() const override;

private:
    void calculate();
    void invalidData();

    double m_frequency = 0;  // MHz, of the network shown
    QLineEdit *txtinput, *txtout, *txtfrequenza, *txtq;
    QPushButton *cmdcalcola, *cmdchiamaimpanodica, *cmdchiamabobine, *cmdchiudi;
    QGroupBox *Frame1;
    QLabel *lblprimoc, *lblsecondoc, *lblbobina;
    QLabel *lblzin, *lblzout, *lblc1, *lblc2, *lbll;
};

} // namespace zf
