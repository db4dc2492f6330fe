#pragma once

#include "calc/calculatorwindow.h"
#include "calc/circuitdesign.h"

namespace zf {

// Three quarter-wave arrangements of coaxial sections fed by a 52 Ohm cable:
// the antenna impedance each one matches and the length of its sections, for
// the cable and frequency chosen.
class frmesempiadattatori : public CalculatorWindow, public DesignsSeveralCircuits
{
    Q_DECLARE_TR_FUNCTIONS(frmesempiadattatori)

public:
    frmesempiadattatori();
    std::optional<Circuit> circuit() const override;
    std::vector<NamedCircuit> namedCircuits() const override;

private:
    void optionClick(int index);
    void recompute();

    QGroupBox *Frame1, *Frame2;
    OptionGroup *Option1;
    QLineEdit *txtfrequenza;
    QLabel *lblzant1, *lblzant2, *lblzant3;
    QLabel *lbllunghezza1, *lbllunghezza2, *lbllunghezza3;
    QPushButton *cmdchiamacavi, *cdmesci;

    double m_vf = 0;     // velocity factor of the sections' cable
    float m_zsec = 0;    // impedance of the sections' cable, Ohm
    double m_frequency = 0;  // MHz, of the sections shown
};

} // namespace zf
