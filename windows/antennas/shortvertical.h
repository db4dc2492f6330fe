#pragma once

#include <QPointF>
#include <QString>

class QPainter;

namespace zf::shortvertical {

// A vertical shorter than a quarter wave, as the loaded-vertical windows model it.

// Electrical length in degrees of a radiator `metres` long at `mhz`.
double degrees(double metres, double mhz);
// Impedance of the radiator, in Ohm, from its length and radius in one unit.
double impedance(double length, double radius);
// Z0 / tan of an angle in degrees: for the radiator's own length, the coil
// that brings it to a quarter wave; for the angle it lacks, the hat that does.
double reactance(double impedance, double angleDegrees);
// The inductance, µH, of a reactance in Ohm at `mhz`.
double inductance(double reactance, double mhz);
// Turns of a single-layer coil of `microhenry`, its length and diameter in mm.
double turnsMm(double microhenry, double length, double diameter);
// The radials' length in metres.
double radialLength(double mhz);
// The radials' text: their length in metres, one decimal, more where a
// short one needs them to show three digits.
QString radialMetres(double mhz);

// Drawing helpers shared by the vertical pictures.

// A vertical dimension from `top` to `bottom` at `x`, with dotted leaders from
// `fromX` (the measured points) to it.
void paintHeight(QPainter &p, double x, double top, double bottom, double fromX);
// A coaxial feed leaving `at` downwards to `to`, ending in a connector.
void paintFeed(QPainter &p, QPointF at, QPointF to);

} // namespace zf::shortvertical
