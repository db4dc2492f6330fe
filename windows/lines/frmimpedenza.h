#pragma once

#include "windows/lines/linegeometry.h"

namespace zf {

// The impedance and the capacitance per metre of a coaxial line, with the
// dielectric chosen among the usual ones.
class frmimpedenza : public LineGeometryWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmimpedenza)

public:
    frmimpedenza();

private:
    void calculate();

    QGroupBox *Frame1;
    OptionGroup *Option1;
    QLineEdit *txtd1, *txtd2;
    QLabel *lblc, *lblimpedenza;
    double m_permittivity = 1.00059;
};

} // namespace zf
