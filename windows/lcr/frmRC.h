#pragma once

#include "windows/lcr/seriesparallel.h"

namespace zf {

// A resistor and a capacitor in series and in parallel at one frequency:
// both impedances and phase angles.
class frmRC : public ImpedancePairWindow, public DesignsSeveralCircuits
{
    Q_DECLARE_TR_FUNCTIONS(frmRC)

public:
    frmRC();
    std::optional<Circuit> circuit() const override { return firstCircuit(); }
    std::vector<NamedCircuit> namedCircuits() const override
    {
        return pairInSeriesAndParallel(CircuitPart::Kind::Resistor, CircuitPart::Kind::Capacitor);
    }

private:
    void calculate() override;

    QLineEdit *txtr, *txtC;
};

} // namespace zf
