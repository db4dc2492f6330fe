#pragma once

#include <QSize>

class QLabel;
class QPainter;

namespace zf {

class Drawing;

// The application circuits of the three-terminal regulators, drawn alike so
// that the five regulator windows look as one family.
enum class RegulatorCircuit {
    Fixed78xx,        // raised by a divider on the common pin
    Adjustable,       // R1 and R2 on the adjust pin
    AdjustableRange,  // R2 and a trimmer in series
    CurrentSource,    // R1 in the output, the load to ground
};

QSize regulatorDrawingTwips();
void paintRegulatorCircuit(QPainter &p, RegulatorCircuit circuit);

// The labels written on the drawing; those a circuit lacks stay null.
struct RegulatorLegends {
    QLabel *part = nullptr;
    QLabel *r1 = nullptr;
    QLabel *r2 = nullptr;
    QLabel *trimmer = nullptr;
    QLabel *vin = nullptr;
    QLabel *vout = nullptr;
    QLabel *bypass = nullptr;  // the capacitor across R2, where its value is a label
    QLabel *load = nullptr;
};
void placeRegulatorLegends(Drawing *drawing, RegulatorCircuit circuit, const RegulatorLegends &legends);

// The integer part of a value as its 15 significant digits show it: 7 V on
// an LM317 must give 1012 ohm, not 1011 from a binary remainder.
double shownIntPart(double x);

} // namespace zf
