#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// What the two home-made capacitor windows share: the choice of dielectric,
// which sets the relative permittivity and empties the result, and the table
// of the theoretical spark-over voltage of dry air by spacing.
class DielectricWindow : public CalculatorWindow
{
protected:
    DielectricWindow(const QString &caption, QSize clientTwips, const Tip &dielectricTip = {});

    // The result that a change of dielectric empties.
    void clearedByDielectric(QLabel *result) { m_result = result; }

    QGroupBox *Frame1;   // "DIELETTRICO", holding Option1
    OptionGroup *Option1;
    QGroupBox *Frame2;   // the spark-over table
    double er = 1;       // relative permittivity of the chosen dielectric

private:
    QLabel *m_result = nullptr;
};

} // namespace zf
