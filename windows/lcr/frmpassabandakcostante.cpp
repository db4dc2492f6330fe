#include "windows/lcr/frmpassabandakcostante.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"
#include "windows/lcr/filtersections.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace zf {

namespace {

using namespace ladder;
// At audio frequencies the values of the pi form's series arm and the one
// legend of its two shunt coils ("2 x 290370,926 µH") need more room than a
// section has.
const Section kPi{Form::Pi, Arm::SeriesLC, Arm::ParallelLC, 1000};
const Section kT{Form::T, Arm::SeriesLC, Arm::ParallelLC};

// The section's own places, with the room that values of many digits need:
// the T's series capacitors' values spread outwards from their arms, its one
// coil legend over both its coils, the shunt values on the outer sides up to
// the picture's edges.
Legend valueAt(const Section &s, Place place, int index, Element element)
{
    Legend l = legend(s, place, index, element);
    const int width = sizeOf(s).width(), gap = 50;
    if (place == Place::Series) {
        // The pi's widened arm leaves each of its two elements room enough.
        if (s.form == Form::T && element == Element::Capacitor) {
            const QRect capacitor = l.rect;
            l = index == 0 ? Legend{QRect(0, l.rect.top(), capacitor.right() - gap, l.rect.height()),
                                    Qt::AlignRight | Qt::AlignVCenter}
                           : Legend{QRect(capacitor.left() + gap, l.rect.top(), width - capacitor.left() - gap,
                                          l.rect.height()),
                                    Qt::AlignLeft | Qt::AlignVCenter};
        } else if (s.form == Form::T) {
            const QRect first = legend(s, place, 0, Element::Coil).rect, second = legend(s, place, 1, Element::Coil).rect;
            l.rect = QRect(QPoint(first.left() + gap, first.top()), QPoint(second.right() - gap, first.bottom()));
        }
        return l;
    }
    if (l.alignment & Qt::AlignLeft) {
        // rightwards: up to the next arm's coil, or to the edge
        const bool between = s.form == Form::Pi && index == 0 && element == Element::Coil;
        const int right = between ? legend(s, place, 1, Element::Coil).rect.right() : width;
        l.rect.setRight(right);
    }
    return l;
}

const QString kMicroHenry = QStringLiteral(" µH");
const char *const kTooHighQ =
    QT_TRANSLATE_NOOP("frmpassabandakcostante",
                      "Q ECCESSIVO (MAX 10)     BANDA PASSANTE TROPPO STRETTA IN RELAZIONE ALLA FREQUENZA");

} // namespace

