#pragma once

#include "calc/calculatorwindow.h"
#include "calc/circuitdesign.h"
#include "windows/lcr/filtersections.h"

class QBoxLayout;

namespace zf {

// Both notch sections: the series arms are parallel resonators, the shunt arms
// series resonators.
inline constexpr ladder::Section kNotchT{ladder::Form::T, ladder::Arm::ParallelLC, ladder::Arm::SeriesLC};
inline constexpr ladder::Section kNotchPi{ladder::Form::Pi, ladder::Arm::ParallelLC, ladder::Arm::SeriesLC};

// The constant-k LC band-stop windows: an impedance and two frequencies, the
// T and the pi section with their values on the drawings, and the coils to build.
class NotchFilterWindow : public CalculatorWindow, public DesignsSeveralCircuits
{
public:
    std::optional<Circuit> circuit() const override;
    std::vector<NamedCircuit> namedCircuits() const override;

protected:
    using CalculatorWindow::CalculatorWindow;

    // The impedance and the two frequencies, in `frequencyUnit`, in a row of their own.
    QBoxLayout *declareInputs(const QString &impedance, const QString &lower, const QString &upper,
                              const Unit &frequencyUnit);
    // The names each window gives to the two sections' titles, drawings and
    // the pi section's shunt legends.
    struct SectionNames {
        Id tTitle, tDrawing, piTitle, piDrawing, piShuntCoil, piShuntCapacitor;
    };
    // The T and the pi section side by side under their titles, with the
    // values on them: one legend for the T's two series coils, one for each
    // of its series capacitors; the pi's two shunt arms share their legends.
    QLayout *declareSections(SectionNames names);
    void declareButtons();
    void connectControls();

    // The inputs present and the frequencies in order, else the message.
    bool inputsValid(double R, double f1, double f2);
    // A value on a drawing: the quantity, in the unit its text shows, and the text.
    struct LegendValue {
        Quantity value;
        QString text;
    };
    struct SectionValues {
        LegendValue seriesCoil, seriesCapacitor, shuntCoil, shuntCapacitor;
    };
    void showValues(const SectionValues &t, const SectionValues &pi);

    virtual void calculate() = 0;

    // The filters shown: their impedance (Ω) and band (Hz), set by the calculation.
    double m_impedance = 0, m_lower = 0, m_upper = 0;

    QLineEdit *txtr, *txtf1, *txtf2;
    QLabel *lbltl1, *lbltc1[2], *lbltl2, *lbltc2;
    QLabel *lblpl1, *lblpc1, *lblpl2, *lblpc2;
    QPushButton *cmdcalcola, *cmdchiamabobine, *cmdchiudi;
};

} // namespace zf
