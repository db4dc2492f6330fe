#pragma once

#include <QColor>
#include <QPointF>
#include <QString>

#include <array>
#include <initializer_list>
#include <utility>

class QPainter;
class QPainterPath;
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

// Wire antennas, drawn along their element; "below" is the side on the right
// of the direction from a to b (below for an element drawn left to right).

// A length of antenna conductor: thicker than a circuit wire, in copper.
void antennaConductor(QPainter &p, QPointF a, QPointF b);
// A trap in line with an element: its coil from a to b, its capacitor across
// the coil on the other side from "below".
void trapLC(QPainter &p, QPointF a, QPointF b);
// Linear loading: the conductor folded back at `end` and run `spacing` below
// the element (drawn from its feed to `end`) for `length` twips towards the
// feed, its tip held by an insulator.
void linearLoadingStub(QPainter &p, QPointF end, QPointF towardsFeed, double length, double spacing);
// A linear-element trap: the element broken by an insulator between a and b
// and a wire hairpin `spacing` above it, reaching `reach` twips beyond a and
// b, with a capacitor in its middle.
void linearTrap(QPainter &p, QPointF a, QPointF b, double spacing, double reach);

// Wire antennas seen from the front, in the drawing's twips.

// The centre insulator joining the inner ends `left` and `right` of two arms
// that lie along one line, with the clamps of the arms and of the feed line;
// returns the point below its middle where the feed line leaves.
QPointF dipoleFeedPoint(QPainter &p, QPointF left, QPointF right);
// An egg insulator at the end `end` of a wire, held by its rope from `support`.
void insulatorEnd(QPainter &p, QPointF end, QPointF support);
// An open-wire (ladder) line from a to b, its two wires `gap` apart, with spacers.
void ladderLine(QPainter &p, QPointF a, QPointF b, double gap = 140);
// A box holding a transformer, as a balun or an antenna tuner is drawn.
void balunBox(QPainter &p, const QRectF &body);

// A moving-coil meter: a circle crossed by its needle.
void meter(QPainter &p, QPointF a, QPointF b);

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

namespace zf::schematic {

// Vertical antennas seen from the side.

// The four radials of a ground plane leaving `base`: two in the plane of the
// picture, reaching `reach` twips to either side and sloping `droop` twips
// down, and two towards and away from the viewer, drawn foreshortened.
void radials(QPainter &p, QPointF base, double reach, double droop);
// Where one section of a coaxial collinear meets the next, from the end `from`
// of the one to the start `to` of the other: the inner conductor of each is
// joined to the braid of the other, so the two leads cross.
void coaxCrossover(QPainter &p, QPointF from, QPointF to);

// Beams seen from above, in the drawing's twips.

// An aluminium tube from a to b, `diameter` twips thick: a boom, an element, a gamma rod.
void tube(QPainter &p, QPointF a, QPointF b, double diameter = 70);
// The plate that clamps an element across the boom at `centre`, with its four bolts.
void boomClamp(QPainter &p, QPointF centre, double side = 200);
// A rod of insulating material holding two conductors `a` and `b` apart.
void insulatorRod(QPainter &p, QPointF a, QPointF b, double thickness = 90);

// A piece of coaxial cable seen from the side, from a to b: its jacket
// `width` twips wide, filled with the painter's brush, the braid showing at
// both ends, and the inner conductor jutting out `bare` twips beyond a and b.
// Leads join the inner conductor at its tips and the braid at the jacket's
// corners, `width` / 2 either side of a and b.
void coaxCable(QPainter &p, QPointF a, QPointF b, double width = 160, double bare = 120);

// An antenna conductor along any path (a loop, a bent element), drawn as
// antennaConductor draws a straight one.
void antennaPath(QPainter &p, const QPainterPath &path);
// A metal tube standing on its axis, seen from the side: `body` is its
// outline, its top and bottom ends drawn as ellipses in perspective.
void cylinder(QPainter &p, const QRectF &body);

// Verticals and their loading, seen from the side, in the drawing's twips.

// A loading coil in line with an antenna element from a to b: `turns` turns
// of copper on a former `diameter` across, the leads on the element's axis.
void loadingCoil(QPainter &p, QPointF a, QPointF b, double diameter = 280, int turns = 6);
// A capacitive hat on top of a vertical at `top`: `spokes` spokes joined by a
// ring of `radius`, seen a little from above.
void capacityHat(QPainter &p, QPointF top, double radius, int spokes = 8);
// The insulator a vertical stands on, its top at `top`, `height` tall;
// returns the middle of its foot.
QPointF baseInsulator(QPainter &p, QPointF top, double height = 240);
// The surface of the earth from left to right, hatched below.
void earth(QPainter &p, QPointF left, QPointF right);
// A length of coaxial cable from a to b wound into `turns` loops: a choke
// that stops current on the outside of the braid.
void coaxChoke(QPainter &p, QPointF a, QPointF b, int turns = 3);

// Which ends of a length of coaxial cable are stripped to be joined.
enum class CoaxLineEnds { Both, Start, End, Neither };

// A length of coaxial cable seen from the side, laid along `path` (bent at its
// corners): the jacket `thickness` twips wide; at a stripped end the braid is
// bared over the last 160 twips (where it is joined, on either edge of the
// cable) and the inner conductor juts `jut` twips beyond the end, along the
// end's own direction; an end not stripped is cut square (the cable goes on
// out of the drawing, or into a coil). Returns the tips of the inner conductor
// at the start and at the end of the path (the end points where not stripped).
std::pair<QPointF, QPointF> coaxLineCable(QPainter &p, std::initializer_list<QPointF> path, double thickness = 140,
                                          double jut = 180, CoaxLineEnds stripped = CoaxLineEnds::Both);

// Two wires wound side by side over `winding` (as `solenoid` winds one), on a
// former that the caller draws: `turns` turns of each, the first wire in
// copper, the second in tinned copper. The leads run 350 twips beyond the winding; returns
// them as {first wire's start, second wire's start, first wire's end, second
// wire's end}, the starts on the left, the ends on the right.
std::array<QPointF, 4> bifilarSolenoid(QPainter &p, const QRectF &winding, int turns, double wire = 50);

// A battery or DC supply from a to b, the long plate (positive) towards a.
void battery(QPainter &p, QPointF positive, QPointF negative);

} // namespace zf::schematic