frmpassabandakcostante::frmpassabandakcostante()
    : CalculatorWindow(Kind::OnDemand,
                       tr("FILTRO L C PASSA BANDA  A K COSTANTE   -   3  POLI  BUTTERWORTH"), {12000, 7000})
{
    QLabel *lblimpedenza = label("lblimpedenza", tr("IMPEDENZA INPUT = OUTPUT in OHM"));
    txtimpedenza = field("txtimpedenza");
    input(txtimpedenza, lblimpedenza, Unit("Ω"), {0, HUGE_VAL});
    QLabel *lblf1 = label("lblf1", tr("FREQUENZA DI TAGLIO INFERIORE in MHz"));
    txtf1 = field("txtf1");
    input(txtf1, lblf1, Unit("MHz"), {0, HUGE_VAL});
    QLabel *lblf2 = label("lblf2", tr("FREQUENZA DI TAGLIO SUPERIORE in MHz"));
    txtf2 = field("txtf2");
    input(txtf2, lblf2, Unit("MHz"), {0, HUGE_VAL});

    Drawing *drwpigreco = drawing("drwpigreco", sizeOf(kPi), [](QPainter &p) { paint(p, kPi); });
    drwpigreco->setShows(tr("Passa-banda a π"));
    auto pi = [drwpigreco](QLabel *l, Place place, int index, Element element) {
        return ladder::place(drwpigreco, l, valueAt(kPi, place, index, element));
    };
    lblzin = place(drwpigreco, label("lblzin", QStringLiteral("INPUT"), {}, drwpigreco), endLegend(kPi, false));
    lblzout = place(drwpigreco, label("lblzout", QStringLiteral("OUTPUT"), {}, drwpigreco), endLegend(kPi, true));
    lblc1 = pi(result("lblc1", Unit("pF"), {}, {}, drwpigreco), Place::Series, 0, Element::Capacitor);
    lbll1 = pi(result("lbll1", Unit("µH"), {}, {}, drwpigreco), Place::Series, 0, Element::Coil);
    lblc2a = pi(result("lblc2a", Unit("pF"), {}, {}, drwpigreco), Place::Shunt, 0, Element::Capacitor);
    lblc2b = pi(result("lblc2b", Unit("pF"), {}, {}, drwpigreco), Place::Shunt, 1, Element::Capacitor);
    // One legend for the two shunt coils.
    lbll2a = pi(result("lbll2a", Unit("µH"), {}, {}, drwpigreco), Place::Shunt, 0, Element::Coil);

    Drawing *drwT = drawing("drwT", sizeOf(kT), [](QPainter &p) { paint(p, kT); });
    drwT->setShows(tr("Passa-banda a T"));
    auto t = [drwT](QLabel *l, Place place, int index, Element element) {
        return ladder::place(drwT, l, valueAt(kT, place, index, element));
    };
    lblzin2 = place(drwT, label("lblzin2", QStringLiteral("INPUT"), {}, drwT), endLegend(false));
    lblzout2 = place(drwT, label("lblzout2", QStringLiteral("OUTPUT"), {}, drwT), endLegend(true));
    // The ends' legends show the impedance once calculated.
    for (QLabel *end : {lblzin, lblzout, lblzin2, lblzout2})
        quantity(end, Unit("Ω"));
    lblc1a = t(result("lblc1a", Unit("pF"), {}, {}, drwT), Place::Series, 0, Element::Capacitor);
    lblc1b = t(result("lblc1b", Unit("pF"), {}, {}, drwT), Place::Series, 1, Element::Capacitor);
    // One legend for the two series coils.
    lbll1a = t(result("lbll1a", Unit("µH"), {}, {}, drwT), Place::Series, 0, Element::Coil);
    lblc2 = t(result("lblc2", Unit("pF"), {}, {}, drwT), Place::Shunt, 0, Element::Capacitor);
    lbll2 = t(result("lbll2", Unit("µH"), {}, {}, drwT), Place::Shunt, 0, Element::Coil);

    Frame1 = frame("Frame1");
    lblfc = result("lblfc", Unit("MHz"), {}, {}, Frame1);
    lblbw = result("lblbw", Unit("MHz"), {}, {}, Frame1);
    lblq = result("lblq", Unit(), {}, {}, Frame1);
    reserve(lblfc, {tr("LA FREQUENZA DI CENTRO BANDA E' 9999,99999 MHz")});
    reserve(lblbw, {tr("LA BANDA PASSANTE E' 9.999,999 MHz"), tr("LA BANDA PASSANTE E' 0,0009999 MHz")});
    reserve(lblq, {tr("IL FATTORE DI MERITO TEORICO E' 9.999,999")});
    lblfattoreq = result("lblfattoreq", Unit::text());
    reserve(lblfattoreq, {tr(kTooHighQ)});

    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdchiamabobine = button("cmdchiamabobine", tr("COSTRUZIONE BOBINE"));
    Command1 = button("Command1", tr("STAMPA SCHEDA"));
    cmdchiudi = button("cmdchiudi", tr("CHIUDI"));

    Frame1->setLayout(column({lblfc, lblbw, lblq}));
    QBoxLayout *drawings = row({drwpigreco, drwT});
    drawings->setSpacing(24);
    setBody(column({row({grid({{lblimpedenza, txtimpedenza}, {lblf1, txtf1}, {lblf2, txtf2}}), nullptr, Frame1}),
                    drawings, lblfattoreq}),
            {nullptr, {cmdcalcola, cmdchiamabobine, Command1, cmdchiudi}});
    hide({Frame1});
    // The frame of centre, band and Q appears with the first calculation and
    // stays for good; its lines go blank on an edit.
    keepOnPurpose({Frame1, lblfc, lblbw, lblq});

    results({lblzin, lblzout, lblc1, lbll1, lblc2a, lblc2b, lbll2a, lblzin2, lblzout2, lblc1a, lblc1b, lbll1a, lblc2,
             lbll2, lblfc, lblbw, lblq, lblfattoreq},
            {txtimpedenza, txtf1, txtf2}, OnEdit::Restore);
    onClick(cmdcalcola, [this] { calculate(); });
    onClick(cmdchiamabobine, [this] { openCompanion(QStringLiteral("frmbobine"), OpenMode::Modeless); });
    onClick(Command1, [this] { printImage({cmdcalcola, cmdchiamabobine, Command1, cmdchiudi}); });
    exitButton(cmdchiudi);
}

