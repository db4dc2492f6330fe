#pragma once

#include "windows/lines/linegeometry.h"

namespace zf {

// Capacitance and inductance per metre of a single overhead wire, the earth
// being the other conductor.
class frmlineaunifilare : public LineGeometryWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmlineaunifilare)

public:
    frmlineaunifilare();

private:
    void calculate();

    QLineEdit *txtd, *txth;
    QLabel *lblcap, *lblind;
};

} // namespace zf
