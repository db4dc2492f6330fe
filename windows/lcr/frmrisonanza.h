#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// The resonance of a coil and a capacitor: frequency, wavelength and reactance.
class frmrisonanza : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmrisonanza)

public:
    frmrisonanza();
    // The tank loosely coupled, at its resonance.
    std::optional<Circuit> circuit() const override;

private:
    void calculate();

    QLineEdit *txtinduttanza, *txtcapacita;
    QLabel *lbloutputfrequenza, *lbloutputmetri, *lbloutputreattanza;
    QLabel *lblfantasma;
    QPushButton *cmdcalcola, *cmdchiamabobine, *cdmesci;
};

} // namespace zf
