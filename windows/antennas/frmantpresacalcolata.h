#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// The off-centre-fed (Windom) antenna: its length and where to feed it, while
// the frequency is typed.
class frmantpresacalcolata : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmantpresacalcolata)

public:
    frmantpresacalcolata();

private:
    void optionClick(int index);
    void recompute();

    QGroupBox *Frame1;
    OptionGroup *Option1;
    QLineEdit *txtfrequenza;
    QLabel *lblm, *lblpresa;
    QPushButton *cmdchiudi;
    double m_k = 144;  // the length constant of the chosen radiator
};

} // namespace zf
