#include "windows/lcr/frminduttanzaspirale.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/schematic.h"
#include "calc/style.h"
#include "calc/windowregistry.h"
#include "windows/lcr/coilwindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace zf {

namespace {

const char *const kMedio = QT_TRANSLATE_NOOP("frminduttanzaspirale", "RAGGIO MEDIO");
const char *const kSpessore = QT_TRANSLATE_NOOP("frminduttanzaspirale", "SPESSORE");

// The drawing, in twips: the spiral seen from above, its radii and, below it,
// the mean radius and the depth of the winding.
constexpr double kX = 2300, kY = 2100, kInner = 550, kOuter = 1700, kTurns = 5.5;
constexpr double kMean = (kInner + kOuter) / 2;
// The spiral starts on the left and ends on the right half a turn later: on
// the left its outermost turn lies half a turn's growth inside kOuter, and
// the winding's depth is marked from there.
constexpr double kOuterLeft = kInner + (kOuter - kInner) * int(kTurns) / kTurns;
constexpr double kBelow = kY + kOuter;

void paintSpiral(QPainter &p)
{
    const QPen ink = p.pen();
    QPen thin = ink;
    thin.setWidth(12);
    QPen dashed = thin;
    dashed.setStyle(Qt::DashLine);

    QPolygonF spiral;
    const int steps = int(kTurns * 72);
    for (int i = 0; i <= steps; ++i) {
        const double turn = double(i) / steps;
        // from the inner end on the left to the outer end on the right
        const double radius = kInner + (kOuter - kInner) * turn, angle = M_PI * (1 + 2 * kTurns * turn);
        spiral << QPointF(kX + radius * std::cos(angle), kY - radius * std::sin(angle));
    }
    p.setPen(QPen(schematic::kCopper, 70, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(spiral);

    p.setPen(dashed);
    p.drawEllipse(QPointF(kX, kY), kMean, kMean);
    p.setPen(thin);
    schematic::dot(p, QPointF(kX, kY));
    schematic::dimension(p, QPointF(kX, kY), QPointF(kX + kOuter, kY));
    schematic::dimension(p, QPointF(kX, kY), QPointF(kX - kInner, kY));

    // the winding's depth and mean radius, carried below the spiral
    p.setPen(dashed);
    for (double x : {kX - kOuterLeft, kX - kInner})
        p.drawLine(QPointF(x, kY), QPointF(x, kBelow + 380));
    // broken where the depth's legend crosses it
    p.drawLine(QPointF(kX - kMean, kY), QPointF(kX - kMean, kBelow + 330));
    p.drawLine(QPointF(kX - kMean, kBelow + 720), QPointF(kX - kMean, kBelow + 1000));
    p.drawLine(QPointF(kX, kY), QPointF(kX, kBelow + 1000));
    p.setPen(thin);
    schematic::dimension(p, QPointF(kX - kOuterLeft, kBelow + 280), QPointF(kX - kInner, kBelow + 280));
    schematic::dimension(p, QPointF(kX - kMean, kBelow + 900), QPointF(kX, kBelow + 900));
}

} // namespace

frminduttanzaspirale::frminduttanzaspirale()
    : CalculatorWindow(Kind::OnDemand, tr("CALCOLO INDUTTANZA DI  UNA BOBINA A SPIRALE"), {10400, 6600})
{
    QLabel *promptn = label({}, tr("numero di spire"));
    txtnr = field("txtnr");
    input(txtnr, promptn, Unit(), {0, HUGE_VAL});
    QLabel *promptr = label({}, tr("raggio interno in millimetri (r)"));
    txtr1 = field("txtr1");
    input(txtr1, promptr, Unit("mm"), {0, HUGE_VAL});
    QLabel *promptR = label({}, tr("raggio esterno in millimetri (R)"));
    txtr2 = field("txtr2");
    input(txtr2, promptR, Unit("mm"), {0, HUGE_VAL});

    Drawing *drw = drawing("drwspirale", {6200, 5200}, paintSpiral);
    drw->setShows(tr("Bobina a spirale"));
    lblraggioesterno = label("lblraggioesterno", tr("raggio esterno"), {}, drw);
    drw->place(lblraggioesterno, QRect(int(kX + kOuter + 120), int(kY - 160), 1900, 320), Qt::AlignLeft | Qt::AlignVCenter);
    lblraggiointerno = label("lblraggiointerno", QStringLiteral("r"), {}, drw);
    drw->place(lblraggiointerno, QRect(int(kX - kInner), int(kY - 330), int(kInner), 300));
    lblmedio = label("lblmedio", tr(kMedio), {}, drw);
    drw->place(lblmedio, QRect(int(kX - kMean - 500), int(kBelow + 990), int(kMean + 1000), 320));
    lblspessore = label("lblspessore", tr(kSpessore), {}, drw);
    drw->place(lblspessore, QRect(int(kX - kOuterLeft - 300), int(kBelow + 370), int(kOuterLeft - kInner + 600), 320));

    for (QLabel *legend : {lblmedio, lblspessore, lblraggioesterno})
        quantity(legend, Unit("mm"));
    lblinduttanza = result("lblinduttanza", Unit("µH"));
    hide({lblinduttanza});
    QLabel *formula =
        note({}, tr("BOBINA A SPIRALE SENZA NUCLEO                                FORMULA  APPROSSIMATIVA"));
    QLabel *decimals = hint({}, tr("SEPARARE GLI EVENTUALI DECIMALI CON IL PUNTO"));
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdesci = button("cmdesci", tr("E X I T"));

    setBody(row({column({grid({{promptn, txtnr}, {promptr, txtr1}, {promptR, txtr2}}), hiddenResultRows({lblinduttanza}),
                         formula, nullptr}),
                 drw}),
            {decimals, {cmdcalcola, cmdesci}});

    // The legends of the winding go back with the result.
    results({lblinduttanza}, {txtnr, txtr1, txtr2}, OnEdit::Hide);
    results({lblmedio, lblspessore, lblraggioesterno}, {txtnr, txtr1, txtr2}, OnEdit::Restore);
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
}

void frminduttanzaspirale::calculate()
{
    const double N = read(txtnr), r = read(txtr1), R = read(txtr2);
    if (!dataPresent({R, r, N}, MissingRule::NonPositive, txtnr))
        return;
    if (r > R) {
        message(invalidDataMessage(tr("IL RAGGIO ESTERNO E' SEMPRE MAGGIORE")), txtr1);
        return;
    }
    // Two negative inputs pass the check, but no radius or turn count is negative.
    positive(N);
    positive(r);
    const double a = (R + r) / 2;  // mean radius, mm
    const double c = R - r;        // depth of the winding, mm
    const double L = roundedFixed((a * N) * (a * N) / (100 * (2.8 * c + 2 * a)));

    put(lblinduttanza, L, tr("l'induttanza è µhenry    ") + formatGeneral(L));
    show({lblinduttanza});
    const QString mm = tr(" mm");
    put(lblmedio, a, formatGeneral(a) + mm);
    put(lblspessore, c, formatGeneral(c) + mm);
    put(lblraggioesterno, R, formatGeneral(R) + mm);
    for (QLabel *l : {lblmedio, lblspessore, lblraggioesterno})
        style::applyResult(l);
}

} // namespace zf

ZF_REGISTER_WINDOW(frminduttanzaspirale)
