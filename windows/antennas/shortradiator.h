#pragma once

#include "calc/calculatorwindow.h"

#include <QRect>

#include <functional>

class QPainter;

namespace zf {

// The radiation resistance of an antenna shorter than resonance (a dipole or a
// whip): the same inputs, notes and results, each with its own picture.
class ShortRadiatorWindow : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(ShortRadiatorWindow)

protected:
    ShortRadiatorWindow(const QString &caption, const QString &lengthPrompt, const QString &lengthNote,
                        std::function<void(QPainter &)> paint, QRect legendTwips);

    virtual void calculate() = 0;

    // The missing-data check, then no negative length: true when the inputs can be used.
    bool readInputs(double &length, double &frequency);
    // A result's value and the text that shows it.
    struct Shown {
        double value;
        QString text;
    };
    // The radiation resistance in Ohm, rounded here for display; the length
    // on the drawing and the resonant length in metres; the electrical length in degrees.
    void showResults(double rr, const Shown &legend, const Shown &resonantLength, const Shown &degrees);

    QLineEdit *txtlunghezza, *txtfrequenza;
    QLabel *lblrr, *lblrisonanza, *lblgradi, *lbllunghezza;
    QPushButton *cmdcalcola, *cmdesci;
};

namespace shortradiator {
// The pictures, in twips.
inline constexpr int kWidth = 6000, kHeight = 2200;
void paintDipole(QPainter &p);
void paintWhip(QPainter &p);
QRect dipoleLegend();
QRect whipLegend();
} // namespace shortradiator

} // namespace zf
