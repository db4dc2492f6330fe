#pragma once

#include "calc/calculatorwindow.h"
#include "windows/lcr/filtersections.h"

class QBoxLayout;
class QGridLayout;

namespace zf {

// The constant-k high-pass and low-pass windows: the user first clicks the
// pi or the T section; only then do the inputs and buttons appear, and the
// results and the note after a calculation.
class ConstantKFilterWindow : public CalculatorWindow
{
protected:
    struct Design {
        QString caption;
        QString piTitle, tTitle, promptF, promptZ, note;
        QString exitCaption;  // empty: a picture button
        ladder::Arm series, shunt;
        // L = k Z / f in µH, C = k / (Z f) in pF, per section.
        double piL, piC, tL, tC;
        QString (*inductanceText)(double L);
        double (*roundedCapacitance)(double C);  // as shown, before it is stored in single precision
    };
    explicit ConstantKFilterWindow(const Design &design);

public:
    std::optional<Circuit> circuit() const override;

protected:

private:
    void choose(ladder::Form form);
    void calculate();

    const Design m_design;
    // The section shown: its form, cut-off (MHz) and impedance (Ω).
    bool m_pi = true;
    double m_frequency = 0, m_impedance = 0;
    QGridLayout *places;
    QBoxLayout *piColumn, *tColumn;
    Drawing *Image1, *Image2;
    QLabel *lblpigreco, *lblT, *lblistruzione, *lblfrequenza, *lblimpedenza;
    QLineEdit *txtfrequenza, *txtimpedenza;
    QPushButton *cmdcalcola, *cmdbobine, *cmdesci;
    QLabel *lblinduttanza, *lblcapacita, *lblnota;
};

} // namespace zf
