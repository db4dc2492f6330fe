/*
 * Computes the quarter-wave arm of a half-wave dipole and of an inverted V from the frequency
 * typed, recomputing on every edit. The constructor builds two schematics and places result labels
 * on them in twips of the same coordinates the paint functions draw with, so moving a constant
 * moves a part and its label together. recompute hides all three lengths when the frequency is not
 * positive or lies outside 0.1 to 500 MHz, and otherwise fills them. The inverted V uses a smaller
 * constant than the flat dipole.
 */
#include "windows/antennas/frmdipoli.h"
#include "windows/antennas/wiredipole.h"

#include "calc/checked.h"
#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace zf {

namespace {

// The dipole, in twips: the arms' outer ends, the wire's height, the ground.
constexpr double kLeft = 700, kRight = 6900, kWire = 900, kGround = 2200;
// kFeed = 3800 is the wire's middle; kArmEnd = 3690 also sets the width of the labels above and
// below the left arm: 3690 - 700 = 2990 twips.
constexpr double kFeed = (kLeft + kRight) / 2;
constexpr double kArmEnd = kFeed - 110;  // where the left arm meets the feed point

void paintDipole(QPainter &p)
{
    namespace s = schematic;
    wiredipole::paintGround(p, kGround, 7600);
    const QPointF feed = wiredipole::paintWire(p, {kLeft, kWire}, {kRight, kWire}, kFeed, kGround);
    wiredipole::paintLength(p, kLeft, kArmEnd, kWire - 400, kWire - 60, kWire - 60);
    // The coax ends 250 twips above the ground line and the terminal sits 200 above it, just below
    // the cable's end.
    s::coax(p, feed, {kFeed, kGround - 250});
    s::terminal(p, {kFeed, kGround - 200});
}

// The inverted V: the arms slope down from the feed point at the top of a mast.
// The mast far enough right for the arm's length, with its unit, on its left.
constexpr double kMast = 2200, kApex = 450, kArmFoot = 1500, kSpread = 1400, kVGround = 2200;

void paintInvertedV(QPainter &p)
{
    namespace s = schematic;
    wiredipole::paintGround(p, kVGround, 4100);
    wiredipole::paintSupport(p, {kMast, kApex + 100}, {kMast, kVGround});
    const QPointF left(kMast - 110, kApex), right(kMast + 110, kApex);
    // The arm ends lie 1400 twips either side of the mast, at x 800 and 3600, 1050 twips below the
    // apex.
    const QPointF leftEnd(kMast - kSpread, kArmFoot), rightEnd(kMast + kSpread, kArmFoot);
    s::insulatorEnd(p, leftEnd, {leftEnd.x() - 250, kVGround});
    s::insulatorEnd(p, rightEnd, {rightEnd.x() + 250, kVGround});
    s::antennaConductor(p, left, leftEnd);
    s::antennaConductor(p, right, rightEnd);
    const QPointF feed = s::dipoleFeedPoint(p, left, right);
    // The coax starts 180 twips right of the feed point and runs down beside the mast; the next
    // line's short wire joins the feed point to it.
    s::coax(p, feed + QPointF(180, 0), {kMast + 180, kVGround - 250});
    s::wire(p, {feed, feed + QPointF(180, 0)});
}

} // namespace

