/*
 * Shows a fixed picture of how a loop is fed through coupling capacitors. There are no inputs and
 * nothing is computed. The loop is drawn open at its bottom. Each end of the gap drops through its
 * own capacitor into a 1:1 balun, and a coaxial line runs down from the balun to a terminal.
 * Legends name the tuning capacitor, the coupling capacitors, the balun and the 50 Ohm feed. A
 * note states that the coupling value assumes the capacitive method, and the close button is the
 * only control.
 */
#include "windows/antennas/frmhelpcondensatore.h"
#include "windows/antennas/magneticloop.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/legends.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace zf {

namespace {

// The loop open at its bottom, each end through a capacitor to the balun,
// the balun fed by the coaxial line; in twips.
constexpr QSize kPicture(6400, 4700);
const QPointF kCentre(2300, 1750);
constexpr double kRadius = 1300, kFeedGap = 600, kCapacitorsY = 3350;
// Centred on kCentre's x, 2300, so the coax can drop straight from the balun's bottom along the
// loop's axis.
const QRectF kBalun(2300 - 450, 3650, 900, 550);
constexpr double kLineBottom = 4600;

void paintFeed(QPainter &p)
{
    namespace s = schematic;
    // paintLoop returns the two ends of the gap in the loop.
    const auto [left, right] = magneticloop::paintLoop(p, magneticloop::Shape::Circle, kCentre, kRadius, kFeedGap);
    for (const QPointF &end : {left, right}) {
        // Each end is moved 150 twips outward, away from the centre, so the two capacitors stand
        // clear of the gap.
        const double x = end.x() + (end.x() < kCentre.x() ? -150 : 150);
        s::wire(p, {end, QPointF(x, end.y() + 80), QPointF(x, kCapacitorsY - 250)});
        s::capacitor(p, QPointF(x, kCapacitorsY - 250), QPointF(x, kCapacitorsY + 100));
        s::wire(p, {QPointF(x, kCapacitorsY + 100), QPointF(x, kBalun.top())});
    }
    s::balunBox(p, kBalun);
    s::coax(p, QPointF(kCentre.x(), kBalun.bottom()), QPointF(kCentre.x(), kLineBottom));
    s::terminal(p, QPointF(kCentre.x(), kLineBottom));
}

} // namespace

frmhelpcondensatore::frmhelpcondensatore()
    : CalculatorWindow(Kind::Reference, tr("Condensatore d'accoppiamento"), {6800, 6400})
{
    Drawing *picture = drawing("Picture1", kPicture, paintFeed);
    picture->setShows(tr("Condensatore d'accoppiamento all'antenna"));
    const Legends legend(this, picture, &frmhelpcondensatore::label);
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    // The loop's right edge plus a margin: 2300 + 1300 + 250 = 3850 twips.
    const int right = int(kCentre.x() + kRadius) + 250;
    // These legends take an empty id.
    legend({}, tr("CONDENS.  DI SINTONIA"),
           QRect(int(kCentre.x()) + 450, int(kCentre.y() - kRadius) - 450, 3400, 300), left);
    legend({}, tr("CONDENSATORI D'ACCOPPIAMENTO"), QRect(right - 800, int(kCapacitorsY) - 220, 4000, 300),
           left);
    legend({}, tr("BALUN 1:1"), QRect(int(kBalun.right()) + 200, int(kBalun.center().y()) - 150, 3000, 300),
           left);
    legend({}, tr("ALIMENTAZIONE 50 Ohm"), QRect(int(kCentre.x()) + 250, int(kLineBottom) - 350, 3400, 300),
           left);

    QLabel *note1 = note({}, tr("Il condens. d' accoppiamento è quello previsto nell'ipotesi di "
                                "accoppiamento della linea coassiale al loop  con il metodo capacitivo"));
    QPushButton *cmdok = button("cmdok", tr("CHIUDI"));

    setBody(column({picture, note1}), {nullptr, {cmdok}});
    exitButton(cmdok);
}

} // namespace zf

ZF_REGISTER_WINDOW(frmhelpcondensatore)
