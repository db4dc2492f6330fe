#pragma once

#include "windows/misc/locatorwindow.h"

namespace zf {

// Longitude and latitude in degrees, minutes and seconds to a six-character locator.
class frmwwl : public LocatorWindow
{
public:
    frmwwl();

private:
    void calculate();

    QLineEdit *txtlongr, *txtlonpr, *txtlonse, *txtlatgr, *txtlatpr, *txtlatse;
    QLabel *lblwwl;
    QPushButton *cmdcalcola, *cmdesci;
};

} // namespace zf
