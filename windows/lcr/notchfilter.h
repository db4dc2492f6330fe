#pragma once

#include "calc/calculatorwindow.h"
#include "windows/lcr/filtersections.h"

class QBoxLayout;

namespace zf {

// Both notch sections: the series arms are parallel resonators, the shunt arms
// series resonators.
inline constexpr ladder::Section kNotchT{ladder::Form::T, ladder::Arm::ParallelLC, ladder::Arm::SeriesLC};
inline constexpr ladder::Section kNotchPi{ladder::Form::Pi, ladder::Arm::ParallelLC, ladder::Arm::SeriesLC};

// The constant-k LC band-stop windows: an impedance and two frequencies, the
// T and the pi section with their values on the drawings, and the coils to build.
class NotchFilterWindow : public CalculatorWindow
{
protected:
    using CalculatorWindow::CalculatorWindow;

    // Where a value goes on its section's drawing; none: the section's own legend.
    using LegendAt = ladder::Legend (*)(ladder::Place, int, ladder::Element);

    // The impedance and the two frequencies, in a row of their own.
    QBoxLayout *declareInputs(const QString &impedance, const QString &lower, const QString &upper);
    // One legend for the two series coils, one for each series capacitor.
    void declareTValues(Drawing *drw, LegendAt at = nullptr);
    // The two shunt arms share their legends.
    void declarePiValues(Drawing *drw, Id shuntCoil, Id shuntCapacitor, LegendAt at = nullptr);
    void declareButtons();
    void connectControls();

    // The inputs present and the frequencies in order, else the message.
    bool inputsValid(double R, double f1, double f2);
    struct SectionValues {
        QString seriesCoil, seriesCapacitor, shuntCoil, shuntCapacitor;
    };
    void showValues(const SectionValues &t, const SectionValues &pi);

    virtual void calculate() = 0;

    QLineEdit *txtr, *txtf1, *txtf2;
    QLabel *lbltl1, *lbltc1[2], *lbltl2, *lbltc2;
    QLabel *lblpl1, *lblpc1, *lblpl2, *lblpc2;
    QPushButton *cmdcalcola, *cmdchiamabobine, *cmdchiudi;
};

} // namespace zf
