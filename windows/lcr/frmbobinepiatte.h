#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// A square spiral printed on a circuit board: its sides and inductance from
// the track width, the gap between tracks and the number of turns.
class frmbobinepiatte : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmbobinepiatte)

public:
    frmbobinepiatte();

private:
    void calculate();

    QLineEdit *txtlp, *txtls, *txtn;
    QLabel *Label1, *Label2, *Label3, *Label4;
    QLabel *lblinduttanza;
    QPushButton *cmdcalcola, *cmdesci;
};

} // namespace zf
