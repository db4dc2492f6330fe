#pragma once

#include "windows/resistors/resistivepads.h"

namespace zf {

// The minimum-loss L pad between a higher and a lower impedance; the balanced
// form splits the series arm between the two lines.
class LPadWindow : public PadWindow
{
    Q_DECLARE_TR_FUNCTIONS(LPadWindow)

public:
    std::optional<Circuit> circuit() const override;

protected:
    LPadWindow(const QString &caption, bool balanced);

private:
    void calculate();

    bool m_balanced;
    double m_source = 0, m_load = 0;  // the impedances of the pad shown
    QLineEdit *txtRH, *txtRL;
    std::vector<QLabel *> m_legends;  // R1, R2, then R1a when balanced
    QLabel *lblperdita;
    QPushButton *cmdcalcola, *cmdesci;
};

} // namespace zf
