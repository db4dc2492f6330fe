#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// The RG/U coaxial cable sheet: a cable chosen from the list shows its
// impedance, capacitance, size, losses, ratings and velocity factor.
class frmcaviRG : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmcaviRG)

public:
    frmcaviRG();

private:
    void cableChosen(int position);

    QComboBox *Combo1;
    QLabel *lbl[8];
    QPushButton *cmdesci;
};

} // namespace zf
