#include "windows/lcr/filtersections.h"

#include "calc/schematic.h"

#include <QList>
#include <QMouseEvent>
#include <QPainter>

namespace zf {

namespace ladder {

namespace {

namespace sc = schematic;

// The top line, the common line, the two terminals, in twips. The margins
// left and right of the terminals hold the legends of the pi form's shunt arms.
constexpr double kRail = 1150, kGround = 2750;
constexpr double kIn = 900, kOut = 6100;
// Pi: the two shunt arms; T: the one shunt arm between the two series arms.
constexpr double kPiShunt[2] = {2300, 4700};
constexpr double kTShunt = 3500;

// The same places in a widened section.
double outX(const Section &s) { return kOut + s.widening; }
double piShunt(const Section &s, int index) { return kPiShunt[index] + (index == 1 ? s.widening : 0); }
double tShunt(const Section &s) { return kTShunt + s.widening / 2.0; }
// A capacitor in parallel with a series coil is drawn on a bridge this far above it.
constexpr double kBridge = 550;
// Two elements in parallel across a shunt arm stand this far either side of it.
constexpr double kBranch = 300;
constexpr int kLegendHeight = 300;

struct Span {
    double from, to;
    double middle() const { return (from + to) / 2; }
};

// The series arm `index` along the top line.
Span seriesSpan(const Section &s, int index)
{
    if (s.form == Form::Pi)
        return {piShunt(s, 0), piShunt(s, 1)};
    return index == 0 ? Span{kIn, tShunt(s)} : Span{tShunt(s), outX(s)};
}

double shuntX(const Section &s, int index) { return s.form == Form::Pi ? piShunt(s, index) : tShunt(s); }

// The side of its shunt arm where an arm's legends go: outwards in the pi
// form, where the series arm leaves room, to the right in the T form.
int legendSide(const Section &s, int index) { return s.form == Form::Pi && index == 0 ? -1 : 1; }

// In a series arm of two elements in series, the capacitor is at the outer
// end: the coils of a T section meet at its middle.
bool capacitorFirst(const Section &s, int index) { return !(s.form == Form::T && index == 1); }

void element(QPainter &p, Element e, QPointF a, QPointF b)
{
    if (e == Element::Capacitor)
        sc::capacitor(p, a, b);
    else
        sc::coil(p, a, b);
}

void seriesArm(QPainter &p, const Section &s, int index)
{
    const Span span = seriesSpan(s, index);
    const QPointF a(span.from, kRail), b(span.to, kRail);
    switch (s.series) {
    case Arm::Capacitor: sc::capacitor(p, a, b); break;
    case Arm::Coil: sc::coil(p, a, b); break;
    case Arm::SeriesLC: {
        const QPointF mid(span.middle(), kRail);
        const bool cFirst = capacitorFirst(s, index);
        element(p, cFirst ? Element::Capacitor : Element::Coil, a, mid);
        element(p, cFirst ? Element::Coil : Element::Capacitor, mid, b);
        break;
    }
    case Arm::ParallelLC: {
        const double left = span.middle() - 600, right = span.middle() + 600, top = kRail - kBridge;
        sc::coil(p, a, b);
        sc::wire(p, {QPointF(left, kRail), QPointF(left, top)});
        sc::wire(p, {QPointF(right, top), QPointF(right, kRail)});
        sc::capacitor(p, QPointF(left, top), QPointF(right, top));
        sc::dot(p, QPointF(left, kRail));
        sc::dot(p, QPointF(right, kRail));
        break;
    }
    }
}

// The x of each element of a shunt arm standing in parallel.
double capacitorBranch(const Section &s, int index) { return shuntX(s, index) + legendSide(s, index) * kBranch; }
double coilBranch(const Section &s, int index) { return shuntX(s, index) - legendSide(s, index) * kBranch; }

void shuntArm(QPainter &p, const Section &s, int index)
{
    const double x = shuntX(s, index);
    const QPointF top(x, kRail), bottom(x, kGround);
    switch (s.shunt) {
    case Arm::Capacitor: sc::capacitor(p, top, bottom); break;
    case Arm::Coil: sc::coil(p, top, bottom); break;
    case Arm::SeriesLC: {
        const QPointF mid(x, (kRail + kGround) / 2);
        sc::capacitor(p, top, mid);
        sc::coil(p, mid, bottom);
        break;
    }
    case Arm::ParallelLC: {
        const double upper = kRail + 300, lower = kGround - 300;
        const double c = capacitorBranch(s, index), l = coilBranch(s, index);
        sc::wire(p, {top, QPointF(x, upper)});
        sc::wire(p, {QPointF(x, lower), bottom});
        sc::wire(p, {QPointF(c, upper), QPointF(l, upper)});
        sc::wire(p, {QPointF(c, lower), QPointF(l, lower)});
        sc::capacitor(p, QPointF(c, upper), QPointF(c, lower));
        sc::coil(p, QPointF(l, upper), QPointF(l, lower));
        sc::dot(p, QPointF(x, upper));
        sc::dot(p, QPointF(x, lower));
        break;
    }
    }
    sc::dot(p, top);
    sc::dot(p, bottom);
}

int arms(const Section &s, Place place)
{
    return (s.form == Form::Pi) == (place == Place::Shunt) ? 2 : 1;
}

QList<Element> elementsOf(Arm arm)
{
    switch (arm) {
    case Arm::Capacitor: return {Element::Capacitor};
    case Arm::Coil: return {Element::Coil};
    default: return {Element::Capacitor, Element::Coil};
    }
}

} // namespace

void paint(QPainter &p, const Section &s)
{
    // The top line is drawn by the series arms (and the wires to them), the
    // common line whole.
    if (s.form == Form::Pi) {
        sc::wire(p, {QPointF(kIn, kRail), QPointF(piShunt(s, 0), kRail)});
        sc::wire(p, {QPointF(piShunt(s, 1), kRail), QPointF(outX(s), kRail)});
    }
    for (int i = 0; i < arms(s, Place::Series); ++i)
        seriesArm(p, s, i);
    for (int i = 0; i < arms(s, Place::Shunt); ++i)
        shuntArm(p, s, i);
    sc::wire(p, {QPointF(kIn, kGround), QPointF(outX(s), kGround)});
    sc::ground(p, QPointF((kIn + outX(s)) / 2, kGround));
    for (double x : {kIn, outX(s)}) {
        sc::terminal(p, QPointF(x, kRail));
        sc::terminal(p, QPointF(x, kGround));
    }
}

void paintLetters(QPainter &p, const Section &s)
{
    p.save();
    QFont f = p.font();
    f.setPixelSize(260);  // twips
    f.setBold(true);
    p.setFont(f);
    for (Place place : {Place::Series, Place::Shunt})
        for (int i = 0; i < arms(s, place); ++i)
            for (Element e : elementsOf(place == Place::Series ? s.series : s.shunt)) {
                const Legend l = legend(s, place, i, e);
                p.drawText(l.rect, int(l.alignment), e == Element::Coil ? QStringLiteral("L") : QStringLiteral("C"));
            }
    p.restore();
}

Legend legend(const Section &s, Place place, int index, Element e)
{
    if (place == Place::Series) {
        const Span span = seriesSpan(s, index);
        double centre = span.middle(), width = span.to - span.from - 400;
        if (s.series == Arm::SeriesLC) {
            const bool firstHalf = (e == Element::Capacitor) == capacitorFirst(s, index);
            centre = firstHalf ? (span.from + span.middle()) / 2 : (span.middle() + span.to) / 2;
            width = (span.to - span.from) / 2;
        }
        double top = kRail - 560;
        if (s.series == Arm::ParallelLC)
            top = e == Element::Capacitor ? kRail - kBridge - 520 : kRail + 130;
        return {QRect(int(centre - width / 2), int(top), int(width), kLegendHeight), Qt::AlignCenter};
    }
    const int side = legendSide(s, index);
    double x = shuntX(s, index), y = (kRail + kGround) / 2;
    int towards = side;
    if (s.shunt == Arm::SeriesLC) {
        y = e == Element::Capacitor ? (kRail + y) / 2 : (y + kGround) / 2;
    } else if (s.shunt == Arm::ParallelLC) {
        x = e == Element::Capacitor ? capacitorBranch(s, index) : coilBranch(s, index);
        towards = e == Element::Capacitor ? side : -side;
    }
    // Rightwards a fixed room, clear of the next arm; leftwards all the room
    // up to the picture's edge, where a value with its "x 2" is longest.
    if (towards > 0)
        return {QRect(int(x + 250), int(y - kLegendHeight / 2), 1500, kLegendHeight),
                Qt::AlignLeft | Qt::AlignVCenter};
    const double right = x - 250;
    return {QRect(0, int(y - kLegendHeight / 2), int(right), kLegendHeight), Qt::AlignRight | Qt::AlignVCenter};
}

Legend endLegend(bool output)
{
    // From a little outside the terminal, towards the middle.
    const int top = int(kGround) + 130, width = 2000, outside = 400;
    if (output)
        return {QRect(int(kOut) + outside - width, top, width, kLegendHeight), Qt::AlignRight | Qt::AlignVCenter};
    return {QRect(int(kIn) - outside, top, width, kLegendHeight), Qt::AlignLeft | Qt::AlignVCenter};
}

Legend endLegend(const Section &s, bool output)
{
    Legend l = endLegend(output);
    if (output)
        l.rect.translate(s.widening, 0);
    return l;
}

QLabel *place(Drawing *drawing, QLabel *label, const Legend &at)
{
    drawing->place(label, at.rect, at.alignment);
    return label;
}

} // namespace ladder

} // namespace zf
