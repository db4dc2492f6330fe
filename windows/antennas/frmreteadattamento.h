#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// The L network that matches an antenna shorter than a quarter wave (low
// resistance, capacitive reactance) to a 50 Ohm line.
class frmreteadattamento : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmreteadattamento)

public:
    frmreteadattamento();

private:
    void calculate();

    QLineEdit *txtfrequenza, *txtresistenza, *txtreattanza;
    QLabel *lbll, *lblc, *lblserie, *lblparallelo;
    QPushButton *cmdcalcola, *cmdchiamabobine, *cmdesci;
};

} // namespace zf
