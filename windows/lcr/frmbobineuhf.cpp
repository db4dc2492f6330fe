/*
 * Works out the inductance of a straight wire that runs parallel to a ground plane and is tied to
 * it at one end. The constructor sets out three millimetre inputs beside a picture drawn by
 * paintConductor, places two dimension labels on that picture and puts the inductance result below
 * the inputs. CALCOLA runs calculate, which reads and checks the diameter, length and distance. It
 * then gets nanohenries from coil::wireOverGroundInductance and repeats the length and distance on
 * the drawing.
 */
#include "windows/lcr/frmbobineuhf.h"

#include "windows/lcr/coilformulas.h"

#include "calc/checked.h"
#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/schematic.h"
#include "calc/style.h"
#include "calc/windowregistry.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace zf {

namespace {

// The drawing, in twips: the conductor from its free end to the end tied to
// the plane.
constexpr int kFree = 1000, kTied = 4800, kWire = 1200, kPlane = 2600;

void paintConductor(QPainter &p)
{
    // The caller's pen is kept so the terminal and the dot are drawn in it after the copper
    // stroke, and the thin hatch pen starts as a copy of it.
    const QPen ink = p.pen();
    QPen thin = ink;
    thin.setWidth(12);

    // the ground plane, hatched below
    p.fillRect(QRect(400, kPlane, 5200, 70), QColor(110, 110, 110));
    p.setPen(thin);
    // Strokes every 180 twips from 450 to 5490 give 29 hatch lines, each slanting 150 twips left
    // as it drops 190 below the plane.
    for (int x = 450; x < 5600; x += 180)
        p.drawLine(x, kPlane + 70, x - 150, kPlane + 260);

    const QColor copper = schematic::kCopper;
    p.setPen(QPen(copper, 90, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(kFree, kWire), QPointF(kTied, kWire), QPointF(kTied, kPlane)}));
    p.setPen(ink);
    schematic::terminal(p, QPointF(kFree, kWire));
    schematic::dot(p, QPointF(kTied, kPlane));

    // The dimensions in navy, as on the other coil drawings.
    p.setPen(QPen(Qt::darkBlue, 12));
    p.drawLine(kFree, kWire - 120, kFree, kWire - 500);
    p.drawLine(kTied, kWire - 120, kTied, kWire - 500);
    schematic::dimension(p, QPointF(kFree, kWire - 400), QPointF(kTied, kWire - 400));
    // The vertical dimension at x 2900 runs from just under the wire to just above the plane, the
    // gap that lbldistanza labels.
    schematic::dimension(p, QPointF(2900, kWire + 60), QPointF(2900, kPlane - 10));
}

} // namespace

frmbobineuhf::frmbobineuhf()
    : CalculatorWindow(Kind::OnDemand, tr("Bobine adatte per  uso in VHF - UHF"), {9000, 6300})
{
    Frame1 = frame("Frame1", tr("Inserimento dati"));
    QLabel *promptd = label({}, tr("Diametro del conduttore in mm."), {}, Frame1);
    txtdiametro = field("txtdiametro", {}, {}, Frame1);
    input(txtdiametro, promptd, Unit("mm"), {0, HUGE_VAL});
    QLabel *promptl = label({}, tr("Lunghezza del conduttore in mm."), {}, Frame1);
    txtlunghezza = field("txtlunghezza", {}, {}, Frame1);
    input(txtlunghezza, promptl, Unit("mm"), {0, HUGE_VAL});
    QLabel *prompth = label({}, tr("Distanza dal piano di terra in mm."), {}, Frame1);
    txtdistanza = field("txtdistanza", {}, {}, Frame1);
    input(txtdistanza, prompth, Unit("mm"), {0, HUGE_VAL});

    Drawing *drw = drawing("drwconduttore", {6000, 3000}, paintConductor);
    drw->setShows(tr("Conduttore della bobina"));
    lbllunghezza = label("lbllunghezza", tr("lung"), {}, drw);
    // The length legend spans the wire from its free end to its tied end and sits at y 380, above
    // the dimension line at y 800.
    drw->place(lbllunghezza, QRect(kFree, kWire - 820, kTied - kFree, 320));
    lbldistanza = label("lbldistanza", tr("distanza"), {}, drw);
    // Centred on y 1900, halfway between the wire at 1200 and the plane at 2600, just right of the
    // vertical dimension.
    drw->place(lbldistanza, QRect(3000, (kWire + kPlane) / 2 - 160, 1700, 320), Qt::AlignLeft | Qt::AlignVCenter);

    quantity(lbllunghezza, Unit("mm"));
    quantity(lbldistanza, Unit("mm"));
    lblinduttanza = result("lblinduttanza", Unit("nH"));
    QLabel *about = note({}, tr("A frequenza VHF -  UHF possono essere realizzati induttori costituiti da un "
                                            "conduttore parallelo al piano di terra al quale sono collegati tramite una  "
                                            "estremità"));
    ccmdcalcola = calculateCommand("ccmdcalcola", tr("CALCOLA"));
    cmdesci = button("cmdesci", tr("E S C I"));

    Frame1->setLayout(grid({{promptd, txtdiametro}, {promptl, txtlunghezza}, {prompth, txtdistanza}}));
    setBody(row({column({Frame1, lblinduttanza, about, nullptr}), drw}), {nullptr, {ccmdcalcola, cmdesci}});

    // The dimensions drawn belong to the inputs they came from.
    results({lblinduttanza}, {txtdiametro, txtlunghezza, txtdistanza});
    results({lbllunghezza, lbldistanza}, {txtdiametro, txtlunghezza, txtdistanza}, OnEdit::Restore);
    onClick(ccmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
}

void frmbobineuhf::calculate()
{
    const double d = read(txtdiametro), l = read(txtlunghezza);
    const Single h = read(txtdistanza);
    const double r = d / 2;
    // Only the length and diameter are passed to the presence check, with txtdiametro as the field
    // named.
    if (!dataPresent({l, d}, MissingRule::Zero, txtdiametro))
        return;
    // Two negative sizes pass the check; the distance has none: the plane must lie
    // below the conductor, no nearer to its axis than its surface.
    positive(d);
    positive(l);
    const double H = h.value();
    // H - r must not be negative: for d = 2 mm, r is 1 mm, so a distance of 0.8 mm fails and 1 mm
    // passes.
    nonNegative(H - r);
    const double nH = positive(coil::wireOverGroundInductance(l, r, H));

    put(lblinduttanza, nH, tr("Induttanza in nanoHenry : = ") + formatFixed(nH, 3));
    put(lbllunghezza, l, formatGeneral(l) + tr(" mm"));
    put(lbldistanza, h.value(), formatGeneral(h.value()) + tr(" mm"));
    // These two labels were made with label rather than result, so they get the result style here
    // once they show numbers.
    for (QLabel *l : {lbllunghezza, lbldistanza})
        style::applyResult(l);
}

} // namespace zf

ZF_REGISTER_WINDOW(frmbobineuhf)
