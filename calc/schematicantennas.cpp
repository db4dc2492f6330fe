/*
 * Draws antennas, their feed lines and lines cut across, in twips. It reuses the symbols of
 * schematic.cpp and uses ElementFrame to draw in a frame where the element runs along x from 0 to
 * the frame's length. In that frame "below" the element is +y, so parts said to sit on the other
 * side are drawn at negative y. Copper parts get their pen from conductorPen, and many functions
 * save and restore the painter around pen and brush changes. coaxLineCable builds a cable from
 * layered wide strokes (inner conductor, outline, jacket, bared braid) whose order decides what
 * covers what.
 */
#include "calc/schematicframes.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <vector>

// Antennas, their lines and the lines seen in cross-section.

namespace zf::schematic {

void antennaConductor(QPainter &p, QPointF a, QPointF b)
{
    p.save();
    p.setPen(conductorPen(p));
    p.drawLine(a, b);
    p.restore();
}

void trapLC(QPainter &p, QPointF a, QPointF b)
{
    // The coil is drawn first and along the element itself; the capacitor bridges it 380 twips up,
    // on the side away from "below".
    coil(p, a, b, 4);
    ElementFrame f(p, a, b);
    const double rise = 380, mid = f.length / 2;
    // The wires stop 40 short of the middle on each side, so the 80-wide capacitor body joins
    // them.
    wire(p, {QPointF(0, 0), QPointF(0, -rise), QPointF(mid - 40, -rise)});
    wire(p, {QPointF(f.length, 0), QPointF(f.length, -rise), QPointF(mid + 40, -rise)});
    capacitor(p, QPointF(mid - 40, -rise), QPointF(mid + 40, -rise));
    dot(p, QPointF(0, 0));
    dot(p, QPointF(f.length, 0));
}

// The frame runs from `end` towards the feed, so the element's right side flips and negative y is
// "below" here.
void linearLoadingStub(QPainter &p, QPointF end, QPointF towardsFeed, double length, double spacing)
{
    // Drawn from the end back towards the feed, "below" the element is on the left.
    ElementFrame f(p, end, towardsFeed);
    p.save();
    p.setPen(conductorPen(p));
    p.drawPolyline(QPolygonF({QPointF(0, 0), QPointF(0, -spacing), QPointF(length, -spacing)}));
    p.restore();
    // Its tip is held by a small insulator.
    p.setBrush(QColor(245, 240, 225));
    p.drawEllipse(QRectF(length, -spacing - 60, 160, 120));
}

void linearTrap(QPainter &p, QPointF a, QPointF b, double spacing, double reach)
{
    // The break: an egg insulator in its middle, the conductor running into it from both sides.
    {
        ElementFrame f(p, a, b);
        // A 240 egg is centred in the gap. The conductors run 40 into it from each side, so no gap
        // shows.
        const double egg = 240, from = (f.length - egg) / 2;
        antennaConductor(p, QPointF(0, 0), QPointF(from + 40, 0));
        antennaConductor(p, QPointF(from + egg - 40, 0), QPointF(f.length, 0));
        // With support 240 from `end`, equal to the egg's length, insulatorEnd draws a rope of
        // zero length.
        insulatorEnd(p, QPointF(from, 0), QPointF(from + egg, 0));
    }
    ElementFrame f(p, a, b);
    // `left` and `right` lie `reach` beyond a and b. The hairpin runs at half the conductor width
    // on the side away from "below", and the dots mark where it joins the element.
    const double left = -reach, right = f.length + reach, mid = f.length / 2;
    p.save();
    QPen hairpin = conductorPen(p);
    hairpin.setWidthF(hairpin.widthF() / 2);
    p.setPen(hairpin);
    p.drawPolyline(QPolygonF({QPointF(left, 0), QPointF(left, -spacing), QPointF(mid - 40, -spacing)}));
    p.drawPolyline(QPolygonF({QPointF(right, 0), QPointF(right, -spacing), QPointF(mid + 40, -spacing)}));
    p.restore();
    capacitor(p, QPointF(mid - 40, -spacing), QPointF(mid + 40, -spacing));
    dot(p, QPointF(left, 0));
    dot(p, QPointF(right, 0));
}

QPointF dipoleFeedPoint(QPainter &p, QPointF left, QPointF right)
{
    // The insulator box reaches 60 past each arm end and is 180 tall about the mean height of the
    // two ends.
    const double y = (left.y() + right.y()) / 2;
    const QRectF body(left.x() - 60, y - 90, right.x() - left.x() + 120, 180);
    p.save();
    p.setBrush(QColor(225, 225, 225));
    p.drawRoundedRect(body, 40, 40);
    p.restore();
    dot(p, left);
    dot(p, right);
    return {body.center().x(), body.bottom()};
}

void insulatorEnd(QPainter &p, QPointF end, QPointF support)
{
    const QLineF line(end, support);
    const double length = 240, thickness = 130;
    p.save();
    p.translate(end);
    p.rotate(-line.angle());
    // The rope: thin and brown, from the insulator's far end to the support.
    p.save();
    p.setPen(QPen(QColor(130, 100, 70), 14));
    // Taking the maximum keeps the rope from being drawn backwards through the egg when the
    // support is closer than 240.
    p.drawLine(QPointF(length, 0), QPointF(std::max(line.length(), length), 0));
    p.restore();
    p.setBrush(QColor(245, 240, 225));
    p.drawEllipse(QRectF(0, -thickness / 2, length, thickness));
    // The line across the middle of the egg marks where its two halves are joined.
    p.drawLine(QPointF(length / 2, -thickness / 2), QPointF(length / 2, thickness / 2));
    p.restore();
}

void ladderLine(QPainter &p, QPointF a, QPointF b, double gap)
{
    const QLineF line(a, b);
    const double length = line.length();
    p.save();
    p.translate(a);
    p.rotate(-line.angle());
    p.save();
    p.setPen(QPen(QColor(110, 110, 110), 50, Qt::SolidLine, Qt::FlatCap));
    // Spacers are drawn before the wires so the copper lies on top. Each spacer juts 40 past the
    // wires. A 1000 line gets spacers at 120, 360, 600 and 840, none within 60 of the far end.
    for (double x = 120; x < length - 60; x += 240)
        p.drawLine(QPointF(x, -gap / 2 - 40), QPointF(x, gap / 2 + 40));
    p.restore();
    p.setPen(QPen(kCopper, 25, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, -gap / 2), QPointF(length, -gap / 2));
    p.drawLine(QPointF(0, gap / 2), QPointF(length, gap / 2));
    p.restore();
}

void balunBox(QPainter &p, const QRectF &body)
{
    p.save();
    p.setBrush(Qt::white);
    p.drawRect(body);
    const double top = body.top() + body.height() * 0.2, bottom = body.bottom() - body.height() * 0.2;
    // One turn per 160 twips of winding height, at least 1, matches coil's 160 twips per turn. A
    // body 1000 tall gives a 600 winding and 3 turns.
    const int turns = std::max(1, int((bottom - top) / 160));
    const double mid = body.center().x();
    // The windings face each other across the core.
    coil(p, QPointF(mid - 150, top), QPointF(mid - 150, bottom), turns);
    // The second coil is drawn bottom to top, and reversing the direction flips which side its
    // humps face.
    coil(p, QPointF(mid + 150, bottom), QPointF(mid + 150, top), turns);
    p.drawLine(QPointF(mid - 25, top), QPointF(mid - 25, bottom));
    p.drawLine(QPointF(mid + 25, top), QPointF(mid + 25, bottom));
    p.restore();
}

} // namespace zf::schematic

