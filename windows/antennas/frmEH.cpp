/*
 * Builds the window for the standard EH antenna: three inputs (frequency, tube diameter, coil
 * length), a drawing of the two cylinders with their L/C feed networks, and a band of labelled
 * results. The constructor creates every widget, reserves each result's widest text, lays them out
 * and wires the buttons. calculate() reads the inputs and derives the two networks' reactances,
 * parts and voltages from the fixed 2368 Ω antenna and 50 Ω line. It then derives the cylinders'
 * size and each coil's turns, and writes all of them through put(). Results are registered with
 * OnEdit::Restore, so any edit to an input sends them back to their waiting captions.
 */
#include "windows/antennas/frmEH.h"
#include "windows/antennas/ehantenna.h"

#include "calc/checked.h"
#include "calc/drawing.h"
#include "calc/grouping.h"
#include "calc/layout.h"
#include "calc/legends.h"
#include "calc/messages.h"
#include "calc/numbers.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace zf {

namespace {

// The fixed design: antenna and line impedance, loss resistance, power.
constexpr double kAntenna = 2368, kLine = 50, kLoss = 0.2, kPower = 100;

// The antenna, in twips: the cylinders on the left, each fed on its right
// through its series network, L 1 and C 1 from the line's inner conductor to
// the upper one, L 2 and C 2 from its braid to the lower one.
constexpr QSize kPicture(6200, 5500);
const ehantenna::Cylinders kCylinders = ehantenna::cylindersAt(1900, 750, 700, 1500);
constexpr double kUpperFeed = 1950, kLowerFeed = 3150;
constexpr double kCoilFrom = 2950, kCoilTo = 3750, kCapacitorFrom = 4150, kCapacitorTo = 4450;
constexpr double kLineX = 5200, kLineTop = 4000, kLineBottom = 5300;

// The two feeds share one drawing loop and differ only in where their last wire ends. The upper
// feed runs right to the line's x, its inner conductor. The lower one stops 250 twips short of the
// braid so that a later wire can turn down to it.
void paintStandard(QPainter &p)
{
    namespace s = schematic;
    const ehantenna::Cylinders &c = kCylinders;
    ehantenna::paintCylinders(p, c);
    const double braid = kLineX - 70;
    for (const auto &[y, toLine] : {std::pair{kUpperFeed, kLineX}, std::pair{kLowerFeed, braid - 250}}) {
        s::dot(p, QPointF(c.upper.right(), y));
        s::wire(p, {QPointF(c.upper.right(), y), QPointF(kCoilFrom, y)});
        s::coil(p, QPointF(kCoilFrom, y), QPointF(kCoilTo, y), 4);
        s::wire(p, {QPointF(kCoilTo, y), QPointF(kCapacitorFrom, y)});
        s::capacitor(p, QPointF(kCapacitorFrom, y), QPointF(kCapacitorTo, y));
        s::wire(p, {QPointF(kCapacitorTo, y), QPointF(toLine, y)});
    }
    // The inner conductor drops from the upper feed to the top of the coax. The lower feed bends
    // at 200 twips below the coax top and meets the braid 70 twips left of the line's axis.
    s::wire(p, {QPointF(kLineX, kUpperFeed), QPointF(kLineX, kLineTop)});
    s::wire(p, {QPointF(braid - 250, kLowerFeed), QPointF(braid - 250, kLineTop + 200), QPointF(braid, kLineTop + 200)});
    s::coax(p, QPointF(kLineX, kLineTop), QPointF(kLineX, kLineBottom));
    s::terminal(p, QPointF(kLineX, kLineBottom));
}

} // namespace

namespace {

// A coil's turns, length and diameter, each unit where the language puts it.
QString coilText(int coil, const QString &turns, const QString &length, const QString &diameter)
{
    // Only 1 selects L 1's text; any other value gives L 2's. Both texts take the turns, length
    // and diameter in that order, as %1, %2, %3.
    return (coil == 1 ? QCoreApplication::translate(
                            "frmEH", "LA BOBINA L 1 E' COMPOSTA DA %1 SPIRE SU UNA LUNGHEZZA DI mm. %2 E UN DIAMETRO DI mm %3")
                      : QCoreApplication::translate(
                            "frmEH", "LA BOBINA L 2 E' COMPOSTA DA %1 SPIRE SU UNA LUNGHEZZA DI mm. %2 E UN DIAMETRO DI mm %3"))
        .arg(turns, length, diameter);
}

} // namespace

