#pragma once

#include "windows/lcr/toroidlist.h"

namespace zf {

// The iron-powder toroid catalogue: size and colour code of a core, and the
// turns for an inductance wound on it.
class frmamidon : public ToroidWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmamidon)

public:
    frmamidon();

private:
    void coreChosen(int position);
    void calculate();

    QLabel *lblhelp1;
    QLabel *lblinduttanza;
    QLineEdit *txtinduttanza;
    QLabel *lblspire, *lblhelp2, *lblpunto;
    QPushButton *cmdcalcola, *cmdesci;
    Drawing *drwtoroide;
};

} // namespace zf