namespace zf::schematic {

void radials(QPainter &p, QPointF base, double reach, double droop)
{
    // The one away from the viewer goes behind the mast, thinner.
    p.save();
    QPen far = conductorPen(p);
    far.setWidthF(far.widthF() * 0.6);
    p.setPen(far);
    // The far radial is short and rises, foreshortened. It is drawn first so the mast and the near
    // radials cover it.
    p.drawLine(base, base + QPointF(reach * 0.4, -droop * 0.35));
    p.restore();
    antennaConductor(p, base, base + QPointF(-reach, droop));
    antennaConductor(p, base, base + QPointF(reach, droop));
    // The near radial drops nearly twice as far as the side radials to show it coming towards the
    // viewer.
    antennaConductor(p, base, base + QPointF(-reach * 0.4, droop * 1.9));
    dot(p, base);
}

void coaxCrossover(QPainter &p, QPointF from, QPointF to)
{
    const double braid = 70;  // as far from the inner conductor as coax() draws the braid
    ElementFrame f(p, from, to);
    // Each end's inner conductor (y = 0) goes to the other end's braid (y = 70), so the two wires
    // cross.
    wire(p, {QPointF(0, 0), QPointF(f.length, braid)});
    wire(p, {QPointF(0, braid), QPointF(f.length, 0)});
    for (const QPointF &end : {QPointF(0, 0), QPointF(0, braid), QPointF(f.length, 0), QPointF(f.length, braid)})
        dot(p, end);
}

void tube(QPainter &p, QPointF a, QPointF b, double diameter)
{
    const ElementFrame frame(p, a, b);
    p.setPen(QPen(QColor(95, 100, 110), 12));
    p.setBrush(QColor(200, 205, 212));
    p.drawRect(QRectF(0, -diameter / 2, frame.length, diameter));
    // The light catches the top of the tube.
    p.setPen(QPen(QColor(240, 242, 245), std::max(diameter / 6, 8.0)));
    // The highlight is inset a quarter of the diameter from each end and is at least 8 twips wide.
    p.drawLine(QPointF(diameter / 4, -diameter / 5), QPointF(frame.length - diameter / 4, -diameter / 5));
}

void boomClamp(QPainter &p, QPointF centre, double side)
{
    p.save();
    p.setPen(QPen(QColor(80, 80, 85), 12));
    p.setBrush(QColor(165, 168, 175));
    p.drawRect(QRectF(centre.x() - side / 2, centre.y() - side / 2, side, side));
    p.setBrush(QColor(80, 80, 85));
    // For side 200, the bolts sit 64 from the centre on each axis with radius 14.
    const double bolt = side * 0.32;
    for (double dx : {-bolt, bolt})
        for (double dy : {-bolt, bolt})
            p.drawEllipse(centre + QPointF(dx, dy), side * 0.07, side * 0.07);
    p.restore();
}

void insulatorRod(QPainter &p, QPointF a, QPointF b, double thickness)
{
    const ElementFrame frame(p, a, b);
    p.setPen(QPen(QColor(120, 110, 90), 12));
    p.setBrush(QColor(245, 240, 225));
    // The rod reaches a third of its thickness past each conductor.
    const double over = thickness / 3;  // it grips each conductor
    p.drawRoundedRect(QRectF(-over, -thickness / 2, frame.length + 2 * over, thickness), thickness / 3,
                      thickness / 3);
}

void coaxCable(QPainter &p, QPointF a, QPointF b, double width, double bare)
{
    const QLineF line(a, b);
    // The braid band is 80 or a quarter of the length, whichever is less, so the two bands never
    // cover more than half the cable.
    const double length = line.length(), braid = std::min(80.0, length / 4);
    p.save();
    p.translate(a);
    p.rotate(-line.angle());
    p.save();
    // The bare inner conductor is at least 25 wide and twice the current pen; FlatCap stops it
    // exactly at the jacket.
    p.setPen(QPen(kCopper, std::max(p.pen().widthF() * 2, 25.0), Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(-bare, 0), QPointF(0, 0));
    p.drawLine(QPointF(length, 0), QPointF(length + bare, 0));
    p.restore();
    // The jacket sits between the braid bands and is filled with whatever brush the caller set.
    // The hatched braid brush is only set afterwards.
    p.drawRect(QRectF(braid, -width / 2, length - 2 * braid, width));
    p.setBrush(QBrush(QColor(150, 150, 150), Qt::DiagCrossPattern));
    p.drawRect(QRectF(0, -width / 2, braid, width));
    p.drawRect(QRectF(length - braid, -width / 2, braid, width));
    p.restore();
}

void antennaPath(QPainter &p, const QPainterPath &path)
{
    p.save();
    p.setPen(conductorPen(p));
    // With no brush, a closed path such as a loop is not filled.
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.restore();
}

void cylinder(QPainter &p, const QRectF &body)
{
    // The ends seen slightly from above: the top shows whole, the bottom only its front half.
    const double rim = std::min(body.width() * 0.18, body.height() / 4);
    const QRectF top(body.left(), body.top() - rim / 2, body.width(), rim);
    const QRectF bottom(body.left(), body.bottom() - rim / 2, body.width(), rim);
    QLinearGradient metal(body.left(), 0, body.right(), 0);
    metal.setColorAt(0, QColor(150, 150, 155));
    metal.setColorAt(0.35, QColor(235, 235, 240));
    metal.setColorAt(1, QColor(120, 120, 125));
    QPainterPath side;
    side.moveTo(top.left(), top.center().y());
    side.lineTo(bottom.left(), bottom.center().y());
    // Seen from above, this arc is the front (lower) half of the bottom ellipse. The top arc below
    // sweeps its back half, and the full top ellipse is then painted over the side.
    side.arcTo(bottom, 180, 180);
    side.lineTo(top.right(), top.center().y());
    side.arcTo(top, 0, -180);
    p.save();
    p.setBrush(metal);
    p.drawPath(side);
    p.setBrush(QColor(205, 205, 210));
    p.drawEllipse(top);
    p.restore();
}

void loadingCoil(QPainter &p, QPointF a, QPointF b, double diameter, int turns)
{
    turns = std::max(turns, 1);
    ElementFrame f(p, a, b);
    // For example, 600 twips and 6 turns give a pitch of 100. Turns follow solenoid's layout, with
    // a 20-twip inset of the former.
    const double half = diameter / 2, pitch = f.length / turns;
    const QColor copper(176, 100, 40);
    p.save();
    p.setBrush(QColor(235, 225, 200));
    p.drawRect(QRectF(0, -half + 20, f.length, diameter - 40));
    p.setBrush(Qt::NoBrush);
    // The back of each turn shows through, thin and dashed.
    p.setPen(QPen(copper, 10, Qt::DashLine));
    for (int i = 0; i + 1 < turns; ++i)
        p.drawLine(QPointF(pitch * (i + 0.75), half), QPointF(pitch * (i + 1.25), -half));
    QPen front = conductorPen(p);
    // The front wire is capped at 45% of the pitch so neighbouring turns do not merge.
    front.setWidthF(std::min(front.widthF(), pitch * 0.45));
    p.setPen(front);
    for (int i = 0; i < turns; ++i)
        p.drawLine(QPointF(pitch * (i + 0.25), -half), QPointF(pitch * (i + 0.75), half));
    // The leads start on the element's axis (y = 0) and climb to the first turn's top or come down
    // from the last turn's bottom.
    p.drawLine(QPointF(0, 0), QPointF(pitch * 0.25, -half));
    p.drawLine(QPointF(pitch * (turns - 0.25), half), QPointF(f.length, 0));
    p.restore();
}

void capacityHat(QPainter &p, QPointF top, double radius, int spokes)
{
    // Fewer than 3 spokes would not show a hat; counts below 3 are raised to 3.
    spokes = std::max(spokes, 3);
    const double flat = 0.28;  // how much of the ring's depth the view shows
    p.save();
    QPen spoke = conductorPen(p);
    spoke.setWidthF(spoke.widthF() * 0.6);
    p.setPen(spoke);
    for (int i = 0; i < spokes; ++i) {
        // The half-step offset places 8 spokes at 22.5, 67.5, … degrees, so none lies along the
        // view's horizontal axis. The sine term is flattened by `flat`.
        const double angle = 2 * M_PI * (i + 0.5) / spokes;
        p.drawLine(top, top + QPointF(radius * std::cos(angle), radius * flat * std::sin(angle)));
    }
    p.setPen(conductorPen(p));
    p.drawEllipse(top, radius, radius * flat);
    p.restore();
    dot(p, top);
}

QPointF baseInsulator(QPainter &p, QPointF top, double height)
{
    const double width = 170;
    p.save();
    p.setBrush(QColor(245, 240, 225));
    p.drawRoundedRect(QRectF(top.x() - width / 2, top.y(), width, height), 30, 30);
    // Two ribs at a third and two thirds of the height stick 30 out on each side.
    for (int rib = 1; rib <= 2; ++rib) {
        const double y = top.y() + height * rib / 3;
        p.drawLine(QPointF(top.x() - width / 2 - 30, y), QPointF(top.x() + width / 2 + 30, y));
    }
    p.restore();
    return {top.x(), top.y() + height};
}

void earth(QPainter &p, QPointF left, QPointF right)
{
    p.save();
    p.setPen(QPen(QColor(110, 90, 60), 25));
    p.drawLine(left, right);
    p.setPen(QPen(QColor(110, 90, 60), 12));
    const QLineF surface(left, right);
    // Hatches every 160 twips from 60 slant down-left. A surface shorter than 60 gets none, so
    // pointAt never divides by a zero length.
    for (double along = 60; along < surface.length(); along += 160) {
        const QPointF at = surface.pointAt(along / surface.length());
        p.drawLine(at, at + QPointF(-90, 110));
    }
    p.restore();
}

void coaxChoke(QPainter &p, QPointF a, QPointF b, int turns)
{
    turns = std::max(turns, 1);
    ElementFrame f(p, a, b);
    // Each loop is two pitches wide and the pitch is length / (turns + 1). With 3 turns over 800
    // twips, the loops span 0–400, 200–600 and 400–800, overlapping by half and ending at b.
    const double pitch = f.length / (turns + 1), loop = 380;
    p.save();
    p.setPen(QPen(QColor(60, 60, 60), 45, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Each loop overlaps the next, as cable wound on a former is seen.
    for (int i = 0; i < turns; ++i)
        p.drawEllipse(QRectF(pitch * i, -loop / 2, pitch * 2, loop));
    p.restore();
}

namespace {

QPointF unitVector(QPointF from, QPointF to)
{
    const double length = QLineF(from, to).length();
    // Coincident points would divide by zero, so they fall back to +x.
    return length > 0 ? (to - from) / length : QPointF(1, 0);
}

} // namespace

std::pair<QPointF, QPointF> coaxLineCable(QPainter &p, std::initializer_list<QPointF> path, double thickness, double jut,
                                          CoaxLineEnds stripped)
{
    const QPolygonF line(QList<QPointF>(path.begin(), path.end()));
    // With fewer than two points nothing is drawn and both returned tips are default points.
    if (line.size() < 2)
        return {};
    const qsizetype last = line.size() - 1;
    const bool start = stripped == CoaxLineEnds::Both || stripped == CoaxLineEnds::Start;
    const bool end = stripped == CoaxLineEnds::Both || stripped == CoaxLineEnds::End;
    // Both vectors point outward, away from the cable along its end segment.
    const QPointF outStart = unitVector(line[1], line[0]), outEnd = unitVector(line[last - 1], line[last]);
    const std::pair<QPointF, QPointF> tips(start ? line[0] + outStart * jut : line[0],
                                           end ? line[last] + outEnd * jut : line[last]);
    const QColor outline = p.pen().color();
    const double rim = std::max(p.pen().widthF(), 10.0);
    p.save();
    p.setBrush(Qt::NoBrush);
    // The inner conductor first: the cable covers its roots.
    p.setPen(QPen(kCopper, std::max(thickness * 0.25, 20.0), Qt::SolidLine, Qt::FlatCap));
    p.drawLine(line[0], tips.first);
    p.drawLine(line[last], tips.second);
    p.setPen(QPen(outline, thickness + 2 * rim, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPolyline(line);
    p.setPen(QPen(QColor(60, 60, 60), thickness, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPolyline(line);
    // The bared braid: a woven grey over the end stretches.
    const double bare = 160;
    std::vector<QLineF> bared;
    if (start)
        bared.emplace_back(line[0], line[0] - outStart * std::min(bare, QLineF(line[0], line[1]).length()));
    if (end)
        bared.emplace_back(line[last], line[last] - outEnd * std::min(bare, QLineF(line[last - 1], line[last]).length()));
    // The first pass lays solid light grey and the second lays the cross hatch over it.
    for (const QBrush &weave : {QBrush(QColor(200, 200, 200)), QBrush(QColor(110, 110, 110), Qt::DiagCrossPattern)}) {
        p.setPen(QPen(weave, thickness, Qt::SolidLine, Qt::FlatCap));
        for (const QLineF &stretch : bared)
            p.drawLine(stretch);
    }
    p.restore();
    return tips;
}

} // namespace zf::schematic

namespace zf::schematic {

void conductorSection(QPainter &p, QPointF centre, double radius)
{
    p.save();
    // The outline is the same copper, darkened.
    p.setPen(QPen(kCopper.darker(160), 15));
    p.setBrush(kCopper);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

void plateSection(QPainter &p, const QRectF &plate)
{
    p.save();
    p.setPen(QPen(QColor(70, 70, 80), 15));
    p.setBrush(QColor(200, 200, 208));
    p.drawRect(plate);
    // The hatch of a cut, clipped to the plate.
    p.setClipRect(plate);
    p.setPen(QPen(QColor(110, 110, 120), 10));
    // Each hatch line rises by the plate's height over the same width, so it runs at 45 degrees.
    // Starting one height left of the plate lets the first line reach the bottom-left corner, and
    // the clip trims the overhang.
    for (double x = plate.left() - plate.height(); x < plate.right(); x += 90)
        p.drawLine(QPointF(x, plate.bottom()), QPointF(x + plate.height(), plate.top()));
    p.restore();
}

void shieldSection(QPainter &p, QPointF centre, double innerRadius, double thickness, const QColor &dielectric)
{
    p.save();
    const double outer = innerRadius + thickness;
    QPainterPath ring;
    ring.addEllipse(centre, outer, outer);
    ring.addEllipse(centre, innerRadius, innerRadius);
    // The dielectric is painted before the ring, whose odd-even hole leaves it showing. A fully
    // transparent colour skips it.
    if (dielectric.alpha() > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(dielectric);
        p.drawEllipse(centre, innerRadius, innerRadius);
    }
    p.setPen(QPen(QColor(70, 70, 80), 15));
    p.setBrush(QColor(200, 200, 208));
    p.drawPath(ring);
    p.restore();
}

} // namespace zf::schematic
