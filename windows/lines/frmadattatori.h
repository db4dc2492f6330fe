#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// A quarter-wave section that matches an antenna to a 52 or 75 Ohm downlead:
// the section's impedance and its length in cable.
class frmadattatori : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmadattatori)

public:
    frmadattatori();
    std::optional<Circuit> circuit() const override;

private:
    void optionClick();
    void calculate();

    double m_frequency = 0, m_velocityFactor = 0;  // MHz, and the section's cable's, of the section shown
    QGroupBox *Frame1;
    OptionGroup *Option1;
    QLineEdit *txtf, *txtimpantenna;
    QLabel *lblimpadattatore, *lbllunghezza;
    QLabel *lbllung, *lblimpantenna, *lblimplinea;
    QPushButton *cmdcalcola, *cmdchiamacavi, *cmdchiamaesempi, *cmdesci;
};

} // namespace zf
