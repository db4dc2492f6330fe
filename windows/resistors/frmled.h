#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// Series resistor for a LED of a chosen colour, recomputed as the supply is typed.
class frmled : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmled)

public:
    frmled();

private:
    void optionClick(int index);
    void recompute();

    QGroupBox *Frame1;
    OptionGroup *Option1;
    QLineEdit *txttensione;
    QLabel *lbltensione, *lblohm, *lblled, *lblvoltled;
    QPushButton *cmdesci;
    double m_ledVolts = 0;
};

} // namespace zf
