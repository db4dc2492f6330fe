/*
 * Designs the L network that matches a short, capacitive antenna to a 50 Ohm line: a series coil
 * from the antenna to a node, and a shunt capacitor from that node to ground. The constructor
 * builds the three inputs, a schematic with the coil and capacitor values placed on it, and two
 * summary lines. calculate runs on the command, derives both parts and stores the antenna's values
 * and the frequency. circuit then rebuilds the network from the values shown in the schematic and
 * those stored values.
 */
#include "windows/antennas/frmreteadattamento.h"

#include "calc/circuitdesign.h"
#include "calc/drawing.h"
#include "calc/layout.h"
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

// In twips: the short vertical on the left, the series coil to the node, the
// shunt capacitor from the node to ground, the line's terminals on the right.
constexpr int kFeedX = 900, kTopY = 2300, kRailY = 3500, kCoilA = 1500, kCoilB = 3100, kNodeX = 3900, kTermX = 5400;
const QSize kPicture(7300, 3900);

// The coordinates come from the shared twip constants, which the constructor also uses to place
// the value legends beside the coil, the capacitor and the terminals.
void paintNetwork(QPainter &p)
{
    namespace s = schematic;
    s::antenna(p, {kFeedX, kTopY}, 1500);
    s::wire(p, {{kFeedX, kTopY}, {kCoilA, kTopY}});
    s::coil(p, {kCoilA, kTopY}, {kCoilB, kTopY}, 5);
    s::wire(p, {{kCoilB, kTopY}, {kTermX, kTopY}});
    s::dot(p, {kNodeX, kTopY});
    s::capacitor(p, {kNodeX, kTopY}, {kNodeX, kRailY});
    s::wire(p, {{kFeedX, kRailY}, {kTermX, kRailY}});
    s::dot(p, {kNodeX, kRailY});
    s::ground(p, {kFeedX, kRailY});
    s::terminal(p, {kTermX, kTopY});
    s::terminal(p, {kTermX, kRailY});
    s::text(p, {(kCoilA + kCoilB) / 2.0 - 60, kTopY + 420}, QStringLiteral("L"));
    s::text(p, {kNodeX - 420, (kTopY + kRailY) / 2.0 + 70}, QStringLiteral("C"));
}

} // namespace

frmreteadattamento::frmreteadattamento()
    : CalculatorWindow(Kind::OnDemand, tr("RETE DI ADATTAMENTO PER ANTENNE PIU' CORTE DI 1/4 LAMBDA"),
                       {9000, 7000})
{
    QLabel *Label1 = label("Label1", tr("FREQUENZA IN MHz"));
    txtfrequenza = field("txtfrequenza");
    input(txtfrequenza, Label1, Unit("MHz"), {0, HUGE_VAL});
    QLabel *Label2 = label("Label2", tr("COMPONENTE RESISTIVA IN OHM"));
    txtresistenza = field("txtresistenza");
    input(txtresistenza, Label2, Unit("Ω"), {0, 50});
    QLabel *Label3 = label("Label3", tr("COMPONENTE REATTIVA IN OHM (si può tralasciare il segno meno)"));
    txtreattanza = field("txtreattanza");
    // Either sign: only its size is used.
    input(txtreattanza, Label3, Unit("Ω"));
    QLabel *Label4 = note("Label4", tr("R < 50 OHM      X < ZERO"));

    Drawing *Picture1 = drawing("Picture1", kPicture, paintNetwork);
    Picture1->setShows(tr("Rete di adattamento alla base"));
    constexpr int legend = 280;
    lbll = result("lbll", Unit("µH"), {}, {}, Picture1);
    Picture1->place(lbll, QRect(kCoilA - 200, kTopY - 300 - legend, kCoilB - kCoilA + 400, legend));
    lblc = result("lblc", Unit("pF"), {}, {}, Picture1);
    Picture1->place(lblc, QRect(kNodeX + 230, (kTopY + kRailY - legend) / 2, 1500, legend), Qt::AlignLeft | Qt::AlignVCenter);
    QLabel *Label5 = label("Label5", tr("al tx 50 Ohm"), {}, Picture1);
    Picture1->place(Label5, QRect(kTermX + 200, (kTopY + kRailY - legend) / 2, 1650, legend), Qt::AlignLeft | Qt::AlignVCenter);

    lblserie = result("lblserie", Unit("Ω"));
    reserve(lblserie, {tr("LA REATTANZA SERIE COMPLESSIVA E'+/- %1 OHM PARI A µHENRY %2")
                           .arg(QStringLiteral("99999"), QStringLiteral("9.999,99"))});
    lblparallelo = result("lblparallelo", Unit("Ω"));
    reserve(lblparallelo, {tr("LA REATTANZA PARALLELO E'+/- %1 OHM PARI A  pF %2")
                               .arg(QStringLiteral("99999"), QStringLiteral("99999,9"))});
    QLabel *lblcommento = note("lblcommento",
                               tr("UN'ANTENNA TROPPO CORTA PER RISUONARE PRESENTA UNA REATTANZA CAPACITIVA: "
                                  "NOTE LA SUA COMPONENTE RESISTIVA E QUELLA REATTIVA SI CALCOLA LA RETE "
                                  "AD L CHE LA ADATTA AI 50 OHM DEL CAVO"));
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdchiamabobine = button("cmdchiamabobine", tr("COSTR.BOBINE"));
    cmdesci = button("cmdesci", tr("C H I U D I"));

    // The fields beside their prompts, not pushed to the window's right edge.
    setBody(column({row({grid({{Label1, txtfrequenza}, {Label2, txtresistenza}, {Label3, txtreattanza}}), nullptr}), Label4,
                    row({nullptr, Picture1, nullptr}), lblserie, lblparallelo, lblcommento}),
            {nullptr, {cmdcalcola, cmdchiamabobine, cmdesci}});

    results({lbll, lblc, lblserie, lblparallelo}, {txtfrequenza, txtresistenza, txtreattanza}, OnEdit::Restore);
    onClick(cmdcalcola, [this] { calculate(); });
    // Opens the window registered as frmbobine without blocking this one.
    onClick(cmdchiamabobine, [this] {
        openCompanion(QStringLiteral("frmbobine"), OpenMode::Modeless, QPoint(180, 180), QPoint(4100, 3000));
    });
    exitButton(cmdesci);
}

