#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// The arm of a half-wave dipole, and of the inverted V, from the centre
// frequency, while the user types.
class frmdipoli : public CalculatorWindow
{
public:
    frmdipoli();

private:
    void recompute();

    QLineEdit *txtfrequenza;
    QLabel *lbllunghezza, *lblbraccio, *lbllunghezzavert;
    QPushButton *cmdesci;
};

} // namespace zf
