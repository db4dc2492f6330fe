#pragma once

#include "windows/misc/locatorwindow.h"

namespace zf {

// A six-character locator to the longitude and latitude of its subsquare's centre.
class frmcoordinate : public LocatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmcoordinate)

public:
    frmcoordinate();

protected:
    void opened() override;

private:
    void calculate();

    QLineEdit *txtwwl;
    QLabel *lbllong, *lbllat;
    QPushButton *cmdcalcola, *cmdesci;
};

} // namespace zf
