#pragma once

#include "calc/calculatorwindow.h"
#include "calc/circuitdesign.h"

class QGroupBox;

namespace zf {

// The constant-k band-pass between two cut-off frequencies, in pi and T form
// with its values on both drawings, its centre, bandwidth and Q; the sheet
// can be printed.
class frmpassabandakcostante : public CalculatorWindow, public DesignsSeveralCircuits
{
    Q_DECLARE_TR_FUNCTIONS(frmpassabandakcostante)

public:
    frmpassabandakcostante();
    std::optional<Circuit> circuit() const override;
    std::vector<NamedCircuit> namedCircuits() const override;

private:
    void calculate();

    double m_impedance = 0, m_from = 0, m_to = 0;  // Ω and MHz, of the filters shown
    QLineEdit *txtimpedenza, *txtf1, *txtf2;
    // Pi form.
    QLabel *lblzin, *lblzout, *lblc1, *lbll1, *lblc2a, *lblc2b, *lbll2a;
    // T form.
    QLabel *lblzin2, *lblzout2, *lblc1a, *lblc1b, *lbll1a, *lblc2, *lbll2;
    QGroupBox *Frame1;
    QLabel *lblfc, *lblbw, *lblq, *lblfattoreq;
    QPushButton *cmdcalcola, *cmdchiamabobine, *Command1, *cmdchiudi;
};

} // namespace zf