frmEH::frmEH()
    : CalculatorWindow(Kind::OnDemand,
                       tr(" ANTENNA    E H     versione standard   PROGRAMMA DI CALCOLO TEORICO"), {11000, 8600})
{
    // Each input takes only positive values up to infinity; a zero or empty field is caught again
    // by calculate().
    QLabel *lblf = label({}, tr("FREQUENZA in MHz"));
    txtfrequenza = field("txtfrequenza");
    input(txtfrequenza, lblf, Unit("MHz"), {0, HUGE_VAL});
    QLabel *lbltubo = label({}, tr("DIAMETRO TUBO in cm"));
    txtdiametro = field("txtdiametro");
    input(txtdiametro, lbltubo, Unit("cm"), {0, HUGE_VAL});
    QLabel *lblcoil = label({}, tr("LUNGHEZZA BOBINA in cm"));
    txtlbobina = field("txtlbobina");
    input(txtlbobina, lblcoil, Unit("cm"), {0, HUGE_VAL});

    // paintStandard draws the picture; the legends declared next place the four size results on
    // it, in centimetres.
    Drawing *drweh = drawing("drweh", kPicture, paintStandard);
    drweh->setShows(tr("Antenna EH"));
    ehantenna::declareLegends(Legends(this, drweh, &frmEH::result), kCylinders, lbll, lbll2, lbld, lbldd);
    for (QLabel *size : {lbll, lbll2, lbld, lbldd})
        quantity(size, Unit("cm"));
    // Fixed captions for the parts, positioned from the same constants the painter uses, so they
    // follow any change to the drawing's geometry.
    const Legends caption(this, drweh, &frmEH::label);
    caption({}, tr("cilindro superiore"),
            QRectF(kCylinders.upper.right() + 100, kCylinders.upper.top() + 100, 2000, 300));
    caption({}, tr("L 1"), QRectF(kCoilFrom, kUpperFeed - 520, kCoilTo - kCoilFrom, 300));
    caption({}, tr("C 1"), QRectF(kCapacitorFrom - 200, kUpperFeed - 520, 700, 300));
    caption({}, tr("L 2"), QRectF(kCoilFrom, kLowerFeed - 520, kCoilTo - kCoilFrom, 300));
    caption({}, tr("C 2"), QRectF(kCapacitorFrom - 200, kLowerFeed - 520, 700, 300));
    caption({}, tr("coax"), QRect(int(kLineX) - 1250, int(kLineBottom) - 450, 1000, 300),
            Qt::AlignRight | Qt::AlignVCenter);

    // Each result names itself until it has a value, and again after an edit:
    // the place where the results come holds no empty band waiting.
    lbldiametro = result("lbldiametro", Unit("cm"), tr("IL DIAMETRO DEL TUBO E' "));
    lbllunghezza = result("lbllunghezza", Unit("cm"), tr("LA LUNGHEZZA DI OGNI CILINDRO E' "));
    lbldistanza = result("lbldistanza", Unit("cm"), tr("LA DISTANZA DEI DUE CILINDRI E' "));
    // The sample numbers reserve room for four integer digits and three decimals, so the label
    // does not widen when a value arrives.
    reserve(lbldiametro, {tr("IL DIAMETRO DEL TUBO E' 9999,999 cm.")});
    reserve(lbllunghezza, {tr("LA LUNGHEZZA DI OGNI CILINDRO E' 9999,999 cm.")});
    reserve(lbldistanza, {tr("LA DISTANZA DEI DUE CILINDRI E' 9999,999 cm.")});
    Label8 = note("Label8", tr("LE RETI  L 1/C 1 e L2/C2  NON POSSONO ESSERE RISONANTI ALTRIMENTI LE "
                               "REATTANZE UGUALI SI ANNULLEREBBERO  E  IMPEDENZA E  SFASAMENTO SAREBBERO =   "
                               "ZERO "));
    Label10 = note("Label10", inRegionalFormat(inRegionalFormat(tr("SI SUPPONE UNA RESISTENZA DI PERDITA DI 0.2 OHM"), QLatin1Char('.')), QLatin1Char('.')));

    // result is a reference to the member pointer, so assigning it in the loop below sets the
    // window's own QLabel member.
    struct Output {
        QLabel *&result;
        const char *name;
        QString sample;  // the widest text it shows in use
        const char *unit;
        QString waiting;  // what it shows until it has a value
    };
    const Output outputs[] = {
        {lblanticipo, "lblanticipo", tr("LA CORRENTE E' IN ANTICIPO SULLA TENSIONE DI GRADI : 88,44"), "°",
         tr("LA CORRENTE E' IN ANTICIPO SULLA TENSIONE DI GRADI : ")},
        {lblimpedenza1, "lblimpedenza1", tr("IMPEDENZA TOTALE DELLA RETE  L1/C1:  7,35 Ohm "), "Ω",
         tr("IMPEDENZA TOTALE DELLA RETE  L1/C1:  ")},
        {lbltensione1, "lbltensione1", tr("APPLICANDO 100 WATT LA TENSIONE SU L 1 E' 481,5 Volt, SU C 1 486,6 Volt"),
         "V", tr("APPLICANDO 100 WATT LA TENSIONE SU L 1 E' ")},
        {lblcorrente, "lblcorrente", tr("APPLICANDO 100 WATT LA CORRENTE E' = 1,41 Amp."), "A",
         tr("APPLICANDO 100 WATT LA CORRENTE E' = ")},
        {lblxl1, "lblxl1", tr("REATTANZA INDUTTIVA. di L1: 340,44"), "Ω", tr("REATTANZA INDUTTIVA. di L1: ")},
        {lblxc1, "lblxc1", tr("REATTANZA CAPACITIVA. di C1: 347,78"), "Ω", tr("REATTANZA CAPACITIVA. di C1: ")},
        {lblhl1, "lblhl1", tr("LA BOBINA  L 1  HA UN' INDUTTANZA DI 99.999,9 uH"), "µH",
         tr("LA BOBINA  L 1  HA UN' INDUTTANZA DI ")},
        {lblc1, "lblc1", tr("IL CONDENSATORE  C 1 HA UNA CAPACITA' DI 99.999,9 pF"), "pF",
         tr("IL CONDENSATORE  C 1 HA UNA CAPACITA' DI ")},
        {lblhl2, "lblhl2", tr("LA BOBINA  L 2  HA UN' INDUTTANZA DI 99.999,9 uH"), "µH",
         tr("LA BOBINA  L 2  HA UN' INDUTTANZA DI ")},
        {lblc2, "lblc2", tr("IL CONDENSATORE  C 2 HA UNA CAPACITA' DI 99.999,9 pF"), "pF",
         tr("IL CONDENSATORE  C 2 HA UNA CAPACITA' DI ")},
        {lblspireL1, "lblspireL1", coilText(1, QStringLiteral("999,9"), QStringLiteral("9999,99"), QStringLiteral("9999,99")), "", {}},
        {lblspireL2, "lblspireL2", coilText(2, QStringLiteral("999,9"), QStringLiteral("9999,99"), QStringLiteral("9999,99")), "", {}},
    };
    for (const Output &o : outputs) {
        // Each label starts with its waiting caption. Its reserved sample is the widest text
        // calculate() is expected to write; L 1's and L 2's samples are built with coilText and
        // placeholder digits.
        o.result = result(Id(QString::fromLatin1(o.name)), Unit(o.unit), Caption(o.waiting));
        reserve(o.result, {o.sample});
    }
    // The components side by side, so that the band the results fill after a
    // calculation is as short as they allow.
    QBoxLayout *table = column({lblanticipo, lbltensione1,
                                grid({{lblimpedenza1, lblcorrente}, {lblxl1, lblxc1}, {lblhl1, lblc1}, {lblhl2, lblc2}}),
                                lblspireL1, lblspireL2});
    // The word follows the angle's sign: room for either.
    reserve(lblanticipo, {tr("LA CORRENTE E' IN ANTICIPO SULLA TENSIONE DI GRADI : 88,44"),
                          tr("LA CORRENTE E' IN RITARDO SULLA TENSIONE DI GRADI : 88,44")});
    QLabel *Label11 = note("Label11", tr("LE RISULTANZE SONO  DA CONSIDERARSI TEORICHE E SOGGETTE A "
                                         "VARIAZIONI IN FASE DI REALIZZAZIONE PRATICA"));

    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdstampa = button("cmdstampa", tr("S T A M P A"));
    cmdesci = exitPicture("cmdesci");

    // The inputs, notes and cylinder results stand in a column beside the drawing. The component
    // table and the closing note come below, with the three buttons at the bottom.
    setBody(column({row({column({grid({{lblf, txtfrequenza}, {lbltubo, txtdiametro}, {lblcoil, txtlbobina}}), Label8, Label10,
                                 lbldiametro, lbllunghezza, lbldistanza, nullptr}),
                         drweh}),
                    table, Label11}),
            {nullptr, {cmdcalcola, cmdstampa, cmdesci}});

    // The nineteen outputs, including the four drawing legends, reset when any of the three inputs
    // changes.
    results({lblanticipo, lbltensione1, lblimpedenza1, lblc1, lblc2, lblhl1, lblhl2, lbldiametro, lbllunghezza,
             lbldistanza, lblxc1, lblxl1, lblcorrente, lblspireL1, lblspireL2, lbll, lbll2, lbld, lbldd},
            {txtfrequenza, txtdiametro, txtlbobina}, OnEdit::Restore);
    onClick(cmdcalcola, [this] { calculate(); });
    onClick(cmdstampa, [this] { printImage({cmdcalcola, cmdesci, cmdstampa}); });
    exitButton(cmdesci);
}

