#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// The bias resistors of a common-emitter preamplifier stage without an emitter capacitor.
class frmpolarizztransistor : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmpolarizztransistor)

public:
    frmpolarizztransistor();

private:
    void calculate();

    QLineEdit *txtVcc, *txtZC, *txtguadagno, *txtbeta;
    QLabel *lblR1, *lblR2, *lblR3, *lblR4, *lblIc, *lblVc, *lblVe, *lblVb, *lblIb, *lblIp, *lblVbase, *lblZI,
        *lblstabilita;
    QLabel *Label6, *Label7, *Label8;
    QPushButton *cmdcalcola, *CMDESCI;
};

} // namespace zf