void frmreteadattamento::calculate()
{
    const double f = read(txtfrequenza);
    // The sign of either component is left out: a short antenna is capacitive.
    const double resistance = std::fabs(read(txtresistenza)), reactance = std::fabs(read(txtreattanza));
    // The negated comparison refuses a zero frequency, a zero resistance, a negative frequency and
    // any product that fails to compare, since only a true "greater than zero" passes.
    if (!(resistance * f > 0)) {
        message(invalidDataMessage(tr("DATI ERRATI O MANCANTI")), txtfrequenza);
        return;
    }
    // At 50 Ohm the ratio below is 1 and sqrt(ratio − 1) is zero, so the shunt reactance would
    // divide by zero.
    if (resistance >= 50) {
        message(invalidDataMessage(tr("MAX RESISTENZA 49 OHM")), txtresistenza);
        return;
    }
    // Q = sqrt(50/R − 1); the series reactance is R·Q and the shunt reactance is 50/Q. With R =
    // 12.5 the ratio is 4, Q ≈ 1.732, the series reactance ≈ 21.65 Ohm and the shunt ≈ 28.87 Ohm.
    const double ratio = 50 / resistance;
    const double series = resistance * std::sqrt(ratio - 1);
    const double shunt = checkFinite(resistance * ratio / std::sqrt(ratio - 1));
    // The coil must also cancel the antenna's own capacitive reactance, so that reactance's size
    // is added: X = 100 gives 121.65 Ohm.
    const double total = series + reactance;
    // f is in MHz. L in µH is X/(2πf), with 6.28 for 2π, and C in pF is 10⁶/(2π·X·f) ≈
    // 159000/(X·f). At 7 MHz this gives 121.65/43.96 ≈ 2.77 µH and 159000/202.1 ≈ 787 pF.
    const double inductance = total / (6.28 * f), capacitance = 159000 / (shunt * f);
    const QString microhenry = formatFixedDigits(inductance, 2);
    const QString picofarad = formatFixedDigits(capacitance, 1);
    // These are stored only once both checks pass, so circuit() uses the last accepted
    // calculation; before any calculation, the zero resistance makes it return nothing.
    m_resistance = resistance;
    m_reactance = reactance;
    m_frequency = f;
    put(lbll, inductance, tr("µH  ") + microhenry);
    put(lblc, capacitance, tr("pF  ") + picofarad);
    put(lblserie, total, tr("LA REATTANZA SERIE COMPLESSIVA E'+/- %1 OHM PARI A µHENRY %2")
                      .arg(formatFixedDigits(total, 0), microhenry));
    put(lblparallelo, shunt, tr("LA REATTANZA PARALLELO E'+/- %1 OHM PARI A  pF %2")
                          .arg(formatFixedDigits(shunt, 0), picofarad));
}

std::optional<Circuit> frmreteadattamento::circuit() const
{
    // The 50 Ohm line drives 1, where the capacitor goes to the ground; the
    // coil runs to the antenna at 2, its resistance with its reactance taken
    // as a capacitor's.
    const auto parts = partsShown(this, {{"C1", lblc, 1, 0}, {"L1", lbll, 1, 2}});
    // There is no circuit unless both parts are shown and the stored resistance and frequency are
    // positive.
    if (!parts || !(m_resistance > 0) || !(m_frequency > 0))
        return std::nullopt;
    Circuit c;
    c.parts = *parts;
    c.sourceImpedance = 50;
    c.loadImpedance = {m_resistance, -m_reactance};
    // The stored frequency is in MHz; the circuit takes Hz.
    c.designFrequency = m_frequency * 1e6;
    return c;
}

} // namespace zf

ZF_REGISTER_WINDOW(frmreteadattamento)
