#pragma once

#include "windows/capacitors/dielectric.h"

namespace zf {

// Capacitance of a cylindrical capacitor from its two radii, its length and the dielectric.
class frmcapcondcilindrico : public DielectricWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmcapcondcilindrico)

public:
    frmcapcondcilindrico();

private:
    void calculate();

    QLineEdit *txtr1, *txtr2, *txtl;
    QLabel *lblcapacita;
};

} // namespace zf