void frmEH::calculate()
{
    const double f = read(txtfrequenza), D = read(txtdiametro);
    // The coil length is typed in centimetres and used in millimetres, like the coil diameter d
    // below.
    const double l = 10 * read(txtlbobina);  // mm
    // Missing or non-positive data shows a warning, focuses the frequency field, and leaves every
    // result as it was.
    if (!dataPresent({l, D, f}, MissingRule::NonPositive, txtfrequenza,
                     {tr("MANCANO DATI"), tr("  ATTENZIONE")}))
        return;
    // An even number of negative inputs passes the check, but a negative
    // frequency gives negative coils and capacitors, and no size is negative.
    for (double x : {f, D, l})
        positive(x);

    // r = 2368/50 = 47.36, so √(r−1) ≈ 6.809. That gives XL1 = 50·6.809 ≈ 340.44 Ω and XC1 =
    // 47.36·50/6.809 ≈ 347.78 Ω, independent of frequency.
    const double r = kAntenna / kLine;
    const double XL1 = kLine * std::sqrt(r - 1), XC1 = r * kLine / std::sqrt(r - 1);
    // With f in MHz, X/(2πf) gives µH, and 159154.97 (10⁶/2π) divided by X·f gives pF. At 10 MHz,
    // L1 ≈ 5.42 µH and C1 ≈ 45.8 pF.
    const double L1 = XL1 / (6.283184 * f), C1 = 159154.97 / (XC1 * f);
    // The second network uses the reactances crosswise.
    const double L2 = XC1 / (6.283184 * f), C2 = 159154.97 / (XL1 * f);
    // The series pair L1/C1 with the loss alone: capacitive, so the current leads.
    const double phase = std::atan((XL1 - XC1) / kLoss) * 180 / 3.1415;
    // Z ≈ √(7.34² + 0.2²) ≈ 7.34 Ω, the magnitude of the L1/C1 pair's series impedance.
    const double Z = std::sqrt((XL1 - XC1) * (XL1 - XC1) + kLoss * kLoss);
    // Matched, each network is an L section: its series arm (L1) carries the
    // line's current, its shunt arm (C1) stands across the antenna's resistance.
    const double I = std::sqrt(kPower / kLine);
    // I = √(100/50) ≈ 1.41 A, so L1 carries 340.44·1.41 ≈ 481.5 V. C1 sees √(100·2368) ≈ 486.6 V,
    // the voltage 100 W develops across the antenna's resistance.
    const double seriesVoltage = XL1 * I, shuntVoltage = std::sqrt(kPower * kAntenna);

    // The text shows the magnitude; the sign chooses between leading and lagging.
    const QString angle = formatFixed(std::fabs(phase), 2);
    put(lblanticipo, std::fabs(phase),
        phase < 0 ? tr("LA CORRENTE E' IN ANTICIPO SULLA TENSIONE DI GRADI : ") + angle
                  : tr("LA CORRENTE E' IN RITARDO SULLA TENSIONE DI GRADI : ") + angle);
    put(lbltensione1, seriesVoltage, tr("APPLICANDO 100 WATT LA TENSIONE SU L 1 E' ") + formatFixed(seriesVoltage, 1)
                                         + tr(" Volt, SU C 1 ") + formatFixed(shuntVoltage, 1) + tr(" Volt"));
    put(lblimpedenza1, Z, tr("IMPEDENZA TOTALE DELLA RETE  L1/C1:  ") + formatFixed(Z, 2) + tr(" Ohm "));
    put(lblcorrente, I, tr("APPLICANDO 100 WATT LA CORRENTE E' = ") + formatFixed(I, 2) + tr(" Amp."));
    put(lblc1, C1, tr("IL CONDENSATORE  C 1 HA UNA CAPACITA' DI ") + formatFixedDigits(C1, 1) + tr(" pF"));
    put(lblc2, C2, tr("IL CONDENSATORE  C 2 HA UNA CAPACITA' DI ") + formatFixedDigits(C2, 1) + tr(" pF"));
    put(lblhl1, L1, tr("LA BOBINA  L 1  HA UN' INDUTTANZA DI ") + formatFixedDigits(L1, 1) + tr(" uH"));
    put(lblhl2, L2, tr("LA BOBINA  L 2  HA UN' INDUTTANZA DI ") + formatFixedDigits(L2, 1) + tr(" uH"));

    const double length = 3.14 * D;  // cm; the cylinders stand a diameter apart
    put(lbldiametro, D, tr("IL DIAMETRO DEL TUBO E' ") + formatGeneral(D) + tr(" cm."));
    put(lbllunghezza, length, tr("LA LUNGHEZZA DI OGNI CILINDRO E' ") + formatGeneral(length) + tr(" cm."));
    put(lbldistanza, D, tr("LA DISTANZA DEI DUE CILINDRI E' ") + formatGeneral(D) + tr(" cm."));
    // The drawing's values with their unit.
    put(lbll, length, formatGeneral(length) + tr(" cm."));
    put(lbll2, length, formatGeneral(length) + tr(" cm."));
    put(lbld, D, formatGeneral(D) + tr(" cm."));
    put(lbldd, D, formatGeneral(D) + tr(" cm."));
    put(lblxc1, XC1, tr("REATTANZA CAPACITIVA. di C1: ") + formatFixed(XC1, 2));
    put(lblxl1, XL1, tr("REATTANZA INDUTTIVA. di L1: ") + formatFixed(XL1, 2));

    // The coils are wound on a former as wide as the tube.
    const double d = 10 * D;  // mm
    // The turns follow from the inductance in µH and the former's length and diameter in mm. For D
    // = 2 cm (d = 20 mm), a 3 cm coil (l = 30 mm) and L1 ≈ 5.42 µH: N1 = √(1010·5.42·(0.45 +
    // 1.5)/20) ≈ 23.1.
    const double N1 = std::sqrt(1010 * L1 * (0.45 + l / d) / d);
    const Single N2 = std::sqrt(1010 * L2 * (0.45 + l / d) / d);
    // Both coils share one length and diameter, so their texts are formatted once.
    const QString coilLength = formatGeneral(l), coilDiameter = formatGeneral(d);
    // The pattern "#0.#" shows the turns with at most one decimal.
    put(lblspireL1, N1, coilText(1, formatPatternDigits(N1, QStringLiteral("#0.#")), coilLength, coilDiameter));
    put(lblspireL2, double(N2),
        coilText(2, formatPatternDigits(double(N2), QStringLiteral("#0.#")), coilLength, coilDiameter));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmEH)
