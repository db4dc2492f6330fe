#pragma once

#include "windows/lines/linegeometry.h"

namespace zf {

// The impedance of a single conductor between two ground planes.
class frmsingoladuepiani : public LineImpedanceWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmsingoladuepiani)

public:
    frmsingoladuepiani();

private:
    void calculate() override;
    QLineEdit *txtd, *txth;
};

} // namespace zf
