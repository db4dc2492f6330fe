#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// The EH antenna in its standard version: the two L/C networks that feed the
// cylinders, and the cylinders themselves, from the tube's diameter.
class frmEH : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmEH)

public:
    frmEH();

private:
    void calculate();

    QLineEdit *txtfrequenza, *txtdiametro, *txtlbobina;
    QLabel *lblanticipo, *lbltensione1, *lblimpedenza1, *lblc1, *lblc2, *lblhl1, *lblhl2, *lbldiametro, *lbllunghezza,
        *lbldistanza, *lblxc1, *lblxl1, *lblcorrente, *lblspireL1, *lblspireL2;
    QLabel *lbll, *lbll2, *lbld, *lbldd;
    QLabel *Label8, *Label10;
    QPushButton *cmdcalcola, *cmdstampa, *cmdesci;
};

} // namespace zf
