#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

struct ToroidCore;

// A narrow-band impedance transformer between an antenna and its cable, wound
// on an iron-powder toroid from the catalogue.
class frmadattatoritoroidali : public CalculatorWindow
{
public:
    frmadattatoritoroidali();

private:
    void coreChosen(int position);
    void calculate();

    QLabel *lblhelp1;
    QComboBox *cmbnucleo;
    QLabel *lbldimensioni;
    QGroupBox *Frame1;
    QLabel *lblcolor, *lblcolore;
    QLabel *lblfrequenza, *lblimpantenna, *lblimpcavo;
    QLineEdit *txtfrequenza, *txtimpantenna, *txtimpcavo;
    QLabel *lblspireprimario, *lblspiresecondario;
    QLabel *lblhelp, *lblpunto;
    QPushButton *cmdcalcola, *cmdesci;
    Drawing *drwadattatore;

    const ToroidCore *m_core = nullptr;
};

} // namespace zf
