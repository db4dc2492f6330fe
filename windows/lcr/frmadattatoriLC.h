#pragma once

#include "calc/calculatorwindow.h"
#include "calc/circuitdesign.h"

namespace zf {

class Drawing;

// The two L networks (high-pass and low-pass) that match one resistance to
// another, stepping up or down.
class frmadattatoriLC : public CalculatorWindow, public DesignsSeveralCircuits
{
    Q_DECLARE_TR_FUNCTIONS(frmadattatoriLC)

public:
    frmadattatoriLC();
    std::optional<Circuit> circuit() const override;
    std::vector<NamedCircuit> namedCircuits() const override;

private:
    void calculate();

    double m_frequency = 0;  // MHz, of the networks shown
    QLineEdit *txtfrequenza, *txtinput, *txtoutput;
    Drawing *Image1, *Image2, *Image3, *Image4;
    QLabel *lblzin, *lblzout, *lblzin1, *lblzout1;
    QGroupBox *Frame1;
    QLabel *lbldescrizione, *lblc1, *lbll1, *lblc2, *lbll2;
    QLabel *Label1;
    QPushButton *cmdcalcola, *cmdesci, *cmdchiamabobine;
};

} // namespace zf
