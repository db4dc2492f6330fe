#pragma once

#include <QColor>
#include <QPointF>
#include <QString>

#include <initializer_list>
#include <utility>

class QPainter;
class QRectF;

// Shared schematic symbols, drawn in the drawing's units (twips) with the
// painter's current pen. A two-terminal symbol sits between its two end points
// in any direction; the leads fill what the body leaves.
namespace zf::schematic {

// The colour of copper wire in every drawing.
inline const QColor kCopper(184, 115, 51);

void wire(QPainter &p, std::initializer_list<QPointF> points);
void dot(QPainter &p, QPointF at);                  // a junction
void terminal(QPainter &p, QPointF at);             // an open connection
void resistor(QPainter &p, QPointF a, QPointF b);
void capacitor(QPainter &p, QPointF a, QPointF b);
void variableCapacitor(QPainter &p, QPointF a, QPointF b);
void electrolytic(QPainter &p, QPointF a, QPointF b);
void coil(QPainter &p, QPointF a, QPointF b, int turns = 4);
void diode(QPainter &p, QPointF anode, QPointF cathode);
void ground(QPainter &p, QPointF at);
void antenna(QPainter &p, QPointF feed, double height);
void coax(QPainter &p, QPointF a, QPointF b);           // a length of coaxial line
void source(QPainter &p, QPointF a, QPointF b);         // an AC generator
void lamp(QPainter &p, QPointF a, QPointF b);
void toroid(QPainter &p, QPointF centre, double outer, double inner, int turns = 0);
// A dimension line with arrow heads at both ends.
void dimension(QPainter &p, QPointF a, QPointF b);
void text(QPainter &p, QPointF at, const QString &s, double height = 180);
// Turns wound over an arc of a toroid's ring, from `fromDegrees` (counter-
// clockwise from the right) along `spanDegrees`; returns the outer ends of the
// first and last turn, where the leads leave the core.
std::pair<QPointF, QPointF> toroidWinding(QPainter &p, QPointF centre, double outer, double inner,
                                          double fromDegrees, double spanDegrees, int turns);

} // namespace zf::schematic

namespace zf::schematic {

// A single-layer coil seen from the side: `turns` turns of wire `wire` twips
// thick wound evenly across `winding` (its width is the coil's length, its
// height the diameter at the wire centres) on a former that juts out at both
// ends. The leads run 350 twips beyond the winding, along its top edge at the
// start and its bottom edge at the end. With pitch = winding.width() / turns,
// turn i crosses the top edge at winding.left() + pitch * (i + 0.25).
void solenoid(QPainter &p, const QRectF &winding, int turns, double wire = 60);

} // namespace zf::schematic

namespace zf::schematic {

// A valve in its round envelope of `radius`: the anode plate near the top with
// its lead ending at the top of the envelope, the cathode near the bottom with
// its lead ending at the bottom, and `grids` grids (1 to 3) between them; the
// control grid's lead ends at the left of the envelope, the screen grid's at
// its right, the suppressor grid is tied inside to the cathode.
void valve(QPainter &p, QPointF centre, double radius, int grids = 1);
// A valve heater: a filament between two leads.
void heater(QPainter &p, QPointF a, QPointF b);
// The laminated iron core of a transformer or choke: two parallel lines.
void ironCore(QPainter &p, QPointF a, QPointF b);

} // namespace zf::schematic
