/*
 * Holds the J antenna's drawing and calculation, and the helpers that JAntennaWindow shares with
 * its subclasses. The constructor declares the frequency field, the drawing and its legends. It
 * tells the base which results depend on the field and what to empty on an arithmetic fault, and
 * it reruns recompute on every edit. recompute reads the frequency and lets frequencyGiven stop at
 * zero or a negative value. Otherwise it writes each length through putLength, which shows it or
 * hides it, and ends with the diameter advice.
 */
#include "windows/antennas/jantenna.h"
#include "windows/antennas/antennadimension.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/legends.h"
#include "calc/numbers.h"
#include "calc/schematic.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>


namespace zf {

namespace {

// Only marked for translation in the JAntennaWindow context; diameterAdvice and diameterAdvices
// translate the same five texts with tr().
const char *const kTooHigh = QT_TRANSLATE_NOOP("JAntennaWindow", "FREQUENZA TROPPO ALTA PER QUESTO TIPO D'ANTENNA");
const char *const k10 = QT_TRANSLATE_NOOP("JAntennaWindow", "IL DIAMETRO MEDIO DEGLI ELEMENTI PUO' ESSERE 10 mm.");
const char *const k10to15 = QT_TRANSLATE_NOOP("JAntennaWindow", "IL DIAMETRO MEDIO DEGLI ELEMENTI PUO' ESSERE 10/15 mm.");
const char *const k25 = QT_TRANSLATE_NOOP("JAntennaWindow", "IL DIAMETRO MEDIO DEGLI ELEMENTI PUO' ESSERE 25 mm.");
const char *const kTooLow = QT_TRANSLATE_NOOP("JAntennaWindow", "FREQUENZA TROPPO BASSA PER QUESTO TIPO D'ANTENNA");

// The J, in twips: the radiator on the left, the matching line on its right,
// their feet on the base line; the shorted J is fed at a tap above its base,
// the open one across its feet.
const QSize kJ(5800, 6700);
// kLineTop lies well below kTop, so the line is drawn shorter than the radiator. kTap sits 600
// above kBase.
constexpr double kRadiator = 2200, kLine = 3400, kTop = 400, kLineTop = 3900, kBase = 5700, kTap = 5100;
constexpr double kSpacingY = 3600, kTapHeightX = 2500;
// kFootCoax is midway between the feet, (2200 + 3400) / 2 = 2800, and kFootCoaxTop is 300 below
// the base, at 6000.
constexpr double kTapCoax = 3650, kFootCoax = (kRadiator + kLine) / 2, kCoaxEnd = 6550, kFootCoaxTop = kBase + 300;

// With `shorted` the feet are bridged and the coax is tapped above the base; otherwise it feeds
// across the feet. The three dimensions at the end are drawn in both cases.
void paintJ(QPainter &p, bool shorted)
{
    namespace s = schematic;
    namespace d = antennadimension;
    s::antennaConductor(p, {kRadiator, kTop}, {kRadiator, kBase});
    s::antennaConductor(p, {kLine, kLineTop}, {kLine, kBase});
    if (shorted) {
        // The short across the feet that the shorted J has and the open one lacks.
        s::antennaConductor(p, {kRadiator, kBase}, {kLine, kBase});
        // The braid to the line, the inner conductor across it to the radiator.
        s::coax(p, {kTapCoax, kCoaxEnd}, {kTapCoax, kTap + 150});
        // Starts 70 left of the coax centre, the same offset the open feed uses on the other side,
        // so braid and inner conductor leave apart.
        s::wire(p, {{kTapCoax - 70, kTap + 150}, {kLine, kTap + 150}});
        s::wire(p, {{kTapCoax, kTap + 150}, {kTapCoax, kTap}, {kRadiator, kTap}});
        s::dot(p, {kLine, kTap + 150});
        s::dot(p, {kRadiator, kTap});
        // The tap's height above the base, drawn at x 2500 between the radiator and the line;
        // lbld1 is placed beside it.
        d::height(p, kTapHeightX, kTap, kBase, kRadiator, kRadiator);
    } else {
        // The open feed comes up centred between the feet and splits, inner conductor to the
        // radiator, braid to the line.
        s::coax(p, {kFootCoax, kCoaxEnd}, {kFootCoax, kFootCoaxTop});
        s::wire(p, {{kFootCoax, kFootCoaxTop}, {kRadiator, kFootCoaxTop}, {kRadiator, kBase}});
        s::wire(p, {{kFootCoax + 70, kFootCoaxTop}, {kLine, kFootCoaxTop}, {kLine, kBase}});
        s::dot(p, {kRadiator, kBase});
        s::dot(p, {kLine, kBase});
    }
    // The radiator's full height is dimensioned at x 1600, left of it, and the line's at 4050,
    // right of it, so the two legends can sit on opposite sides.
    d::height(p, 1600, kTop, kBase, kRadiator, kRadiator);
    d::height(p, 4050, kLineTop, kBase, kLine, kLine);
    d::width(p, kSpacingY, kRadiator, kLine, kLineTop);
}

} // namespace

// Only f > 0 returns true. Zero and negative frequencies both clear the advice first. Zero then
// writes 0 into each length, while a negative one empties them.
bool JAntennaWindow::frequencyGiven(double f, std::initializer_list<QLabel *> lengths, QLabel *advice)
{
    if (f > 0)
        return true;
    // Without a usable frequency there is no advice on the diameter.
    advice->clear();
    if (f == 0) {
        for (QLabel *length : lengths) {
            put(length, 0, formatGeneral(0));
            // Showing again matters: a length that putLength hid for an earlier frequency comes
            // back holding 0.
            show({length});
        }
        return false;
    }
    // No antenna has negative lengths; their places show, empty, as at opening.
    for (QLabel *length : lengths) {
        length->clear();
        show({length});
    }
    return false;
}

// The handler keeps its own copy of the label list, so a braced list from the caller is enough.
// Only the pointers are held, and they must outlive the window's handler.
void JAntennaWindow::emptyOnFault(std::vector<QLabel *> lengths, QLabel *advice)
{
    onArithmeticFault([lengths, advice] {
        for (QLabel *length : lengths) {
            length->clear();
            show({length});
        }
        advice->clear();
    });
}

// Forwards to the private overload with a value, so label and text are written together.
void JAntennaWindow::putLength(QLabel *label, double value, const std::function<QString()> &text)
{
    putLength(label, std::optional<double>(value), text);
}

// Forwards with no value; only the text is written.
void JAntennaWindow::putLength(QLabel *label, const std::function<QString()> &text)
{
    putLength(label, std::nullopt, text);
}

// text() runs inside the try, so an ArithmeticFault raised while formatting a length ends in the
// same hiding as a text too wide for its place.
void JAntennaWindow::putLength(QLabel *label, std::optional<double> value, const std::function<QString()> &text)
{
    // Far below the antenna's range a length no longer fits its whole number:
    // it is hidden, as no length is shown without a frequency.
    // A length too long for its place on the drawing is hidden too.
    try {
        const QString t = text();
        if (antennadimension::fits(label, t)) {
            if (value)
                put(label, *value, t);
            else
                put(label, t);
            show({label});
            return;
        }
    } catch (const ArithmeticFault &) {
    }
    // Reached both after a fault and when the text does not fit: the label is emptied and hidden,
    // not left showing an earlier length.
    label->clear();
    hide({label});
}

// Thresholds are tested from the top down, so each range is open below. For example, 145 MHz gives
// the 10/15 mm advice, exactly 435 gives 10 mm, and 20 MHz with `lowest` 30 gives the too-low
// warning.
QString JAntennaWindow::diameterAdvice(double f, double lowest)
{
    if (f > 435)
        return tr(kTooHigh);
    if (f > 300)
        return tr(k10);
    if (f > 90)
        return tr(k10to15);
    if (f >= lowest)
        return tr(k25);
    return tr(kTooLow);
}

// Every text diameterAdvice can return, for reserve to size the advice label.
QStringList JAntennaWindow::diameterAdvices() { return {tr(kTooHigh), tr(k10), tr(k10to15), tr(k25), tr(kTooLow)}; }

void JAntennaWindow::declareLengthLegends(const Legends &values, QLabel *&radiator, QLabel *&line, double radiatorY,
                                          double lineY)
{
    // The 1500-wide box ends just left of the radiator's dimension at x 1600, right-aligned
    // against it. The line's box starts at 4150, just right of its dimension at 4050. Both are 300
    // tall and centred on the given height.
    radiator = values("lblaltezza", tr("radiatore"), QRectF(0, radiatorY - 150, 1500, 300),
                      Qt::AlignRight | Qt::AlignVCenter);
    line = values("lbllinea", tr("linea"), QRectF(4150, lineY - 150, 1650, 300),
                  Qt::AlignLeft | Qt::AlignVCenter);
}

JPoleWindow::JPoleWindow(const QString &caption, Base base)
    : JAntennaWindow(Kind::Live, caption, {7000, 7400}), m_base(base)
{
    const bool shorted = base == Base::Shorted;
    QLabel *lblfrequenza = label("lblfrequenza", tr("INSERISCI LA FREQUENZA IN MHz."));
    txtfrequenza = field("txtfrequenza");
    // The range the advice on the diameter names.
    input(txtfrequenza, lblfrequenza, Unit("MHz"), {30, 435});

    // The lambda captures `shorted` by value, so painting never reads m_base.
    Drawing *drwantenna = drawing("drwantenna", kJ, [shorted](QPainter &p) { paintJ(p, shorted); });
    drwantenna->setShows(tr("Antenna J"));
    const Legends legend(this, drwantenna, &JPoleWindow::result);
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    // The radiator's legend is centred at (400 + 3600) / 2 = 2000, and the line's at (3900 + 5700)
    // / 2 = 4800.
    declareLengthLegends(legend, lblaltezza, lbllinea, (kTop + kSpacingY) / 2, (kLineTop + kBase) / 2);
    quantity(lblaltezza, Unit("cm"));
    quantity(lbllinea, Unit("cm"));
    // Clear of the radiator on its left; the line below it leaves its right free.
    lbldist = legend("lbldist", {}, {kRadiator + 60, kSpacingY - 350, kLine - kRadiator, 300}, Qt::AlignCenter);
    quantity(lbldist, Unit("cm"));
    if (shorted) {
        // The box starts at x 2600, just right of the tap dimension, and is 750 wide, ending at
        // the line. Only the shorted J creates lbld1; otherwise it stays null.
        lbld1 = legend("lbld1", {}, {kTapHeightX + 100, kTap + 150, kLine - kTapHeightX - 150, 300}, left);
        quantity(lbld1, Unit("cm"));
    }
    const double coaxX = shorted ? kTapCoax : kFootCoax;
    QLabel *lblcoax = label("lblcoax", tr("coax 50 ohm"), {}, drwantenna);
    // The label goes 180 right of whichever coax is drawn, at x 3830 shorted or 2980 open.
    drwantenna->place(lblcoax, QRect(int(coaxX) + 180, 6150, 2000, 300), left);

    lbldiametro = result("lbldiametro", Unit::text());
    reserve(lbldiametro, diameterAdvices());
    QLabel *Label1 = note("Label1", tr("LE MISURE SONO OVVIAMENTE INDICATIVE (IN ECCESSO) PER IL MINIMO ROS "
                                       "SPOSTARE IL PUNTO DI ALIMENTAZIONE E AGIRE SULLA LUNGHEZZA DEGLI "
                                       "ELEMENTI"));
    cmdesci = button("cmdesci", tr("E S C I"));

    // Few lines of text for a tall antenna: the text above, the drawing under it.
    setBody(column({row({lblfrequenza, txtfrequenza, nullptr}), lbldiametro, Label1, row({nullptr, drwantenna, nullptr}),
                    nullptr}),
            {nullptr, {cmdesci}});

    if (shorted) {
        // lbld1 is listed only when shorted, since the open J never created it; both lists here
        // must match those in recompute.
        results({lblaltezza, lbllinea, lbldist, lbld1, lbldiametro}, {txtfrequenza}, OnEdit::Recompute);
        emptyOnFault({lblaltezza, lbllinea, lbldist, lbld1}, lbldiametro);
    } else {
        results({lblaltezza, lbllinea, lbldist, lbldiametro}, {txtfrequenza}, OnEdit::Recompute);
        emptyOnFault({lblaltezza, lbllinea, lbldist}, lbldiametro);
    }
    // Recomputes on every edit of the frequency, with no calculate button.
    onChange(txtfrequenza, [this] { recompute(); });
    exitButton(cmdesci);
}

void JPoleWindow::recompute()
{
    const double f = read(txtfrequenza);
    const bool shorted = m_base == Base::Shorted;
    // The same label lists the constructor gave emptyOnFault, so zero, negative and faulty
    // frequencies treat the same labels.
    const bool given = shorted ? frequencyGiven(f, {lblaltezza, lbllinea, lbldist, lbld1}, lbldiametro)
                               : frequencyGiven(f, {lblaltezza, lbllinea, lbldist}, lbldiametro);
    if (!given)
        return;
    putLength(lblaltezza, 22000 / f, [f] { return antennadimension::centimetres(22000 / f) + tr(" cm."); });
    putLength(lbllinea, 7490 / f, [f] { return antennadimension::centimetres(7490 / f) + tr(" cm."); });
    // Whole centimetres: 460 / 145 ≈ 3.17 shows as "3 cm.". The tap height below, 740 / 145 ≈ 5.1,
    // shows as "5" with no unit text.
    putLength(lbldist, 460 / f, [f] { return formatFixedDigits(460 / f, 0) + tr(" cm."); });
    if (shorted)
        putLength(lbld1, 740 / f, [f] { return formatFixedDigits(740 / f, 0); });
    // `lowest` 30 is the bottom of the field's declared range.
    put(lbldiametro, diameterAdvice(f, 30));
}

} // namespace zf
