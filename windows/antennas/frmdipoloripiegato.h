#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// The folded dipole: its length while the frequency is typed, and the
// impedance step-up given by the diameters of its two arms and their spacing.
class frmdipoloripiegato : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmdipoloripiegato)

public:
    frmdipoloripiegato();

private:
    void recomputeLength();
    void calculate();

    QLineEdit *txtfrequenza, *txtd1, *txtd2, *txts;
    QLabel *lbld1, *lbld2, *lbls, *lbllung, *lbllunghezza, *lblrapporto, *lbloutputimpedenza, *lblimpedenza;
    QPushButton *cmdcalcola, *cmdesci;
};

} // namespace zf
