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
    std::optional<Circuit> circuit() const override;

private:
    void calculate();

    // The antenna's resistance and capacitive reactance (Ω) and the frequency (MHz) of the network shown.
    double m_resistance = 0, m_reactance = 0, m_frequency = 0;
    QLineEdit *txtfrequenza, *txtresistenza, *txtreattanza;
    QLabel *lbll, *lblc, *lblserie, *lblparallelo;
    QPushButton *cmdcalcola, *cmdchiamabobine, *cmdesci;
};

} // namespace zf
