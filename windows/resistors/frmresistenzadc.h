#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// Cross-section and resistance per metre of a wire of a chosen metal.
class frmresistenzadc : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmresistenzadc)

public:
    frmresistenzadc();

private:
    void optionClick(int index);
    void calculate();

    QGroupBox *Frame1;
    OptionGroup *Option1;
    QLineEdit *txtdiametro;
    QLabel *lblsezione, *lblresistenza;
    QPushButton *cmdcalcola, *cmdesci;
    double m_resistivity = 0;  // Ohm mm² / m
};

} // namespace zf