void frmpassabandakcostante::calculate()
{
    const double Z = read(txtimpedenza), f1 = read(txtf1), f2 = read(txtf2);
    if (!dataPresent({f2, f1, Z}, MissingRule::Zero, txtimpedenza))
        return;
    // A band with no width, or upside down, has no filter.
    if (f1 >= f2) {
        message(invalidDataMessage(tr("FREQUENZE INVERTITE")), txtf1);
        return;
    }
    // Two negative inputs pass the checks above, but would give negative elements or Q.
    if (Z < 0 || f1 < 0) {
        message(invalidDataMessage(), Z < 0 ? txtimpedenza : txtf1);
        return;
    }
    // Every arm resonates at the geometric mean of the cut-offs, the band's
    // centre on a logarithmic scale.
    const double fc = std::sqrt(f1 * f2), B = f2 - f1, Q = fc / B;
    // Each element as shown, rounded; the others follow from the rounded values.
    const double L1exact = Z / (B * 3.14), C1exact = 1e6 * B / (fc * fc * Z * 12.56);
    const double L2exact = B * Z / (fc * fc * 12.56), C2exact = 1e6 / (B * Z * 3.14);
    const QString L1text = formatFixedDigits(L1exact, 1);
    const QString C1text = formatFixedDigits(C1exact, 1);
    const QString L2text = formatFixedDigits(L2exact, 3);
    const QString C2text = formatFixedDigits(C2exact, 1);
    const double L1 = readBack(L1text), C1 = readBack(C1text), L2 = readBack(L2text), C2 = readBack(C2text);
    const QString ends = formatGeneral(Z) + tr(" OHM");
    const QString halfC2 = formatGeneral(C2 / 2) + QStringLiteral(" pF");
    const QString twiceC1 = formatGeneral(C1 * 2) + QStringLiteral(" pF");
    const QString twiceL2 = QStringLiteral("2 x ") + formatGeneral(L2 * 2) + kMicroHenry;
    const QString halfL1 = QStringLiteral("2 x ") + formatGeneral(L1 / 2) + kMicroHenry;
    // Three decimals of a MHz, and more below 1 MHz so that an IF or an audio
    // band keeps three significant digits; the root has no end of digits.
    // Counted on the value rounded to those digits: 7.1 - 7 is 0.0999999...
    // in binary, and shows as 0,100 as 3.1 - 3 does.
    auto decimals = [](double v) {
        const double magnitude = std::floor(std::log10(v));
        const double scale = std::pow(10, 2 - magnitude);
        const double rounded = std::round(v * scale) / scale;
        return std::max(3, 2 - int(std::floor(std::log10(rounded))));
    };
    const QString centre = tr("LA FREQUENZA DI CENTRO BANDA E' ")
                           + formatGeneral(readBack(formatFixed(fc, decimals(fc)))) + QStringLiteral(" MHz");
    const QString band = tr("LA BANDA PASSANTE E' ") + formatFixed(B, decimals(B)) + QStringLiteral(" MHz");
    const QString merit = tr("IL FATTORE DI MERITO TEORICO E' ") + formatFixed(Q, 3);

    m_impedance = Z;
    m_from = f1;
    m_to = f2;
    put(lbll1, L1exact, L1text + kMicroHenry);
    put(lblc1, C1exact, C1text + QStringLiteral(" pF"));
    put(lblc2a, C2 / 2, halfC2);
    put(lblc2b, C2 / 2, lblc2a->text());
    put(lbll2a, L2 * 2, twiceL2);
    put(lbll2, L2exact, L2text + kMicroHenry);
    put(lblc2, C2exact, C2text + QStringLiteral(" pF"));
    put(lblc1a, C1 * 2, twiceC1);
    put(lblc1b, C1 * 2, lblc1a->text());
    put(lbll1a, L1 / 2, halfL1);
    put(lblzin, Z, ends);
    for (QLabel *end : {lblzout, lblzin2, lblzout2})
        put(end, Z, lblzin->text());
    put(lblfc, fc, centre);
    put(lblbw, B, band);
    put(lblq, Q, merit);
    put(lblfattoreq, Q > 10 ? tr(kTooHighQ) : QString());
    show({Frame1});
}

std::vector<NamedCircuit> frmpassabandakcostante::namedCircuits() const
{
    const auto build = [this](std::initializer_list<ShownPart> elements) -> std::optional<Circuit> {
        const std::optional<std::vector<CircuitPart>> parts = partsShown(this, elements);
        if (!parts)
            return std::nullopt;
        Circuit c;
        c.parts = *parts;
        c.sourceImpedance = c.loadImpedance = m_impedance;
        c.designFrequency = std::sqrt(m_from * m_to) * 1e6;
        c.isBandPass = true;
        c.bandFrom = m_from * 1e6;
        c.bandTo = m_to * 1e6;
        return c;
    };
    // Pi: the series resonator from the input 1 through 3 to the output 2, a
    // shunt resonator at each end (one coil legend for both).
    const std::optional<Circuit> pi = build({{"C2a", lblc2a, 1, 0}, {"L2a", lbll2a, 1, 0}, {"L1", lbll1, 1, 3},
                                             {"C1", lblc1, 3, 2}, {"C2b", lblc2b, 2, 0}, {"L2b", lbll2a, 2, 0}});
    // T: a series resonator at each end (one coil legend for both), through 3
    // and 4 to 5, and the shunt resonator at 4.
    const std::optional<Circuit> t = build({{"C1a", lblc1a, 1, 3}, {"L1a", lbll1a, 3, 4}, {"L2", lbll2, 4, 0},
                                            {"C2", lblc2, 4, 0}, {"L1b", lbll1a, 4, 5}, {"C1b", lblc1b, 5, 2}});
    if (!pi || !t)
        return {};
    return {{QStringLiteral("PI"), *pi}, {QStringLiteral("T"), *t}};
}

std::optional<Circuit> frmpassabandakcostante::circuit() const
{
    return firstCircuit();
}

} // namespace zf

ZF_REGISTER_WINDOW(frmpassabandakcostante)
