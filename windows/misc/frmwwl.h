#pragma once

#include "windows/misc/locatorwindow.h"

namespace zf {

// Longitude and latitude in degrees, minutes and seconds to a six-character locator.
class frmwwl : public LocatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmwwl)

public:
    frmwwl();

private:
    void calculate();

    QLineEdit *txtlongr, *txtlonpr, *txtlonse, *txtlatgr, *txtlatpr, *txtlatse;
    QLabel *lblwwl;
    QPushButton *cmdcalcola, *cmdesci;
};

} // namespace zf
