#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// A note on building a band-pass from a high-pass and a low-pass, with the
// way to the two windows that compute them.
class frmpassabanda : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmpassabanda)

public:
    frmpassabanda();

private:
    void goTo(const QString &form);

    QPushButton *Command1, *Command2, *Command3;
};

} // namespace zf