frmdipoli::frmdipoli()
    : CalculatorWindow(Kind::Live, tr("LUNGHEZZA DEL BRACCIO DEL DIPOLO"), {8200, 6600})
{
    QLabel *Label1 = label("Label1", wiredipole::kFrequencyPrompt);
    txtfrequenza = field("txtfrequenza");
    // The same range that recompute enforces before showing any length.
    input(txtfrequenza, Label1, Unit("MHz"), {0.1, 500});
    QLabel *Label6 = note("Label6", wiredipole::kFrequencyRange);

    Drawing *drwdipolo = drawing("drwdipolo", {7600, 2300}, paintDipole);
    drwdipolo->setShows(tr("Dipolo"));
    QLabel *Label5 = label("Label5", tr("1/4 lambda"), {}, drwdipolo);
    // Label5 above the wire at y 120, lbllunghezza below it at y 1010, around the wire at 900.
    drwdipolo->place(Label5, QRect(int(kLeft), int(kWire) - 780, int(kArmEnd - kLeft), 300));
    lbllunghezza = result("lbllunghezza", Unit("m"), {}, {}, drwdipolo);
    drwdipolo->place(lbllunghezza, QRect(int(kLeft), int(kWire) + 110, int(kArmEnd - kLeft), 300));
    QLabel *Label2 = label("Label2", tr("discesa coax"), {}, drwdipolo);
    drwdipolo->place(Label2, QRect(int(kFeed) + 200, 1500, 2000, 300), Qt::AlignLeft | Qt::AlignVCenter);

    lblbraccio = result("lblbraccio", Unit("m"));
    reserve(lblbraccio, {tr("LUNGHEZZA DEL BRACCIO in mt.: 99.999,99")});

    // The quote mark is translated on its own and joined on both sides of " V INVERTITA ".
    const QString quote = tr("\"");
    QLabel *Label3 = label("Label3", tr("QUALORA SI INTENDA COSTRUIRE IL DIPOLO NELLA VERSIONE A ") + quote
                                         + tr("  V INVERTITA ") + quote
                                         + tr(" LA LUNGHEZZA DEL BRACCIO A UN QUARTO D' ONDA SARA' DI METRI :"));
    Label3->setWordWrap(true);
    Drawing *drwvinvertita = drawing("drwvinvertita", {4100, 2300}, paintInvertedV);
    drwvinvertita->setShows(tr("Dipolo a V invertita"));
    // With the apex at 450 and the foot at 1500, the arm's middle is at y 975 and x 1500; the box
    // spans x 0 to 1380 and y 645 to 945.
    lbllunghezzavert = result("lbllunghezzavert", Unit("m"), {}, {}, drwvinvertita);
    // Beside the middle of the left arm, above it.
    drwvinvertita->place(lbllunghezzavert, QRect(0, int(kApex + kArmFoot) / 2 - 330, int(kMast - kSpread / 2) - 120, 300),
                         Qt::AlignRight | Qt::AlignVCenter);

    QLabel *Label4 = hint("Label4", wiredipole::kDecimalsHint);
    cmdesci = button("cmdesci", tr("E S C I"));

    setBody(column({row({Label1, txtfrequenza, nullptr}), Label6, drwdipolo, lblbraccio, row({Label3, drwvinvertita})}),
            {Label4, {cmdesci}});

    // Every keystroke hides the lengths first: a frequency that cannot be used shows none.
    results({lbllunghezza, lblbraccio, lbllunghezzavert}, {txtfrequenza}, OnEdit::Hide);
    onChange(txtfrequenza, [this] { recompute(); });
    exitButton(cmdesci);
}

void frmdipoli::recompute()
{
    const double typed = read(txtfrequenza);
    // Zero or below hides the lengths with no message.
    if (typed <= 0) {
        hide({lbllunghezza, lblbraccio, lbllunghezzavert});
        return;
    }
    // Outside the frequencies the window states, the lengths are refused, not shown.
    if (!(typed >= 0.1 && typed <= 500)) {
        // Written as a negation so that a NaN, which fails both comparisons, is refused as well.
        hide({lbllunghezza, lblbraccio, lbllunghezzavert});
        message(invalidDataMessage(), txtfrequenza);
        return;
    }
    // The arm is 71.3 / f in double, from the frequency held as a Single: 14.2 MHz gives about
    // 5.02 m.
    const Single f = typed;
    const double armLength = 71.3 / double(f.value());
    const QString arm = formatFixedDigits(armLength, 2);
    put(lbllunghezza, armLength, arm + tr(" mt."));
    put(lblbraccio, armLength, tr("LUNGHEZZA DEL BRACCIO in mt.: ") + arm);
    // The inverted V divides within Single by the smaller constant 71: 14.2 MHz gives 5.00 m,
    // about 2 cm shorter than the flat arm.
    const Single invertedV = Single(71) / f;
    put(lbllunghezzavert, double(invertedV.value()), formatFixedDigits(invertedV.value(), 2) + tr(" mt."));
    // Shown only once all three labels have been filled.
    show({lbllunghezza, lblbraccio, lbllunghezzavert});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmdipoli)
