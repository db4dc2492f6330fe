#include "windows/semiconductors/frmrettificatori.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"

#include <QPainter>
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

void halfWave(QPainter &p, QPointF o)
{
    const double x = o.x() + 2000, top = o.y(), bottom = o.y() + 2400;
    transformer(p, x, top, bottom);
    diode(p, {x, top}, {x + 1600, top});
    wire(p, {{x, bottom}, {x + 2200, bottom}});
    wire(p, {{x + 1600, top}, {x + 2200, top}});
    load(p, x + 2200, top, bottom);
}

void centreTap(QPainter &p, QPointF o)
{
    const double x = o.x() + 2000, top = o.y(), bottom = o.y() + 2400, mid = (top + bottom) / 2;
    transformer(p, x, top, bottom);
    diode(p, {x, top}, {x + 1600, top});
    wire(p, {{x, bottom}, {x + 400, bottom}, {x + 400, bottom + 500}});
    diode(p, {x + 400, bottom + 500}, {x + 1600, bottom + 500});
    wire(p, {{x + 1600, bottom + 500}, {x + 1600, top}});
    dot(p, {x + 1600, top});
    wire(p, {{x + 1600, top}, {x + 2200, top}});
    dot(p, {x, mid});
    wire(p, {{x, mid}, {x + 1000, mid}, {x + 1000, bottom}, {x + 2200, bottom}});
    load(p, x + 2200, top, bottom);
}

void bridge(QPainter &p, QPointF o)
{
    const double x = o.x() + 2000, top = o.y(), bottom = o.y() + 2400, mid = (top + bottom) / 2;
    transformer(p, x, top, bottom);
    // The diamond: left and right corners take the AC, top gives +, bottom -.
    const QPointF l(x + 800, mid), t(x + 1600, mid - 800), r(x + 2400, mid), b(x + 1600, mid + 800);
    wire(p, {{x, top}, {x + 400, top}, {x + 400, mid}, l});
    wire(p, {{x, bottom}, {x + 400, bottom}, {x + 400, bottom + 300}, {x + 2800, bottom + 300}, {x + 2800, mid}, r});
    diode(p, l, t);
    diode(p, r, t);
    diode(p, b, l);
    diode(p, b, r);
    for (QPointF c : {l, t, r, b})
        dot(p, c);
    wire(p, {t, {x + 1600, top - 300}, {x + 3300, top - 300}, {x + 3300, top}});
    wire(p, {b, {x + 1600, bottom + 600}, {x + 3300, bottom + 600}, {x + 3300, bottom}});
    load(p, x + 3300, top, bottom);
}

void doubler(QPainter &p, QPointF o)
{
    const double x = o.x() + 2000, top = o.y(), bottom = o.y() + 2400, mid = (top + bottom) / 2;
    transformer(p, x, top, bottom);
    // Each half-wave charges one capacitor; the two in series give twice the peak.
    diode(p, {x, top}, {x + 1600, top});
    wire(p, {{x, bottom}, {x + 300, bottom}});
    diode(p, {x + 1600, bottom}, {x + 300, bottom});
    electrolytic(p, {x + 1600, top}, {x + 1600, mid});
    electrolytic(p, {x + 1600, mid}, {x + 1600, bottom});
    wire(p, {{x, mid}, {x + 1600, mid}});
    dot(p, {x + 1600, mid});
    dot(p, {x, mid});
    resistor(p, {x + 2600, top}, {x + 2600, bottom});
    wire(p, {{x + 1600, top}, {x + 3200, top}});
    wire(p, {{x + 1600, bottom}, {x + 3200, bottom}});
    dot(p, {x + 2600, top});
    dot(p, {x + 2600, bottom});
    terminal(p, {x + 3200, top});
    terminal(p, {x + 3200, bottom});
    text(p, {x + 3350, top + 80}, QStringLiteral("+"), 220);
    text(p, {x + 3350, bottom + 80}, QStringLiteral("-"), 220);
}

void paintSheet(QPainter &p)
{
    halfWave(p, {300, 700});
    centreTap(p, {7500, 700});
    bridge(p, {300, 5200});
    doubler(p, {7500, 5200});
}

} // namespace

frmrettificatori::frmrettificatori()
    : CalculatorWindow(Kind::Reference,
                       QStringLiteral("POSSIBILI ESEMPI DI CIRCUITI RETTIFICATORI  PER CORRENTE ALTERNATA"),
                       {15555, 11145})
{
    Drawing *Picture1 = drawing("Picture1", kSheet, paintSheet);
    cmdchiudi = button("cmdchiudi", QStringLiteral("C H I U D I"));
    setBody(column({Picture1, nullptr}), {nullptr, {cmdchiudi}});
    exitButton(cmdchiudi);
}

} // namespace zf

ZF_REGISTER_WINDOW(frmrettificatori)
