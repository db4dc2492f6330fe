#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// Effective radiated power after the losses of the line and its connectors,
// referred to the half-wave dipole, and the same referred to the isotropic
// radiator (EIRP).
class frmERP : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmERP)

public:
    frmERP();

private:
    void calculate();

    QGroupBox *Frame1;
    OptionGroup *Option1;
    QLineEdit *txtfrequenza, *txtW, *txtlunghezza, *txtnr, *txtguadagno;
    QLabel *lblerp, *lbleirp, *lblpt;
    QPushButton *cmdcalcola, *cmdesci;
};

} // namespace zf
