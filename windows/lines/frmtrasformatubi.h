#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// A quarter-wave transformer of two concentric tubes to a 50 Ohm line: the
// impedance it needs, then, for the diameters tried, the impedance they give
// and the length of the tubes.
class frmtrasformatubi : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmtrasformatubi)

public:
    frmtrasformatubi();
    std::optional<Circuit> circuit() const override;

private:
    void requiredImpedance();
    void obtainedImpedance();
    void showInnerShare(double share);

    QLineEdit *txtzant, *txtfrequenza, *txtd1, *txtd2;
    QLabel *lblimprichiesta, *lblimpottenuta, *lbllunghezza;
    QLabel *lbld1, *lbld2, *lbllung;
    QPushButton *cmdcalcola, *cmdcalcola1, *cmdesci;
    Drawing *drwtubi;

    // As read by the last first step: the second uses these, not the fields.
    double m_zant = 0, m_f = 0;
    // The inner tube's radius on the drawing, as a share of the bore's.
    double m_innerShare = 0;
};

} // namespace zf
