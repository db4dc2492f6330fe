/*
 * Shows the choke balun as reference: two notes on braid current, a table of cable lengths and
 * turns per band for RG 58 and RG 213, a broadband line and a drawing. Nothing is computed. The
 * drawing's coil is a helix seen at a slant. Its far half-turns are painted before the cables and
 * its near ones after, so the coil wraps around the cable ends.
 */
#include "windows/lines/frmbalunchoke.h"

#include "calc/drawing.h"
#include "calc/grouping.h"
#include "calc/layout.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include <cmath>

namespace zf {

namespace {

namespace sc = schematic;

// Each row holds a band, then length and turns for RG 58, then length and turns for RG 213, in the
// order of the headings; the decimal commas pass through inRegionalFormat when the cells are
// built.
const char *const kTable[5][5] = {
    {"80", "6", "6-8", "6,7", "8"},    {"40", "4,5", "6", "6,7", "10"}, {"20", "2,7", "8", "3", "4"},
    {"15", "1,8", "8", "2,7", "6-8"}, {"10", "1,2", "6-8", "1,8", "6-8"},
};

// The dipole along the top, its downlead wound just below the feed point into
// a coil whose axis runs down the cable.
const QSize kDrawing(5600, 4300);
// Each turn descends kPitch twips about an axis at kFeed, and kRadiusX and kRadiusY flatten a turn
// into the ellipse it shows when seen at a slant.
constexpr double kDipole = 500, kFeed = 2800, kCoilTop = 1400, kPitch = 190, kRadiusX = 650, kRadiusY = 170;
constexpr int kTurns = 7;
constexpr double kCable = 110;

// A point of the coil, `t` radians along it from its start at the back.
QPointF coilPoint(double t)
{
    // At t = 0 the point is at (3450, 1400); at t = 14π, after seven turns, it is at (3450, 2730),
    // where the downlead leaves.
    return {kFeed + kRadiusX * std::cos(t), kCoilTop + kPitch * t / (2 * M_PI) + kRadiusY * std::sin(t)};
}

// Half a turn of the coil from `t`, the near half (sin t > 0) drawn dark, the far one lighter.
void paintHalfTurn(QPainter &p, double t)
{
    QPolygonF half;
    for (int i = 0; i <= 24; ++i)
        half << coilPoint(t + M_PI * i / 24);
    // The half's midpoint decides its side: from t = 0 the midpoint is at π/2, where sin is 1, so
    // near; from t = π it is at 3π/2, so far.
    const bool near = std::sin(t + M_PI / 2) > 0;
    const QColor outline = p.pen().color();
    p.save();
    // Each half is stroked twice, first with a wider pen in the current colour and then with the
    // grey cable over it, leaving an outline on both edges; round caps hide the seams between
    // halves.
    p.setPen(QPen(outline, kCable + 30, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(half);
    p.setPen(QPen(near ? QColor(60, 60, 60) : QColor(140, 140, 140), kCable, Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.drawPolyline(half);
    p.restore();
}

void paintChoke(QPainter &p)
{
    p.setPen(QPen(Qt::black, 15));
    sc::insulatorEnd(p, {500, kDipole}, {100, kDipole});
    sc::insulatorEnd(p, {5100, kDipole}, {5500, kDipole});
    sc::antennaConductor(p, {500, kDipole}, {kFeed - 150, kDipole});
    sc::antennaConductor(p, {kFeed + 150, kDipole}, {5100, kDipole});
    const QPointF feed = sc::dipoleFeedPoint(p, {kFeed - 150, kDipole}, {kFeed + 150, kDipole});

    // The cable comes down from the feed point, its inner conductor and braid
    // joined to the two arms, is wound, and leaves the coil downwards.
    const double end = 2 * M_PI * kTurns;
    const QPointF last = coilPoint(end);
    // Far halves start at odd multiples of π and lie under the cables drawn next; near halves,
    // from even multiples, are drawn over them afterwards.
    for (double t = M_PI; t < end; t += 2 * M_PI)
        paintHalfTurn(p, t);  // the far halves first
    const QPointF top = feed + QPointF(0, 250);
    // The feed cable bends down to the coil's start at t = 0; tips.first is where the wire to the
    // left arm begins.
    const auto tips = sc::coaxLineCable(p, {top, {kFeed, 1000}, coilPoint(0)}, kCable, 150, sc::CoaxLineEnds::Start);
    sc::coaxLineCable(p, {last, {last.x(), kDrawing.height() + 200.0}}, kCable, 0, sc::CoaxLineEnds::Neither);
    for (double t = 0; t < end; t += 2 * M_PI)
        paintHalfTurn(p, t);
    const double braid = top.y() + 80, strap = kFeed + 330;
    sc::wire(p, {tips.first, {kFeed - 150, tips.first.y()}, {kFeed - 150, kDipole}});
    // The braid strap leaves the cable's edge, half the cable's width plus 10 twips from its axis,
    // and runs across and up to the right arm, where a dot marks the joint.
    sc::wire(p, {{kFeed + kCable / 2 + 10, braid}, {strap, braid}, {strap, kDipole}});
    sc::dot(p, {strap, kDipole});
}

} // namespace

frmbalunchoke::frmbalunchoke() : CalculatorWindow(Kind::Reference, tr("BALUN  CHOKE"), {10000, 6500})
{
    QLabel *Label1 = note("Label1", tr(
        "Quando un'antenna bilanciata, come il dipolo, viene alimentata con un cavo coassiale, lo sbilanciamento fa "
        "scorrere una corrente sulla superficie esterna della calza: il cavo diventa parte dell'antenna, irradia e "
        "può essere causa di TVI."));
    QLabel *Label2 = note("Label2", tr(
        "Il rimedio più semplice è avvolgere, nel punto di alimentazione dell'antenna, alcune spire serrate dello "
        "stesso cavo coassiale di discesa; il rimedio è meno efficace sulle bande basse. Si riportano i dati "
        "consigliati dall'ARRL."));

    QGridLayout *cells = ruledTable("tabella");
    QWidget *tabella = cells->parentWidget();
    // The heading's words stand over their columns.
    const QStringList headings = {tr("BANDA"), tr("RG 58   mt."), tr("spire"),
                                  tr("RG 213   mt."), tr("spire")};
    // Cell ids are lbltabella(n), with n counting in fill order: 0–4 for the headings, 5–29 for
    // the data by row.
    int number = 0;
    auto addCell = [&](const QString &text, int r, int c) {
        QLabel *cell = label(Id(QStringLiteral("lbltabella(%1)").arg(number++)), text, {}, tabella);
        cell->setAutoFillBackground(true);
        QPalette p = cell->palette();
        // Auto-filled backgrounds give the heading row the button colour and the data rows the
        // base colour.
        p.setColor(QPalette::Window, r == 0 ? p.color(QPalette::Button) : p.color(QPalette::Base));
        cell->setPalette(p);
        cell->setAlignment(Qt::AlignCenter);
        cell->setContentsMargins(12, 4, 12, 4);
        if (r == 0)
            setBold(cell);
        cells->addWidget(cell, r, c);
    };
    for (int c = 0; c < 5; ++c)
        addCell(headings[c], 0, c);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            addCell(inRegionalFormat(QString::fromLatin1(kTable[r][c])), r + 1, c);
    for (int c = 0; c < 5; ++c)
        cells->setColumnStretch(c, 1);

    QLabel *Label3 = label("Label3", tr("PER UN LARGA BANDA DA 80 A 10 MT CIRCA  7 SPIRE CON 3 MT"));
    setBold(Label3);

    Drawing *Picture1 = drawing("Picture1", kDrawing, paintChoke);
    Picture1->setShows(tr("Balun choke"));
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    Picture1->place(label({}, tr("D I P O L O"), {}, Picture1), QRect(1700, 80, 2200, 300));
    // Right of the coil, at its middle height: 1400 + 190 × 7 / 2 − 150 = 1915 centres the
    // 300-twip box at 2065.
    Picture1->place(label({}, tr("7 SPIRE CON 3 MT"), {}, Picture1),
                    QRect(int(kFeed + kRadiusX) + 250, int(kCoilTop + kPitch * kTurns / 2) - 150, 1900, 300), left);
    Picture1->place(label({}, tr("CAVO DISCESA"), {}, Picture1),
                    QRect(int(kFeed + kRadiusX) + 250, kDrawing.height() - 600, 1900, 300), left);

    QPushButton *cmdesci = button("cmdesci", tr("C H I U D I"));
    exitButton(cmdesci);
    setBody(row({column({Label1, Label2, row({nullptr, tabella, nullptr}), Label3, nullptr}), Picture1}),
            {nullptr, {cmdesci}});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmbalunchoke)
