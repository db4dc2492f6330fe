#pragma once

#include "windows/resistors/resistivepads.h"

namespace zf {

// The T pad and the π pad for a wanted loss between an input and a not
// higher output impedance; the balanced forms halve the series arms between
// the two lines.
class TPiPadWindow : public PadWindow, public DesignsSeveralCircuits
{
    Q_DECLARE_TR_FUNCTIONS(TPiPadWindow)

public:
    std::optional<Circuit> circuit() const override;
    std::vector<NamedCircuit> namedCircuits() const override;

protected:
    TPiPadWindow(const QString &caption, const QString &warning, bool balanced);

private:
    void calculate();

    bool m_balanced;
    double m_source = 0, m_load = 0;  // the impedances of the pads shown
    QLineEdit *txtZI, *txtZO, *txtLD;
    // R1, R2, R3 of each, then the second line's series arms when balanced.
    std::vector<QLabel *> m_t, m_pi;
    QLabel *lblperdita;
    QPushButton *cmdcalcola, *cmdesci;
};

} // namespace zf
