#pragma once

#include "calc/circuitdesign.h"
#include "windows/lcr/seriesparallel.h"

namespace zf {

// A coil and a capacitor in series and in parallel at one frequency: the two
// reactances, both impedances and phase angles, and the resonant frequency.
class frmLC : public ImpedancePairWindow, public DesignsSeveralCircuits
{
    Q_DECLARE_TR_FUNCTIONS(frmLC)

public:
    frmLC();
    std::optional<Circuit> circuit() const override { return firstCircuit(); }
    // The series pair between 50 Ω, the parallel one loosely coupled, at its resonance.
    std::vector<NamedCircuit> namedCircuits() const override;

private:
    void calculate() override;

    QLineEdit *txtC, *txtl;
    QLabel *lblrisonanza, *lblreattanza;
};

} // namespace zf
