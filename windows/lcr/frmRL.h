#pragma once

#include "windows/lcr/seriesparallel.h"

namespace zf {

// A resistor and a coil in series and in parallel at one frequency: both
// impedances and phase angles.
class frmRL : public ImpedancePairWindow, public DesignsSeveralCircuits
{
    Q_DECLARE_TR_FUNCTIONS(frmRL)

public:
    frmRL();
    std::optional<Circuit> circuit() const override { return firstCircuit(); }
    std::vector<NamedCircuit> namedCircuits() const override
    {
        return pairInSeriesAndParallel(CircuitPart::Kind::Resistor, CircuitPart::Kind::Inductor);
    }

private:
    void calculate() override;

    QLineEdit *txtr, *txtl;
};

} // namespace zf
