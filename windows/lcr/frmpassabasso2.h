#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// A low-pass of a coil bridged by a capacitor between two shunt capacitors,
// with its own constants, drawn with its values; the sheet can be printed.
class frmpassabasso2 : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmpassabasso2)

public:
    frmpassabasso2();
    std::optional<Circuit> circuit() const override;

private:
    void calculate();

    double m_frequency = 0;  // MHz, of the filter shown
    QLineEdit *txtimpedenza, *txtf;
    QLabel *lblzin, *lblzout, *lbll, *lblc1, *lblc2a, *lblc2b;
    QPushButton *cmdcalcola, *cmdchiamabobine, *cmdstampa, *cmdchiudi;
};

} // namespace zf
