/*
 * Computes the inductance each of a dipole's two loading coils needs, given the total length
 * available, the coils' distance from the centre, the wire's diameter and the frequency. The
 * constructor builds the inputs, a mirrored drawing painted by paintDipole with letter legends
 * placed from its coordinates, and a hidden result line. A button opens the coil-building window
 * alongside. calculate rejects a radiator as long as half a wave or a coil outside its arm,
 * converts to feet and inches, evaluates the formula and shows the rounded inductance.
 */
#include "windows/antennas/frmtrappolata.h"

#include "calc/checked.h"
#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/legends.h"
#include "calc/numbers.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace zf {

namespace {

// The whole dipole, in twips: the feed at the centre, a coil on each arm.
const QSize kPicture(7400, 2500);
// Horizontal positions are distances from kCentre, applied on both sides of the feed.
const double kWireY = 700, kCentre = 3700, kCoilIn = 1450, kCoilOut = 2090, kArmEnd = 3250;
const double kDistanceY = 1250, kTotalY = 2050;

void paintDipole(QPainter &p)
{
    namespace s = schematic;
    for (double side : {-1.0, 1.0}) {
        // side puts each distance to the left of the centre for the first arm and to the right for
        // the second.
        auto at = [&](double fromCentre) { return QPointF(kCentre + side * fromCentre, kWireY); };
        s::antennaConductor(p, at(110), at(kCoilIn));
        s::coil(p, at(kCoilIn), at(kCoilOut), 4);
        s::antennaConductor(p, at(kCoilOut), at(kArmEnd));
        s::insulatorEnd(p, at(kArmEnd), at(kArmEnd + 300));
    }
    s::coax(p, s::dipoleFeedPoint(p, {kCentre - 110, kWireY}, {kCentre + 110, kWireY}), {kCentre, kWireY + 1000});
    p.save();
    p.setPen(QPen(Qt::darkBlue, 15));
    // Here coilMiddle is an absolute x, the middle of the right coil. A is dimensioned from the
    // centre to it, and B across both arm ends.
    const double coilMiddle = kCentre + (kCoilIn + kCoilOut) / 2, left = kCentre - kArmEnd, right = kCentre + kArmEnd;
    s::dimension(p, {kCentre, kDistanceY}, {coilMiddle, kDistanceY});
    s::dimension(p, {left, kTotalY}, {right, kTotalY});
    p.setPen(QPen(Qt::darkBlue, 10, Qt::DotLine));
    for (double x : {kCentre, coilMiddle})
        p.drawLine(QPointF(x, kWireY + 200), QPointF(x, kDistanceY + 80));
    for (double x : {left, right})
        p.drawLine(QPointF(x, kWireY + 100), QPointF(x, kTotalY + 80));
    p.restore();
}

} // namespace

