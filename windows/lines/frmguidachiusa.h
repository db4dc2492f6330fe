#pragma once

#include "windows/lines/linegeometry.h"

namespace zf {

// The impedance of a single conductor in a closed square trough.
class frmguidachiusa : public LineImpedanceWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmguidachiusa)

public:
    frmguidachiusa();

private:
    void calculate() override;
    QLineEdit *txtd, *txts;
};

} // namespace zf
