#pragma once

#include "windows/lines/linegeometry.h"

namespace zf {

// The impedance of a balanced pair between two ground planes.
class frmbilanciataduepiani : public LineImpedanceWindow
{
public:
    frmbilanciataduepiani();

private:
    void calculate() override;
    QLineEdit *txtd, *txth;
};

} // namespace zf
