#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// The 1:1 baluns made of coaxial cable sections: the sections' length for the
// frequency typed, as the chosen cable's velocity factor makes it, shown on
// the drawing and recomputed on every edit.
class CoaxBalunWindow : public CalculatorWindow
{
protected:
    enum class Sections { TwoQuarters, QuarterAndThreeQuarters };
    CoaxBalunWindow(const QString &caption, const QString &remark, Sections sections);

private:
    void optionClick(int index);
    void recompute();

    OptionGroup *Option1;
    QLineEdit *txtfrequenza;
    QLabel *lbllunghezza;
    QLabel *lbllunghezza1 = nullptr;  // the three-quarter section, where there is one
    double m_velocityFactor = 0.66;
};

} // namespace zf
