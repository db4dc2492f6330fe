#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// A ground plane with its base grounded, fed by a gamma match: radiator,
// radials and gamma rod from the frequency, spacing and capacitor by band.
class frmgpgamma : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmgpgamma)

public:
    frmgpgamma();

private:
    void recompute();

    QLineEdit *txtf;
    QLabel *lblstilo, *lblradiali, *lblgamma, *lbldistanza, *lblvariabile, *lbletichetta;
    QPushButton *cmdesci;
};

} // namespace zf
