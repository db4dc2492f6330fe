#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// The anode load resistance of a valve from its anode voltage and current,
// by the class it works in.
class frmimpanodica : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmimpanodica)

public:
    frmimpanodica();

private:
    void optionClick(int index);
    void calculate();

    QGroupBox *Frame1;
    OptionGroup *Option1;
    QLineEdit *txtvolt, *txtamp;
    QLabel *lblza;
    QPushButton *cmdcalcola, *cmdesci, *cmdchiamapigreco;
    double m_k = 0;  // the class factor
};

} // namespace zf