frmtrappolata::frmtrappolata()
    : CalculatorWindow(Kind::OnDemand, tr("ANTENNE ACCORCIATE - VALORE DELL' INDUTTANZA IN RAPPORTO ALLE DIMENSIONI"),
                       {8000, 6000})
{
    QLabel *lbllunghezza = label("lbllunghezza", tr("LUNGHEZZA TOTALE A DISPOSIZIONE in mt. (B)"));
    txtlunghezza = field("txtlunghezza");
    input(txtlunghezza, lbllunghezza, Unit("m"), {0, HUGE_VAL});
    QLabel *lbldistanza = label("lbldistanza", tr("DISTANZA DELLA BOBINA DAL CENTRO in mt. (A)"));
    txtdistanza = field("txtdistanza");
    input(txtdistanza, lbldistanza, Unit("m"), {0, HUGE_VAL});
    QLabel *lbldiametro = label("lbldiametro", tr("DIAMETRO DEL CONDUTTORE in mm. (d)"));
    txtdiametro = field("txtdiametro");
    input(txtdiametro, lbldiametro, Unit("mm"), {0, HUGE_VAL});
    QLabel *lblfrequenza = label("lblfrequenza", tr("FREQUENZA in MHz"));
    txtfrequenza = field("txtfrequenza");
    input(txtfrequenza, lblfrequenza, Unit("MHz"), {0, HUGE_VAL});

    Drawing *drwdipolo = drawing("drwdipolo", kPicture, paintDipole);
    drwdipolo->setShows(tr("Dipolo accorciato"));
    // Unlike in paintDipole, coilMiddle here is a distance from the centre, so each legend adds or
    // subtracts it from kCentre.
    const double coilMiddle = (kCoilIn + kCoilOut) / 2;
    const Legends legend(this, drwdipolo, &frmtrappolata::label);
    legend("Label1", tr("L"), {kCentre + coilMiddle - 200, kWireY - 520, 400, 260});
    legend("Label2", tr("L"), {kCentre - coilMiddle - 200, kWireY - 520, 400, 260});
    legend("Label3", tr("  B"), {kCentre - 500, kTotalY + 40, 800, 260});
    legend("Label4", tr("  A"), {kCentre + coilMiddle / 2 - 450, kDistanceY + 40, 800, 260});
    legend("Label5", tr("= d"), {kCentre + kCoilOut + 300, kWireY - 400, 700, 260}, Qt::AlignLeft | Qt::AlignVCenter);
    legend("Label6", tr("discesa coax"), {kCentre - 1500, kWireY + 600, 1350, 260},
           Qt::AlignRight | Qt::AlignVCenter);

    lblinduttanza = result("lblinduttanza", Unit("µH"));
    reserve(lblinduttanza, {tr("L'INDUTTANZA DELLA BOBINA E' micro HENRY : 9999,999")});
    QLabel *Label7 = hint("Label7", tr("separare i decimali con il punto del tastierino numerico"));
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdchiamabobine = button("cmdchiamabobine", tr("COSTRUZIONE BOBINE"));
    cmdesci = button("cmdesci", tr("E S C I"));

    // The fields beside their prompts, not pushed to the drawing's right edge.
    setBody(column({row({grid({{lbllunghezza, txtlunghezza},
                               {lbldistanza, txtdistanza},
                               {lbldiametro, txtdiametro},
                               {lblfrequenza, txtfrequenza}}),
                         nullptr}),
                    drwdipolo, lblinduttanza, nullptr}),
            {Label7, {cmdcalcola, cmdchiamabobine, cmdesci}});
    hide({lblinduttanza});

    // Hidden until a calculation shows it, as in a fresh window.
    results({lblinduttanza}, {txtlunghezza, txtdistanza, txtdiametro, txtfrequenza}, OnEdit::Hide);
    onClick(cmdcalcola, [this] { calculate(); });
    // The coil-building window opens without blocking this one.
    onClick(cmdchiamabobine, [this] { openCompanion(QStringLiteral("frmbobine"), OpenMode::Modeless); });
    exitButton(cmdesci);
}

void frmtrappolata::calculate()
{
    const double A = read(txtdistanza), B = read(txtlunghezza), d = read(txtdiametro), f = read(txtfrequenza);
    if (!dataPresent({f, d, B, A}, MissingRule::NonPositive, txtlunghezza))
        return;
    // At 14 MHz the limit is 142 / 14 = 10.14 m; any total length from there on is refused.
    if (B >= 142 / f) {
        message(noticeMessage(tr("RADIATORE PIU' LUNGO DI 1/2 LAMBDA")), txtlunghezza);
        return;
    }
    // A coil must sit inside its arm: with B = 6 m, A must stay below 3 m.
    if (A >= B / 2) {
        message(noticeMessage(tr("DISTANZA ECCESSIVA")), txtdistanza);
        return;
    }
    // Two negative inputs pass the checks, but no length or diameter is negative.
    for (double x : {A, B, d, f})
        positive(x);
    // Metres become feet and millimetres become inches for the formula.
    const double a = A / 0.3048, b = B / 0.3048, D = d / 25.4;
    const double beyond = b / 2 - a;  // the wire beyond the coil, feet
    const double quarter = 234 / f - a;
    // The two checks keep both logarithms and divisors positive. A < B/2 makes beyond positive,
    // and A < B/2 < 71 / f metres puts a below about 232.9 / f feet, under 234 / f, so quarter is
    // positive too.
    const double bracket = ((1 - a * f / 234) * (1 - a * f / 234) - 1) * (std::log(24 * quarter / D) - 1) / quarter
                           - ((f * beyond / 234) * (f * beyond / 234) - 1) * (std::log(24 * beyond / D) - 1) / beyond;
    // A conductor too thick for its length gives no coil at all.
    const Single inductance = positive(1e6 / (68 * 3.14 * 3.14 * f * f) * bracket);
    // The shown figure is the inductance formatted with thousands separators and at most two
    // decimals, then read back; the result keeps the unrounded value.
    const Single shown = readBack(formatPatternDigits(inductance, QStringLiteral("#,##0.##")));
    put(lblinduttanza, inductance.value(),
        tr("L'INDUTTANZA DELLA BOBINA E' micro HENRY : ") + formatGeneral(shown.value()));
    show({lblinduttanza});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmtrappolata)
