#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// The arm of a half-wave dipole, and of the inverted V, from the centre
// frequency, while the user types.
class frmdipoli : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmdipoli)

public:
    frmdipoli();

private:
    void recompute();

    QLineEdit *txtfrequenza;
    QLabel *lbllunghezza, *lblbraccio, *lbllunghezzavert;
    QPushButton *cmdesci;
};

} // namespace zf
