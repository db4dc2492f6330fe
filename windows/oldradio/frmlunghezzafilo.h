#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// Section, length, maximum current and resistance of a copper wire from its
// diameter and weight.
class frmlunghezzafilo : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmlunghezzafilo)

public:
    frmlunghezzafilo();

private:
    void calculate();

    QLineEdit *txtd, *txtgrammi;
    QGroupBox *Frame1;
    QLabel *lblsezione, *lbllunghezza, *lblimax, *lblrtot;
    QLabel *Label1, *Label2;  // the notes, in the results' place while there are none
    QPushButton *cmdcalcola, *cmdesci;
};

} // namespace zf
