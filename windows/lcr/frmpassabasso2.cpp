/*
 * Designs an alternative LC low-pass from an impedance and a cut-off in MHz: a pi section whose
 * series arm is a coil bridged by a capacitor, between two equal shunt capacitors. The constructor
 * places the value legends on the drawing and ties them to the two fields. calculate fills them
 * and keeps the frequency. circuit rebuilds the shown section as a Circuit, with the impedance
 * read from the input legend.
 */
#include "windows/lcr/frmpassabasso2.h"

#include "calc/circuitdesign.h"
#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"
#include "windows/lcr/filtersections.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace zf {

namespace {

using namespace ladder;
const Section kSection{Form::Pi, Arm::ParallelLC, Arm::Capacitor};

} // namespace

frmpassabasso2::frmpassabasso2()
    : CalculatorWindow(Kind::OnDemand, tr("ALTRO FILTRO \"  L C  \" PASSA BASSO"), {7000, 5500})
{
    QLabel *lblimpedenza = label("lblimpedenza", tr("IMPEDENZA INPUT = OUTPUT in OHM"));
    // The impedance field starts with 50.
    txtimpedenza = field("txtimpedenza", Text(QStringLiteral("50")));
    input(txtimpedenza, lblimpedenza, Unit("Ω"), {0, HUGE_VAL});
    QLabel *lblfrequenza = label("lblfrequenza", tr("FREQUENZA DI TAGLIO in MHz"));
    txtf = field("txtf");
    input(txtf, lblfrequenza, Unit("MHz"), {0, HUGE_VAL});

    Drawing *drwfiltro = drawing("drwfiltro", kSize, [](QPainter &p) { paint(p, kSection); });
    drwfiltro->setShows(tr("Filtro passa-basso"));
    // The legends keep the section's own rectangles, with no widening.
    auto at = [](Place place, int index, Element element) { return legend(kSection, place, index, element); };
    lblzin = place(drwfiltro, label("lblzin", QStringLiteral("INPUT"), {}, drwfiltro), endLegend(false));
    lblzout = place(drwfiltro, label("lblzout", QStringLiteral("OUTPUT"), {}, drwfiltro), endLegend(true));
    // The ends' legends show the impedance once calculated.
    quantity(lblzin, Unit("Ω"));
    quantity(lblzout, Unit("Ω"));
    lbll = place(drwfiltro, result("lbll", Unit("µH"), {}, {}, drwfiltro), at(Place::Series, 0, Element::Coil));
    lblc1 = place(drwfiltro, result("lblc1", Unit("pF"), {}, {}, drwfiltro), at(Place::Series, 0, Element::Capacitor));
    lblc2a = place(drwfiltro, result("lblc2a", Unit("pF"), {}, {}, drwfiltro), at(Place::Shunt, 0, Element::Capacitor));
    lblc2b = place(drwfiltro, result("lblc2b", Unit("pF"), {}, {}, drwfiltro), at(Place::Shunt, 1, Element::Capacitor));

    QLabel *lblnota = note("lblnota", tr("ARROTONDARE I CONDENSATORI SEMPRE PER DIFETTO"));
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdchiamabobine = button("cmdchiamabobine", tr("COSTRUZIONE BOBINE"));
    cmdstampa = button("cmdstampa", tr("STAMPA SCHEDA"));
    cmdchiudi = button("cmdchiudi", tr("CHIUDI"));

    setBody(column({row({grid({{lblimpedenza, txtimpedenza}, {lblfrequenza, txtf}}), nullptr}), drwfiltro, lblnota}),
            {nullptr, {cmdcalcola, cmdchiamabobine, cmdstampa, cmdchiudi}});

    results({lblzin, lblzout, lbll, lblc1, lblc2a, lblc2b}, {txtimpedenza, txtf}, OnEdit::Restore);
    onClick(cmdcalcola, [this] { calculate(); });
    onClick(cmdchiamabobine, [this] { openCompanion(QStringLiteral("frmbobine"), OpenMode::Modeless); });
    onClick(cmdstampa, [this] { printImage({cmdcalcola, cmdchiamabobine, cmdstampa, cmdchiudi}); });
    exitButton(cmdchiudi);
}

void frmpassabasso2::calculate()
{
    const double Z = read(txtimpedenza), f = read(txtf);
    if (!dataPresent({f, Z}, MissingRule::Zero, txtimpedenza))
        return;
    // Both negative pass the check, but no line has a negative impedance.
    if (Z < 0) {
        message(invalidDataMessage(), txtimpedenza);
        return;
    }
    // 0.6, 270000 and 600000 are this design's constants. With Z in Ω and f in MHz, the coil comes
    // out in µH and the capacitors in pF. For Z = 50 and f = 10: coil ≈ 0.478 µH, series capacitor
    // ≈ 171.97 pF, shunt capacitors ≈ 191.08 pF.
    const double coil = 0.6 * Z / (f * 6.28), seriesCapacitor = 270000 / (f * Z * 3.14);
    const double shuntCapacitor = 600000 / (f * Z * 6.28);
    // Only the shown texts are rounded; the labels receive the exact values alongside them.
    const QString L = formatFixed(coil, 3);
    const QString C1 = formatFixedDigits(seriesCapacitor, 1);
    const QString C2 = formatFixedDigits(shuntCapacitor, 1);
    const QString ends = formatGeneral(Z) + tr(" OHM");
    // Kept in MHz for circuit(), which converts it to Hz.
    m_frequency = f;
    put(lbll, coil, L + QStringLiteral(" µH"));
    put(lblc1, seriesCapacitor, C1 + QStringLiteral(" pF"));
    put(lblc2a, shuntCapacitor, C2 + QStringLiteral(" pF"));
    // The second shunt capacitor reuses the first's text so both legends read alike; the output
    // end likewise copies the input's.
    put(lblc2b, shuntCapacitor, lblc2a->text());
    put(lblzin, Z, ends);
    put(lblzout, Z, lblzin->text());
}

std::optional<Circuit> frmpassabasso2::circuit() const
{
    // The shunt capacitors at the input 1 and the output 2, the coil and the
    // capacitor that bridges it between them; the ends' impedance is the
    // source's and the load's.
    const std::optional<double> Z = quantities().valueShown(lblzin);
    Circuit c;
    const std::optional<std::vector<CircuitPart>> parts = partsShown(this, {{"C2a", lblc2a, 1, 0}, {"L1", lbll, 1, 2}, {"C1", lblc1, 1, 2}, {"C2b", lblc2b, 2, 0}});
    // There is no circuit when partsShown finds a part missing or lblzin shows no value. The
    // impedance comes from what lblzin shows, not from a member.
    if (!parts || !Z)
        return std::nullopt;
    c.parts = *parts;
    c.sourceImpedance = c.loadImpedance = *Z;
    // m_frequency is in MHz and the circuit wants hertz, so 10 MHz becomes 1e7.
    c.designFrequency = m_frequency * 1e6;
    return c;
}

} // namespace zf

ZF_REGISTER_WINDOW(frmpassabasso2)
