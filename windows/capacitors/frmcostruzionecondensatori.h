#pragma once

#include "windows/capacitors/dielectric.h"

namespace zf {

// Capacitance of a home-made parallel-plate capacitor from plate area, spacing and dielectric.
class frmcostruzionecondensatori : public DielectricWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmcostruzionecondensatori)

public:
    frmcostruzionecondensatori();

private:
    void calculate();

    QLineEdit *txtsuperficie, *txtdistanza;
    QLabel *lblcapacita;
};

} // namespace zf
