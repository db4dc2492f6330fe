/*
 * Implements the shared window for the short dipole and the short whip, plus their two drawings.
 * The constructor builds the length and frequency fields, the three result labels beside them, and
 * the picture with the length legend placed on it. It ties the button to the subclass's calculate.
 * A subclass's calculate is expected to use readInputs first and then hand its values and texts to
 * showResults.
 */
#include "windows/antennas/shortradiator.h"
#include "windows/antennas/antennadimension.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/messages.h"
#include "calc/numbers.h"
#include "calc/schematic.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace zf {

// paint draws the picture, and legendTwips is where the length legend sits on it: dipoleLegend or
// whipLegend below.
ShortRadiatorWindow::ShortRadiatorWindow(const QString &caption, const QString &lengthPrompt,
                                         const QString &lengthNote, std::function<void(QPainter &)> paint,
                                         QRect legendTwips)
    : CalculatorWindow(Kind::OnDemand, caption, {6900, 5500})
{
    QLabel *Label1 = label("Label1", lengthPrompt);
    txtlunghezza = field("txtlunghezza");
    // The length has no upper bound; only zero or more is declared.
    input(txtlunghezza, Label1, Unit("m"), {0, HUGE_VAL});
    QLabel *Label2 = label("Label2", tr("USATO ALLA FREQUENZA DI  MHz  :"));
    txtfrequenza = field("txtfrequenza");
    // The range the window's note states; it is advice, not enforced.
    input(txtfrequenza, Label2, Unit("MHz"), {1, 50});
    QLabel *Label3 = note("Label3", tr(" FREQUENZE AMMISSIBILI : da 1 a 50 MHz"));
    QLabel *Label4 = note("Label4", lengthNote);

    Drawing *Picture1 = drawing("Picture1", {shortradiator::kWidth, shortradiator::kHeight}, std::move(paint));
    // A child of the drawing, placed at legendTwips, so the computed length appears on the picture
    // rather than in the column.
    lbllunghezza = result("lbllunghezza", Unit("m"), {}, {}, Picture1);
    Picture1->place(lbllunghezza, legendTwips);

    lblrr = result("lblrr", Unit("Ω"));
    lblrisonanza = result("lblrisonanza", Unit("m"));
    lblgradi = result("lblgradi", Unit("°"));
    // The reserve texts are wide samples of each result line, built with the same tr() texts
    // showResults uses.
    reserve(lblrr, {tr("RESISTENZA DI RADIAZIONE = OHM %1").arg(QStringLiteral("9999,9"))});
    reserve(lblrisonanza, {tr("per risuonare dovrebbe essere lungo mt. %1").arg(QStringLiteral("9.999,99"))});
    reserve(lblgradi, {tr("corrisponde a gradi elettrici: 9999,99")});

    cmdcalcola = calculateCommand("cmdcalcola", tr("C A L C O L A"));
    cmdesci = button("cmdesci", tr("E S C I"));

    // The results beside the inputs and their notes, the antenna under both:
    // no band left under the drawing for results that come later.
    setBody(column({row({column({grid({{Label1, txtlunghezza}, {Label2, txtfrequenza}}), Label3, Label4}),
                         column({lblrr, lblrisonanza, lblgradi, nullptr})}),
                    Picture1}),
            {nullptr, {cmdcalcola, cmdesci}});

    // The results depend on both fields; they are produced only through the calculate button, not
    // while typing.
    results({lblrr, lblrisonanza, lblgradi, lbllunghezza}, {txtlunghezza, txtfrequenza}, OnEdit::Restore);
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
}

bool ShortRadiatorWindow::readInputs(double &length, double &frequency)
{
    frequency = read(txtfrequenza);
    length = read(txtlunghezza);
    // A missing value counts as zero, and any complaint is focused on the length field.
    if (!dataPresent({length, frequency}, MissingRule::Zero, txtlunghezza))
        return false;
    // Two negative inputs pass the check, but no antenna has a negative length.
    if (length < 0) {
        // Only the length's sign is checked here.
        message(invalidDataMessage(), txtlunghezza);
        return false;
    }
    return true;
}

void ShortRadiatorWindow::showResults(double rr, const Shown &legend, const Shown &resonantLength,
                                      const Shown &degrees)
{
    // The resistance text is rounded to decimalsForDigits(rr, 1) decimals before formatting, while
    // the stored value stays unrounded. The other three texts arrive ready-made from the caller.
    put(lblrr, rr, tr("RESISTENZA DI RADIAZIONE = OHM %1").arg(formatGeneral(roundedFixed(rr, decimalsForDigits(rr, 1)))));
    put(lbllunghezza, legend.value, legend.text);
    put(lblrisonanza, resonantLength.value, tr("per risuonare dovrebbe essere lungo mt. %1").arg(resonantLength.text));
    put(lblgradi, degrees.value, tr("corrisponde a gradi elettrici: ") + degrees.text);
}

namespace shortradiator {

namespace {
// kFeed 3000 is the centre of the 6000-wide picture, and the dipole runs from 600 to 5400 on the
// line at height 900.
constexpr double kWire = 900, kLeft = 600, kRight = 5400, kFeed = 3000;
constexpr double kMast = 2000, kTop = 250, kFoot = 1750;
} // namespace

void paintDipole(QPainter &p)
{
    namespace s = schematic;
    // The arms stop 110 each side of the centre, leaving room for the feed insulator.
    const QPointF left(kFeed - 110, kWire), right(kFeed + 110, kWire);
    s::antennaConductor(p, {kLeft, kWire}, left);
    s::antennaConductor(p, right, {kRight, kWire});
    const QPointF feed = s::dipoleFeedPoint(p, left, right);
    s::coax(p, feed, {kFeed, kHeight - 250});
    s::terminal(p, {kFeed, kHeight - 200});
    // Only the left arm is dimensioned, from 600 to 2890, 250 above the wire; the legend measures
    // that half.
    antennadimension::width(p, kWire - 250, kLeft, kFeed - 110, kWire);
}

// The box spans the left arm, x 600, 2290 wide, at y 300, above its dimension at 650.
QRect dipoleLegend() { return QRect(int(kLeft), int(kWire) - 600, int(kFeed - 110 - kLeft), 300); }

void paintWhip(QPainter &p)
{
    namespace s = schematic;
    s::antennaConductor(p, {kMast, kTop}, {kMast, kFoot});
    const QPointF foot = s::baseInsulator(p, {kMast, kFoot});
    // The ground runs from 1200 left of the mast to 2400 right of it, under the coax that leaves
    // to the right.
    s::earth(p, {kMast - 1200, foot.y()}, {kMast + 2400, foot.y()});
    s::coax(p, {kMast + 120, kFoot + 120}, {kMast + 1600, kFoot + 120});
    // The dimension sits 300 left of the mast, at x 1700, from top to foot.
    antennadimension::height(p, kMast - 300, kTop, kFoot, kMast, kMast);
}

// Centred at (250 + 1750) / 2 = 1000 and 1600 wide, so it ends just left of the dimension.
QRect whipLegend() { return QRect(0, int(kTop + kFoot) / 2 - 150, int(kMast) - 400, 300); }

} // namespace shortradiator

} // namespace zf
