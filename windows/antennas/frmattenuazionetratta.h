#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// Free-space attenuation of a signal over a distance.
class frmattenuazionetratta : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmattenuazionetratta)

public:
    frmattenuazionetratta();

private:
    void calculate();
    // A zero or negative input ends the calculation after its message.
    bool usable(double value, QLineEdit *field);

    QLineEdit *txtfrequenza, *txtdistanza;
    QLabel *lblattenuazione;
    QPushButton *cmdcalcola, *cmdesci;
};

} // namespace zf
