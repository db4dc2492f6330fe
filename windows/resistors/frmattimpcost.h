#pragma once

#include "windows/resistors/resistivepads.h"

#include <array>

namespace zf {

// Four constant-impedance cells in a chain, each as a T and as a π: a
// switched step attenuator.
class frmattimpcost : public PadWindow, public DesignsSeveralCircuits
{
    Q_DECLARE_TR_FUNCTIONS(frmattimpcost)

public:
    frmattimpcost();
    std::optional<Circuit> circuit() const override;
    std::vector<NamedCircuit> namedCircuits() const override;

private:
    void calculate();
    // The dissipation and rating of every resistor of the chain `network`.
    QLayout *powerGrid(int network, const QString &networkName);

    double m_impedance = 0;  // of the chains shown
    QLineEdit *txtimpedenza;
    std::array<QLineEdit *, 4> txtdb;
    // Per cell: R1, R2, R3.
    std::array<std::array<QLabel *, 3>, 4> m_t, m_pi;
    QLabel *lbldb;
    QPushButton *cmdcalcola, *cmdesci;
};

} // namespace zf
