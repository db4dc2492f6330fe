#pragma once

#include "windows/lines/linegeometry.h"

namespace zf {

// Capacitance and inductance per metre of a single overhead wire, the earth
// being the other conductor.
class frmlineaunifilare : public LineGeometryWindow
{
public:
    frmlineaunifilare();

private:
    void calculate();

    QLineEdit *txtd, *txth;
    QLabel *lblcap, *lblind;
};

} // namespace zf
