#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// A full-wave delta loop fed off a corner through a quarter wave of 75 Ohm cable.
class frmdeltaloop : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmdeltaloop)

public:
    frmdeltaloop();

private:
    void recompute();

    QLineEdit *txtfrequenza;
    QLabel *lblper, *lbll, *lblalim, *lbladatt;
    QPushButton *cmdesci;
};

} // namespace zf
