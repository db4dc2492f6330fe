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

#include <cmath>

namespace zf {

namespace {

// A wire three half waves long, in twips, fed a quarter wave from its left end,
// with the current along it.
constexpr double kLeft = 800, kRight = 6000, kWire = 1050, kGround = 2150, kLoop = 380;
constexpr int kHalfWaves = 3;
constexpr double kHalfWave = (kRight - kLeft) / kHalfWaves, kFeed = kLeft + kHalfWave / 2;

void paintHarmonic(QPainter &p)
{
    namespace s = schematic;
    wiredipole::paintGround(p, kGround, 6800);
    p.save();
    // The current: a loop on every half wave, greatest a quarter wave from each end.
    QPainterPath current(QPointF(kLeft, kWire));
    for (double x = kLeft; x <= kRight; x += 20)
        current.lineTo(x, kWire - kLoop * std::fabs(std::sin(M_PI * (x - kLeft) / kHalfWave)));
    p.setPen(QPen(QColor(0, 90, 200), 15, Qt::DashLine));
    p.drawPath(current);
    p.restore();
    const QPointF feed = wiredipole::paintWire(p, {kLeft, kWire}, {kRight, kWire}, kFeed, kGround);
    wiredipole::paintLength(p, kLeft, kRight, kWire - kLoop - 250, kWire - 80, kWire - 80);
    wiredipole::paintLength(p, kLeft, kFeed - 110, kWire + 330, kWire + 80, kWire + 80);
    s::text(p, {kLeft - 300, kWire + 620}, QStringLiteral("1/4 lambda"), 170);
    s::coax(p, feed, {kFeed, kGround - 250});
    s::terminal(p, {kFeed, kGround - 200});
}

} // namespace

frmlungharmonica::frmlungharmonica()
    : CalculatorWindow(Kind::OnDemand, QStringLiteral("LUNGHEZZA DI UNA ANTENNA IN ARMONICA"), {7200, 5000})
{
    QLabel *lblf = label("lblf", QStringLiteral("FREQUENZA IN MHz"));
    txtf = field("txtf");
    QLabel *lblnumero = label("lblnumero", QStringLiteral("NUMERO DI MEZZE ONDE"));
    txtn = field("txtn");

    Drawing *drwantenna = drawing("drwantenna", {6800, 2250}, paintHarmonic);
    lbllunghezza = result("lbllunghezza", {}, {}, drwantenna);
    drwantenna->place(lbllunghezza, QRect(int(kLeft), int(kWire - kLoop) - 620, int(kRight - kLeft), 300));

    QLabel *Label2 = note("Label2", QStringLiteral("UN' ANTENNA IN ARMONICA E'  SEMPRE UN PO'  PIU' LUNGA DEL "
                                                   "CORRISPONDENTE NUMERO DI MEZZE ONDE CHE LA COMPONGONO. "
                                                   "L' ALIMENTAZIONE DEVE AVVENIRE AD 1/4 LAMBDA"));
    cmdcalcola = button("cmdcalcola", QStringLiteral("CALCOLA"));
    cmdesci = exitPicture("cmdesci");

    setBody(column({row({grid({{lblf, txtf}, {lblnumero, txtn}}), nullptr}), drwantenna, Label2}),
            {nullptr, {cmdcalcola, cmdesci}});

    results({lbllunghezza}, {txtf, txtn}, OnEdit::Restore);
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
    put(lbllunghezza, QStringLiteral("L'ANTENNA E' LUNGA  ") + formatFixed(L, 2) + QStringLiteral(" METRI"));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmlungharmonica)