namespace zf::schematic {

// Transmission lines seen in cross-section, in the drawing's twips.

// A round conductor cut across: a copper disc of `radius`.
void conductorSection(QPainter &p, QPointF centre, double radius);
// A metal plate or strip seen edge-on, `plate` its cut, hatched.
void plateSection(QPainter &p, const QRectF &plate);
// A round shield cut across: a metal ring whose inside is `innerRadius`,
// `thickness` twips thick; `dielectric` fills the inside unless transparent.
void shieldSection(QPainter &p, QPointF centre, double innerRadius, double thickness = 90,
                   const QColor &dielectric = Qt::transparent);

} // namespace zf::schematic

namespace zf::schematic {

// Resistor circuits, in the drawing's twips.

// A Zener diode: a diode whose bar is bent at both ends.
void zenerDiode(QPainter &p, QPointF anode, QPointF cathode);
// A light-emitting diode: a diode with two arrows leaving it.
void lightEmittingDiode(QPainter &p, QPointF anode, QPointF cathode);
// A potentiometer used as a variable resistor: a resistor crossed by an arrow.
void potentiometer(QPainter &p, QPointF a, QPointF b);
// A switch drawn open: its blade hinged at a and lifted away from b.
void switchContact(QPainter &p, QPointF a, QPointF b);
// A carbon resistor as it looks: a tan body from a to b with its leads and
// its colour bands, first band nearest a.
void tubularResistor(QPainter &p, QPointF a, QPointF b, std::initializer_list<QColor> bands);
// The tip of a test probe pointing towards `tip`, its handle ending at `back`.
void probeTip(QPainter &p, QPointF tip, QPointF back);

} // namespace zf::schematic

namespace zf::schematic {

// Semiconductor circuits, in the drawing's twips.

// An NPN transistor in its round envelope of `radius` around `centre`: the
// base lead ends at the left of the envelope (centre.x - radius), the
// collector lead at (centre.x + radius / 3, centre.y - radius) and the
// emitter lead, with its arrow, at (centre.x + radius / 3, centre.y + radius).
void npnTransistor(QPainter &p, QPointF centre, double radius = 300);
// A trimmer: a resistor with the adjusting arrow across it.
void trimmer(QPainter &p, QPointF a, QPointF b);
// A three-terminal regulator: its box and the pin letters written inside at
// the left (input), right (output) and bottom (adjust or common) edges.
void regulator(QPainter &p, const QRectF &body, const QString &in, const QString &out, const QString &common);

} // namespace zf::schematic

namespace zf::schematic {

// Iron-core transformers and chokes seen from the front, in the drawing's twips.
// The two windows of an E-I core, where its windings lie.
struct CoreWindows {
    QRectF left, right;
};
// An E-I lamination stack filling `outline`, in the proportions of the
// standard sizes (outer legs and yokes a sixth of the width, centre leg a
// third): the E on top, the I below it `gap` twips away (an air gap; 0 for
// an interleaved stack). Returns the two windows beside the centre leg.
CoreWindows eiCore(QPainter &p, const QRectF &outline, double gap = 0);
// A winding seen in section: the turns of copper wire packed in `section`,
// `layers` deep, each of wire `wire` twips across.
void windingSection(QPainter &p, const QRectF &section, int layers, double wire);

} // namespace zf::schematic

namespace zf::schematic {

// A loudspeaker: its magnet between the leads `a` and `b` (a above b), the
// cone opening to the right.
void loudspeaker(QPainter &p, QPointF a, QPointF b);

} // namespace zf::schematic
