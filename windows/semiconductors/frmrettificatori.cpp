#include "windows/semiconductors/frmrettificatori.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/legends.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace zf {

namespace {

using namespace schematic;

const QSize kSheet(14400, 8600);

// The mains transformer of every circuit: primary from the left terminals,
// secondary between `top` and `bottom` at x.
void transformer(QPainter &p, double x, double top, double bottom)
{
    const double primary = x - 700;
    terminal(p, {primary - 500, top});
    terminal(p, {primary - 500, bottom});
    wire(p, {{primary - 500, top}, {primary, top}});
    wire(p, {{primary - 500, bottom}, {primary, bottom}});
    coil(p, {primary, top}, {primary, bottom}, 6);
    ironCore(p, {x - 400, top + 100}, {x - 400, bottom - 100});
    coil(p, {x, top}, {x, bottom}, 6);
}

// A load: the reservoir capacitor and the resistor across the output.
void load(QPainter &p, double x, double plus, double minus)
{
    electrolytic(p, {x, plus}, {x, minus});
    resistor(p, {x + 900, plus}, {x + 900, minus});
    wire(p, {{x, plus}, {x + 1500, plus}});
    wire(p, {{x, minus}, {x + 1500, minus}});
    dot(p, {x, plus});
    dot(p, {x, minus});
    dot(p, {x + 900, plus});
    dot(p, {x + 900, minus});
    terminal(p, {x + 1500, plus});
    terminal(p, {x + 1500, minus});
    text(p, {x + 1650, plus + 80}, QStringLiteral("+"), 220);
    text(p, {x + 1650, minus + 80}, QStringLiteral("-"), 220);
}

// A wire along y from x1 to x2 that hops over a wire crossing it at `over`
// without joining it.
void wireOver(QPainter &p, double y, double x1, double x2, double over)
{
    const double r = 110;
    QPainterPath path(QPointF(x1, y));
    path.lineTo(over - r, y);
    path.arcTo(QRectF(over - r, y - r, 2 * r, 2 * r), 180, -180);
    path.lineTo(x2, y);
    p.drawPath(path);
}

void halfWave(QPainter &p, QPointF o)
{
    const double x = o.x() + 2000, top = o.y(), bottom = o.y() + 2400;
    transformer(p, x, top, bottom);
    diode(p, {x, top}, {x + 1600, top});
    wire(p, {{x, bottom}, {x + 2200, bottom}});
    wire(p, {{x + 1600, top}, {x + 2200, top}});
    load(p, x + 2200, top, bottom);
}

// Each half of the secondary feeds the load through its diode; the centre
// tap is the negative side.
void centreTap(QPainter &p, QPointF o)
{
    const double x = o.x() + 2000, top = o.y(), bottom = o.y() + 2400, mid = (top + bottom) / 2;
    const double low = bottom + 500, join = x + 1600;
    transformer(p, x, top, bottom);
    diode(p, {x, top}, {join, top});
    wire(p, {{x, bottom}, {x, low}, {x + 400, low}});
    diode(p, {x + 400, low}, {join, low});
    wire(p, {{join, low}, {join, top}});
    dot(p, {join, top});
    wire(p, {{join, top}, {x + 2200, top}});
    dot(p, {x, mid});
    wire(p, {{x, mid}, {x + 1000, mid}, {x + 1000, bottom}});
    wireOver(p, bottom, x + 1000, x + 2200, join);
    load(p, x + 2200, top, bottom);
}

// The four diodes in a diamond: the secondary on the left and right corners,
// + from the top corner, - from the bottom one.
void bridge(QPainter &p, QPointF o)
{
    const double x = o.x() + 2000, top = o.y(), bottom = o.y() + 2400, mid = (top + bottom) / 2;
    const double cx = x + 1700, half = 600, side = x + 2800, low = bottom + 450, out = x + 3300;
    transformer(p, x, top, bottom);
    const QPointF l(cx - half, mid), t(cx, mid - half), r(cx + half, mid), b(cx, mid + half);
    wire(p, {{x, top}, {x + 600, top}, {x + 600, mid}, l});
    wire(p, {{x, bottom}, {x, low}, {side, low}, {side, mid}, r});
    diode(p, l, t);
    diode(p, r, t);
    diode(p, b, l);
    diode(p, b, r);
    for (QPointF c : {l, t, r, b})
        dot(p, c);
    wire(p, {t, {cx, top}, {out, top}});
    wire(p, {b, {cx, bottom}});
    wireOver(p, bottom, cx, out, side);
    load(p, out, top, bottom);
}

// The full-wave doubler: on one half-wave the upper capacitor charges through
// the upper diode, on the other the lower one through the lower diode; the
// two in series give twice the secondary's peak.
void doubler(QPainter &p, QPointF o)
{
    const double x = o.x() + 2000, top = o.y(), bottom = o.y() + 2400, mid = (top + bottom) / 2;
    const double node = x + 600, caps = x + 1800, out = x + 3200;
    transformer(p, x, top, mid);
    wire(p, {{x, top}, {node, top}});
    dot(p, {node, top});
    diode(p, {node, top}, {caps, top});
    wire(p, {{node, top}, {node, bottom}});
    diode(p, {caps, bottom}, {node, bottom});
    wireOver(p, mid, x, caps, node);
    electrolytic(p, {caps, top}, {caps, mid});
    electrolytic(p, {caps, mid}, {caps, bottom});
    dot(p, {caps, mid});
    resistor(p, {x + 2600, top}, {x + 2600, bottom});
    wire(p, {{caps, top}, {out, top}});
    wire(p, {{caps, bottom}, {out, bottom}});
    for (double at : {caps, x + 2600}) {
        dot(p, {at, top});
        dot(p, {at, bottom});
    }
    terminal(p, {out, top});
    terminal(p, {out, bottom});
    text(p, {out + 150, top + 80}, QStringLiteral("+"), 220);
    text(p, {out + 150, bottom + 80}, QStringLiteral("-"), 220);
}

const QPointF kHalfWave(300, 900), kCentreTap(7500, 900), kBridge(300, 5200), kDoubler(7500, 5200);

void paintSheet(QPainter &p)
{
    halfWave(p, kHalfWave);
    centreTap(p, kCentreTap);
    bridge(p, kBridge);
    doubler(p, kDoubler);
}

} // namespace

