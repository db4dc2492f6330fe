#pragma once

#include "calc/calculatorwindow.h"

class QComboBox;

namespace zf {

// Single-ended output transformer for a chosen output valve and loudspeaker
// impedance: core section, turns and wire diameters.
class frmtrasfuscita : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmtrasfuscita)

public:
    frmtrasfuscita();

private:
    void valveChosen();
    void impedanceClick(int index);
    void calculate();

    QComboBox *cmbvalvole;
    OptionGroup *Option1;
    QGroupBox *Frame2;
    QLabel *lblnucleo, *lblspireprim, *lblspiresec, *lblvalvola, *lblpri, *lblsec;
    QPushButton *cmdcalcola, *cmdchiamatabella, *cmdesci;
    qint16 m_ra = 0;    // optimum anode load of the valve found last, Ohm
    double m_p = 0;     // its output power, W
    double m_zs = 0;    // loudspeaker impedance, Ohm
    bool m_valveFound = false;
};

} // namespace zf
