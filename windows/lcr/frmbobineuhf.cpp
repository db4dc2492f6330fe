#include "windows/lcr/frmbobineuhf.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/schematic.h"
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
    const QPen ink = p.pen();
    QPen thin = ink;
    thin.setWidth(12);

    // the ground plane, hatched below
    p.fillRect(QRect(400, kPlane, 5200, 70), QColor(110, 110, 110));
    p.setPen(thin);
    for (int x = 450; x < 5600; x += 180)
        p.drawLine(x, kPlane + 70, x - 150, kPlane + 260);

    const QColor copper = schematic::kCopper;
    p.setPen(QPen(copper, 90, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(kFree, kWire), QPointF(kTied, kWire), QPointF(kTied, kPlane)}));
    p.setPen(ink);
    schematic::terminal(p, QPointF(kFree, kWire));
    schematic::dot(p, QPointF(kTied, kPlane));

    p.setPen(thin);
    p.drawLine(kFree, kWire - 120, kFree, kWire - 500);
    p.drawLine(kTied, kWire - 120, kTied, kWire - 500);
    schematic::dimension(p, QPointF(kFree, kWire - 400), QPointF(kTied, kWire - 400));
    schematic::dimension(p, QPointF(2900, kWire + 60), QPointF(2900, kPlane - 10));
}

} // namespace

frmbobineuhf::frmbobineuhf()
    : CalculatorWindow(QStringLiteral("frmbobineuhf"), Kind::OnDemand, QStringLiteral("Bobine adatte per  uso in VHF - UHF"),
                       {9000, 6300})
{
    Frame1 = frame(QStringLiteral("Frame1"), QStringLiteral("Inserimento dati"));
    QLabel *promptd = label({}, QStringLiteral("Diametro del conduttore in mm."), {}, Frame1);
    txtdiametro = field(QStringLiteral("txtdiametro"), {}, {}, Frame1);
    QLabel *promptl = label({}, QStringLiteral("Lunghezza del conduttore in mm."), {}, Frame1);
    txtlunghezza = field(QStringLiteral("txtlunghezza"), {}, {}, Frame1);
    QLabel *prompth = label({}, QStringLiteral("Distanza dal piano di terra in mm."), {}, Frame1);
    txtdistanza = field(QStringLiteral("txtdistanza"), {}, {}, Frame1);

    Drawing *drw = drawing(QStringLiteral("drwconduttore"), {6000, 3000}, paintConductor);
    lbllunghezza = label(QStringLiteral("lbllunghezza"), QStringLiteral("lung"), {}, drw);
    drw->place(lbllunghezza, QRect(kFree, kWire - 820, kTied - kFree, 320));
    lbldistanza = label(QStringLiteral("lbldistanza"), QStringLiteral("distanza"), {}, drw);
    drw->place(lbldistanza, QRect(3000, (kWire + kPlane) / 2 - 160, 1700, 320), Qt::AlignLeft | Qt::AlignVCenter);

    lblinduttanza = label(QStringLiteral("lblinduttanza"));
    setColor(lblinduttanza, QColor(128, 0, 0));
    setBold(lblinduttanza);
    QLabel *hint = note(QStringLiteral("A frequenza VHF -  UHF possono essere realizzati induttori costituiti da un "
                                       "conduttore parallelo al piano di terra al quale sono collegati tramite una  "
                                       "estremità"));
    ccmdcalcola = button(QStringLiteral("ccmdcalcola"), QStringLiteral("CALCOLA"));
    cmdesci = button(QStringLiteral("cmdesci"), QStringLiteral("E S C I"));

    Frame1->setLayout(grid({{promptd, txtdiametro}, {promptl, txtlunghezza}, {prompth, txtdistanza}}));
    setBody(column({row({Frame1, hint}), drw, lblinduttanza, row({nullptr, ccmdcalcola, cmdesci})}));

    onClick(ccmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
    // The legends keep the last dimensions drawn.
    clearOnEdit({txtdiametro, txtlunghezza, txtdistanza}, {lblinduttanza});
}

void frmbobineuhf::calculate()
{
    const double d = read(txtdiametro), l = read(txtlunghezza);
    const float h = toSingle(read(txtdistanza));
    const double r = d / 2;
    if (!dataPresent({l, d}, MissingRule::Zero, txtdiametro))
        return;
    // Two negative sizes pass the check; the distance has none: the plane must lie
    // below the conductor, or the logarithm has no value.
    positive(d);
    positive(l);
    positive(h);
    const double H = h;
    const double nH = nonNegative(
        0.4605 * l * std::log10(2 * H / r) * (l + std::sqrt(l * l + r * r)) / (l + std::sqrt(l * l + 4 * H * H))
        + 0.0002 * (std::sqrt(4 * H * H + l * l) - std::sqrt(r * r + l * l) + l / 4 - 2 * H + r));

    put(lblinduttanza, QStringLiteral("Induttanza in nanoHenry : = ") + formatFixed(nH, 3));
    put(lbllunghezza, formatGeneral(l) + QStringLiteral(" mm"));
    put(lbldistanza, formatGeneral(h) + QStringLiteral(" mm"));
}

} // namespace zf

ZF_REGISTER_WINDOW_AS(zf::frmbobineuhf, "frmbobineuhf")