frmrettificatori::frmrettificatori()
    : CalculatorWindow(Kind::Reference,
                       tr("POSSIBILI ESEMPI DI CIRCUITI RETTIFICATORI  PER CORRENTE ALTERNATA"),
                       {15555, 11145})
{
    Drawing *Picture1 = drawing("Picture1", kSheet, paintSheet);
    Picture1->setShows(tr("Circuiti raddrizzatori"));
    const Legends title(this, Picture1, &frmrettificatori::label);
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    // Each title starts above its circuit's primary terminals.
    auto above = [](QPointF circuit) { return QRectF(circuit.x() + 700, circuit.y() - 700, 6200, 340); };
    for (QLabel *name : {title("lbltitolo1", tr("RADDRIZZATORE A UNA SEMIONDA"), above(kHalfWave), left),
                         title("lbltitolo2", tr("DOPPIA SEMIONDA CON PRESA CENTRALE"), above(kCentreTap), left),
                         title("lbltitolo3", tr("PONTE DI DIODI (DOPPIA SEMIONDA)"), above(kBridge), left),
                         title("lbltitolo4", tr("DUPLICATORE DI TENSIONE"), above(kDoubler), left)})
        setBold(name);
    cmdchiudi = button("cmdchiudi", tr("C H I U D I"));
    setBody(column({Picture1, nullptr}), {nullptr, {cmdchiudi}});
    exitButton(cmdchiudi);
}

} // namespace zf

ZF_REGISTER_WINDOW(frmrettificatori)
