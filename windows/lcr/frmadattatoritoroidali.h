#pragma once

#include "windows/lcr/toroidlist.h"

namespace zf {

// A narrow-band impedance transformer between an antenna and its cable, wound
// on an iron-powder toroid from the catalogue.
class frmadattatoritoroidali : public ToroidWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmadattatoritoroidali)

public:
    frmadattatoritoroidali();

private:
    void coreChosen(int position);
    void calculate();

    QLabel *lblhelp1;
    QLabel *lblfrequenza, *lblimpantenna, *lblimpcavo;
    QLineEdit *txtfrequenza, *txtimpantenna, *txtimpcavo;
    QLabel *lblspireprimario, *lblspiresecondario;
    QLabel *lblhelp, *lblpunto;
    QPushButton *cmdcalcola, *cmdesci;
    Drawing *drwadattatore;
};

} // namespace zf
