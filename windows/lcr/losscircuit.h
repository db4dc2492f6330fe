#pragma once

#include "calc/calculatorwindow.h"

#include <limits>
#include <utility>
#include <vector>

namespace zf {

// What the two windows of a coil with a loss resistance and a capacitor share:
// the inputs, the results, the circuit drawn with the legends that the
// element currents or voltages overwrite, and the steps both take first.
class LossCircuitWindow : public CalculatorWindow
{
protected:
    enum class Circuit { Parallel, Series };
    struct Design {
        QString caption;
        QSize clientTwips;
        Circuit circuit;
        QString promptF, promptL, promptC, promptR, promptW;
        QString tipW;
        QString coilButton;
        double twoPi;  // each window writes its own
        // What each result shows before it has a value, and again after an
        // edit: the words its value follows ("" for none).
        struct ResultNames {
            QString xl, xc, impedance, resonance, elements, total;
        } names;
    };
    explicit LossCircuitWindow(const Design &design);

    // What the common steps give the window's own.
    struct Common {
        double f, L, C, r, W;
        double Xl, Xc;
        double resonance;  // MHz
        QString fr;        // the resonance as shown
    };
    // Reads and checks the inputs and finds the reactances and the resonance;
    // false when the calculation stops. A value that cannot exist is a fault.
    bool commonSteps(Common &c);
    // The value of a result whose text shows no number (a remark, or nothing).
    static constexpr double kNoNumber = std::numeric_limits<double>::quiet_NaN();

    QLineEdit *txtf, *txtl, *txtC, *txtr, *txtw;
    QLabel *lblimpedenza, *lblanticipo, *lblrisonanza, *lbltensione, *lblcorrente, *lblxc, *lblxl;
    QLabel *lblvc, *lblvl, *Label1;
    QPushButton *cmdcalcola, *cmdesci, *cmdchiamabobine;

private:
    virtual void calculate() = 0;
    void invalidData();
    // The results with the names they show while they have no value.
    std::vector<std::pair<QLabel *, QString>> m_named;

    double m_twoPi;
};

} // namespace zf
