#pragma once

#include "windows/lines/linegeometry.h"

namespace zf {

// The impedance of a balanced pair between two ground planes.
class frmbilanciataduepiani : public LineImpedanceWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmbilanciataduepiani)

public:
    frmbilanciataduepiani();

private:
    void calculate() override;
    QLineEdit *txtd, *txth;
};

} // namespace zf
