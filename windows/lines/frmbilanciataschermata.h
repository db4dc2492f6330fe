#pragma once

#include "windows/lines/linegeometry.h"

namespace zf {

// The impedance of a shielded balanced pair.
class frmbilanciataschermata : public LineImpedanceWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmbilanciataschermata)

public:
    frmbilanciataschermata();

private:
    void calculate() override;
    QLineEdit *txtd1, *txtd2, *txtdistanza;
};

} // namespace zf
