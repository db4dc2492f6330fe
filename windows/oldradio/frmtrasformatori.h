#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// Mains transformer from the core's section and the two voltages: power,
// turns per volt, turns, currents and wire diameters.
class frmtrasformatori : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmtrasformatori)

public:
    frmtrasformatori();

private:
    void qualityClick(int index);
    void calculate();

    QLineEdit *txtlunghezza, *txtaltezza, *txtvp, *txtvs;
    OptionGroup *Option1;
    QLabel *lblSL, *lblSN, *lblWATT, *lblSP, *lblSS, *lbltotSP, *lbltotSS, *lbldiamP, *lbldiamS, *lblampprim,
        *lblampsec;
    QPushButton *cmdcalcola, *cmdchiamatabella, *cmdchiamalunghezza, *cmdesci;
    float m_k = 0;   // power coefficient of the lamination quality
    double m_c = 0;  // turns-per-volt constant
};

} // namespace zf
