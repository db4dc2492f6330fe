#pragma once

#include "calc/calculatorwindow.h"


namespace zf {

// The inductance of a flat spiral (pancake) coil without core.
class frminduttanzaspirale : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frminduttanzaspirale)

public:
    frminduttanzaspirale();

private:
    void calculate();

    QLineEdit *txtnr, *txtr1, *txtr2;
    QLabel *lblraggioesterno, *lblraggiointerno, *lblmedio, *lblspessore;
    QLabel *lblinduttanza;
    QPushButton *cmdcalcola, *cmdesci;
};

} // namespace zf
