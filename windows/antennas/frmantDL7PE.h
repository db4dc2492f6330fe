#pragma once

#include "calc/calculatorwindow.h"

class QGroupBox;

namespace zf {

// A very short vertical on a loading coil with a coaxial counterpoise: the
// radiator, its capacitance, the coil and the counterpoise.
class frmantDL7PE : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmantDL7PE)

public:
    frmantDL7PE();

private:
    void calculate();

    QLineEdit *txtfrequenza, *txtd, *txtdiambobina, *txtlungbobina;
    QGroupBox *Frame1;
    QLabel *lbllung, *lblc, *lbll, *lbllungcontrapp, *lblspire, *lbllunghezzafilo;
    QLabel *lbllung1, *lbldd;
    QPushButton *cmccalcola, *cmdesci;
};

} // namespace zf
