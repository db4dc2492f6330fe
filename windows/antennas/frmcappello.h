#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// A vertical shorter than a quarter wave, brought to resonance by a
// capacitive hat: the capacitance needed and the hat's diameter.
class frmcappello : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmcappello)

public:
    frmcappello();

private:
    void calculate();

    QLineEdit *txtfrequenza, *txtdiametro, *txtlunghezza;
    QLabel *lblgradi, *lblresradiazione, *lblimpedenza, *lblreattanza, *lblcapacita, *lbldiamcappello, *lblc;
    QPushButton *cmdcalcola, *cmdavviso, *cmdesci;
};

} // namespace zf
