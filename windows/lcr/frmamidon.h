#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

struct ToroidCore;

// The iron-powder toroid catalogue: size and colour code of a core, and the
// turns for an inductance wound on it.
class frmamidon : public CalculatorWindow
{
public:
    frmamidon();

private:
    void coreChosen(int position);
    void calculate();

    QLabel *lblhelp1;
    QComboBox *cmbnucleo;
    QLabel *lbldimensioni;
    QGroupBox *Frame1;
    QLabel *lblcolor, *lblcolore;
    QLineEdit *txtinduttanza;
    QPushButton *cmdcalcola;
    QLabel *lblspire, *lblhelp2, *lblpunto;
    QPushButton *cmdesci;
    Drawing *drwtoroide;

    const ToroidCore *m_core = nullptr;
};

} // namespace zf
