#include "windows/antennas/frmlungharmonica.h"
#include "windows/antennas/wiredipole.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace zf {

namespace {

// A wire of n half waves, in twips, fed a quarter wave from its left end, with
// the current along it. Up to kMostShown half waves are drawn as they are;
// more are drawn as kMostShown with a break in the middle of the wire, where
// the rest would be.
constexpr double kLeft = 800, kRight = 6000, kWire = 1050, kGround = 2150, kLoop = 380;
constexpr double kDesignHalfWaves = 3, kMostShown = 6;

// The half waves in the field: the design's three while it holds no usable
// number, a wire shorter than a half wave drawn as one.
double shownHalfWaves(const QString &typed)
{
    double n = 0;
    try {
        n = parseLeadingNumber(typed);
    } catch (const ArithmeticFault &) {
        return kDesignHalfWaves;
    }
    if (!(n > 0))
        return kDesignHalfWaves;
    return std::max(n, 1.0);
}

void paintHarmonic(QPainter &p, double typedHalfWaves)
{
    namespace s = schematic;
    const bool broken = typedHalfWaves > kMostShown;
    const double halfWaves = broken ? kMostShown : typedHalfWaves;
    const double halfWave = (kRight - kLeft) / halfWaves, feedX = kLeft + halfWave / 2;
    wiredipole::paintGround(p, kGround, 6800);
    p.save();
    // The current: a loop on every half wave, greatest a quarter wave from each end.
    QPainterPath current(QPointF(kLeft, kWire));
    for (double x = kLeft; x <= kRight; x += 20)
        current.lineTo(x, kWire - kLoop * std::fabs(std::sin(M_PI * (x - kLeft) / halfWave)));
    p.setPen(QPen(QColor(0, 90, 200), 15, Qt::DashLine));
    p.drawPath(current);
    p.restore();
    const QPointF feed = wiredipole::paintWire(p, {kLeft, kWire}, {kRight, kWire}, feedX, kGround);
    if (broken) {
        // Two slanted strokes across the wire at a current node: half waves left out.
        const double node = kLeft + std::floor(halfWaves / 2) * halfWave;
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(node - 60, kWire - 120, 120, 240));
        p.setPen(QPen(Qt::black, 15));
        for (double dx : {-60.0, 60.0})
            p.drawLine(QPointF(node + dx - 50, kWire + 130), QPointF(node + dx + 50, kWire - 130));
        p.restore();
    }
    wiredipole::paintLength(p, kLeft, kRight, kWire - kLoop - 250, kWire - 80, kWire - 80);
    wiredipole::paintLength(p, kLeft, feedX - 110, kWire + 330, kWire + 80, kWire + 80);
    // Under its dimension while that is long enough, otherwise beside the line, clear of it.
    const double textX = feedX - kLeft >= 800 ? kLeft - 300 : feedX + 150;
    s::text(p, {textX, kWire + 620}, QCoreApplication::translate("frmlungharmonica", "1/4 lambda"), 170);
    s::coax(p, feed, {feedX, kGround - 250});
    s::terminal(p, {feedX, kGround - 200});
}

} // namespace

frmlungharmonica::frmlungharmonica()
    : CalculatorWindow(Kind::OnDemand, tr("LUNGHEZZA DI UNA ANTENNA IN ARMONICA"), {7200, 5000})
{
    QLabel *lblf = label("lblf", tr("FREQUENZA IN MHz"));
    txtf = field("txtf");
    input(txtf, lblf, Unit("MHz"), {0, HUGE_VAL});
    QLabel *lblnumero = label("lblnumero", tr("NUMERO DI MEZZE ONDE"));
    txtn = field("txtn");
    input(txtn, lblnumero, Unit(), {0.05, HUGE_VAL});

    // The wire follows the number of half waves typed.
    Drawing *drwantenna = drawing("drwantenna", {6800, 2250},
                                  [this](QPainter &p) { paintHarmonic(p, shownHalfWaves(txtn->text())); });
    drwantenna->setShows(tr("Antenna in armonica"));
    lbllunghezza = result("lbllunghezza", Unit("m"), {}, {}, drwantenna);
    drwantenna->place(lbllunghezza, QRect(int(kLeft) + 150, int(kWire - kLoop) - 620, int(kRight - kLeft) - 300, 300));

    QLabel *Label2 = note("Label2", tr("UN' ANTENNA IN ARMONICA E'  SEMPRE UN PO'  PIU' LUNGA DEL "
                                       "CORRISPONDENTE NUMERO DI MEZZE ONDE CHE LA COMPONGONO. "
                                       "L' ALIMENTAZIONE DEVE AVVENIRE AD 1/4 LAMBDA"));
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdesci = exitPicture("cmdesci");

    setBody(column({row({grid({{lblf, txtf}, {lblnumero, txtn}}), nullptr}), drwantenna, Label2}),
            {nullptr, {cmdcalcola, cmdesci}});

    results({lbllunghezza}, {txtf, txtn}, OnEdit::Restore);
    onChange(txtn, [drwantenna] { drwantenna->update(); });
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
}

void frmlungharmonica::calculate()
{
    const double f = read(txtf), n = read(txtn);
    if (!dataPresent({f, n}, MissingRule::NonPositive, txtf))
        return;
    const double L = 150 * (n - 0.05) / f;
    // Two negatives pass the check, and fewer than 0.05 half waves leave no
    // wire: no length can be given, as with no harmonic at all.
    if (f < 0 || !(L > 0)) {
        message(missingDataMessage(), txtf);
        return;
    }
    put(lbllunghezza, L, tr("L'ANTENNA E' LUNGA  ") + formatFixedDigits(L, 2) + tr(" METRI"));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmlungharmonica)
