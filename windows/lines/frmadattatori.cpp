/*
 * Computes a quarter-wave matching section between an antenna and a 52 or 75 Ohm downlead, and
 * draws the dipole, the section and the downlead. The constructor builds the inputs, the text
 * results and the legends placed on the drawing. CALCOLA runs calculate, which fills both the text
 * results and the legends from the chosen cable and the two fields, and keeps the frequency and
 * velocity factor it used. circuit reads those kept values, together with the values shown, to
 * rebuild the section as a line, so it yields nothing until a calculation has been shown. Choosing
 * the other cable clears the results.
 */
#include "windows/lines/frmadattatori.h"

#include "calc/circuitdesign.h"
#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/legends.h"
#include "calc/numbers.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"
#include "windows/lines/cabledelay.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace zf {

namespace {

// The dipole on top, the quarter-wave section hanging from its feed point,
// the downlead below the joint; in twips.
constexpr double kWidth = 4400, kHeight = 4700;
// The dipole wire runs at kWireY with its feed gap centred on kFeedX. The connector is centred on
// kJointY, the downlead ends at kBottomY, and the section's length is dimensioned at kDimensionX,
// left of the cable.
constexpr double kWireY = 500, kFeedX = 2000, kArmLeft = 350, kArmRight = 3650;
constexpr double kJointY = 2750, kBottomY = 4400;
constexpr double kDimensionX = 1500;

void paintAdapter(QPainter &p)
{
    namespace s = schematic;
    s::insulatorEnd(p, {kArmLeft, kWireY}, {kArmLeft - 300, kWireY});
    s::insulatorEnd(p, {kArmRight, kWireY}, {kArmRight + 300, kWireY});
    s::antennaConductor(p, {kArmLeft, kWireY}, {kFeedX - 110, kWireY});
    s::antennaConductor(p, {kFeedX + 110, kWireY}, {kArmRight, kWireY});
    // The point returned anchors both the section's top and the dimension's upper end.
    const QPointF feed = s::dipoleFeedPoint(p, {kFeedX - 110, kWireY}, {kFeedX + 110, kWireY});

    // The section in the colour of its own cable, the downlead in black,
    // joined by a connector.
    constexpr double bare = 120;
    p.save();
    p.setBrush(QColor(170, 60, 50));
    // Both cables stop 90 twips from kJointY, half the height of the 180-twip connector drawn
    // after them, which is painted over their ends.
    schematic::coaxCable(p, {kFeedX, feed.y() + bare}, {kFeedX, kJointY - 90 - bare}, 160, bare);
    p.setBrush(QColor(60, 60, 60));
    schematic::coaxCable(p, {kFeedX, kJointY + 90 + bare}, {kFeedX, kBottomY - 45 - bare}, 160, bare);
    p.setBrush(QColor(200, 200, 200));
    p.drawRoundedRect(QRectF(kFeedX - 130, kJointY - 90, 260, 180), 30, 30);
    p.restore();
    s::terminal(p, {kFeedX, kBottomY});

    p.save();
    p.setPen(QPen(Qt::darkBlue, 15));
    // The dimension spans from the feed point to the connector's centre, the length lbllung shows;
    // the dotted lines carry both ends over from the cable's edge.
    s::dimension(p, {kDimensionX, feed.y()}, {kDimensionX, kJointY});
    p.setPen(QPen(Qt::darkBlue, 10, Qt::DotLine));
    p.drawLine(QPointF(kFeedX - 160, feed.y()), QPointF(kDimensionX - 80, feed.y()));
    p.drawLine(QPointF(kFeedX - 160, kJointY), QPointF(kDimensionX - 80, kJointY));
    p.restore();
}

} // namespace

frmadattatori::frmadattatori()
    : CalculatorWindow(Kind::OnDemand,
                       tr("ADATTAMENTO D' IMPEDENZA           TRASFORMATORI A 1/4 D'ONDA"), {9600, 6800})
{
    Frame1 = frame("Frame1", tr(" IMPEDENZA CAVO DI DISCESA "));
    Option1 = &options("Option1", {tr("IMPEDENZA  52 Ohm"), tr("IMPEDENZA  75 Ohm")}, Frame1,
                       [this](int) { optionClick(); });
    QLabel *lblf = label("lblf", tr("FREQUENZA DI UTILIZZO IN  MHz  : "));
    txtf = field("txtf");
    input(txtf, lblf, Unit("MHz"), {0, HUGE_VAL});
    QLabel *lblzant = label("lblzant", tr("IMPEDENZA ANTENNA IN OHM : "));
    txtimpantenna = field("txtimpantenna");
    input(txtimpantenna, lblzant, Unit("Ω"), {0, HUGE_VAL});
    lblimpadattatore = result("lblimpadattatore", Unit("Ω"));
    reserve(lblimpadattatore, {tr("IMPEDENZA DELL'ADATTATORE : OHM  %1").arg(QStringLiteral("99.999,9"))});
    lbllunghezza = result("lbllunghezza", Unit("m"));
    reserve(lbllunghezza, {tr("LUNGHEZZA DELLO SPEZZONE : mt.  %1").arg(QStringLiteral("9999,99"))});
    QLabel *lbltesto = note("lbltesto", tr(
        "UN ADATTATORE D' IMPEDENZA CONSENTE DI UTILIZZARE UNA LINEA DI ALIMENTAZIONE CON IMPEDENZA CARATTERISTICA "
        "DIVERSA DA QUELLA DELL'ANTENNA NEL PUNTO DI COLLEGAMENTO."));
    QLabel *Label2 = note("Label2", tr(
        "UN POSSIBILE ADATTATORE E' QUELLO CON LINEA AD UN QUARTO D' ONDA,  COSTITUITO DA UN TRATTO DI LINEA DI "
        "LUNGHEZZA PARI ALLA QUARTA PARTE DELLA LUNGHEZZA D'ONDA DI TRASMISSIONE."));
    QLabel *Label3 = note("Label3", tr(
        "IL TRATTO AGGIUNTIVO PUO' CONSISTERE IN UNA LINEA BIFILARE O PIU' COMODAMENTE IN UNO SPEZZONE DI CAVO "
        "COASSIALE, DI IMPEDENZA CARATTERISTICA NOTA E SEMPRE DI LUNGHEZZA PARI AD UN QUARTO D' ONDA."));

    Drawing *drwadattatore = drawing("drwadattatore", QSize(int(kWidth), int(kHeight)), paintAdapter);
    drwadattatore->setShows(tr("Adattatore a un quarto d'onda"));
    const Legends value(this, drwadattatore, &frmadattatori::result);
    const Legends caption(this, drwadattatore, &frmadattatori::label);
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    // Right-aligned just left of the dimension and centred on it: (500 + 2750) / 2 − 150 = 1475
    // puts the 300-twip box around the dimension's midpoint.
    lbllung = value("lbllung", tr("1/4 LAMBDA"), {0, (kWireY + kJointY) / 2 - 150, kDimensionX - 100, 300},
                    Qt::AlignRight | Qt::AlignVCenter);
    lblimpantenna = value("lblimpantenna", {}, {kFeedX + 250, kWireY + 150, 1900, 300}, left);
    quantity(lbllung, Unit("m"));
    quantity(lblimpantenna, Unit("Ω"));
    caption("Label1", tr("CAVO DISCESA"), {kFeedX + 250, kJointY + 500, 2100, 300}, left);
    lblimplinea = value("lblimplinea", {}, {kFeedX + 250, kJointY + 820, 2100, 300}, left);
    quantity(lblimplinea, Unit("Ω"));

    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdchiamacavi = button("cmdchiamacavi", tr("CAVI COASSIALI"));
    cmdchiamaesempi = button("cmdchiamaesempi", tr("ESEMPI IN  PRATICA"));
    cmdesci = button("cmdesci", tr("E S C I"));

    Frame1->setLayout(column({(*Option1)[0], (*Option1)[1]}));
    // The fields stay beside their prompts.
    setBody(row({column({Frame1, row({grid({{lblf, txtf}, {lblzant, txtimpantenna}}), nullptr}), lblimpadattatore,
                         lbllunghezza, lbltesto, Label2, Label3, nullptr}),
                 drwadattatore}),
            {nullptr, {cmdcalcola, cmdchiamacavi, cmdchiamaesempi, cmdesci}});

    // The drawing shows one calculation: a refused one leaves none of its values there.
    results({lblimpadattatore, lbllunghezza, lblimpantenna}, {txtf, txtimpantenna});
    // Restore puts the 1/4 LAMBDA name back on any edit of either field, so the drawing names the
    // section until a calculation gives its length.
    results({lbllung}, {txtf, txtimpantenna}, OnEdit::Restore);
    onClick(cmdcalcola, [this] { calculate(); });
    onClick(cmdchiamacavi, [this] { openCompanion(QStringLiteral("frmcaviRG"), OpenMode::Modeless); });
    onClick(cmdchiamaesempi, [this] { openCompanion(QStringLiteral("frmesempiadattatori"), OpenMode::Modeless); });
    exitButton(cmdesci);
}

void frmadattatori::optionClick()
{
    // These results belong to the other cable's impedance and velocity factor, so they go when the
    // cable changes; the fields keep their values for the next CALCOLA.
    clear({lbllunghezza, lblimpadattatore, lblimpantenna, lblimplinea});
}

void frmadattatori::calculate()
{
    const double f = read(txtf), zant = read(txtimpantenna);
    const bool line52 = Option1->isSelected(0);
    const int zline = line52 ? 52 : 75;
    const double vf = line52 ? 0.66 : 0.8;
    // Equal impedances need no section: a notice pointing at the antenna field ends the
    // calculation before any check or result.
    if (zant == zline) {
        message(noticeMessage(tr("NON OCCORRE ADATTATORE")), txtimpantenna);
        return;
    }
    if (!dataPresent({double(zline), zant, f}, MissingRule::Zero, txtf))
        return;
    // Two negatives pass the check, but no antenna has a negative impedance
    // and no line is cut for a negative frequency.
    positive(zant);
    positive(f);
    // The section's impedance is the square root of line times antenna: a 52 Ohm line and a 100
    // Ohm antenna give √5200 ≈ 72.1 Ohm.
    const double adapterOhms = std::sqrt(zline * zant);
    const QString zq = formatFixedDigits(adapterOhms, 1);
    // 75/f is a quarter of the free-space wavelength in metres for f in MHz, shortened by the
    // cable's velocity factor: 14 MHz on the 52 Ohm cable gives 0.66 × 75 / 14 ≈ 3.536 m. The
    // labels receive the exact value and show the rounded one.
    const double exactLength = vf * 75 / f;
    const double length = roundedFixed(exactLength, decimalsForDigits(exactLength, 2));
    // Kept for circuit, which must use the frequency and cable of the section on show.
    m_frequency = f;
    m_velocityFactor = vf;
    put(lblimpadattatore, adapterOhms, tr("IMPEDENZA DELL'ADATTATORE : OHM  %1").arg(zq));
    put(lbllunghezza, exactLength, tr("LUNGHEZZA DELLO SPEZZONE : mt.  %1").arg(formatGeneral(length)));
    put(lbllung, exactLength, formatGeneral(length) + tr(" mt."));
    put(lblimpantenna, zant, formatGeneral(zant) + tr(" Ohm"));
    put(lblimplinea, zline, formatGeneral(zline) + tr("  Ohm"));
}

std::optional<Circuit> frmadattatori::circuit() const
{
    // The downlead is the source, the antenna the load, the section a line
    // from 1 to 2 whose delay is that of its length in its cable.
    std::optional<Circuit> c = matchingCircuit(this, lblimplinea, lblimpantenna, m_frequency);
    std::optional<CircuitPart> section = partShown(this, CircuitPart::Kind::Line, QStringLiteral("T1"), lblimpadattatore, 1, 2);
    const std::optional<double> length = quantities().valueShown(lbllung);
    // m_velocityFactor starts at 0, so before the first calculation this test fails and no circuit
    // is given; it also rejects NaN.
    if (!c || !section || !length || !(m_velocityFactor > 0))
        return std::nullopt;
    // At 14 MHz a 3.536 m section of 0.66 cable delays about 17.9 ns, a quarter of the 71.4 ns
    // period. This holds for either cable, since the length already carries the velocity factor.
    section->delay = cableDelay(*length, m_velocityFactor);
    c->parts = {*section};
    return c;
}

} // namespace zf

ZF_REGISTER_WINDOW(frmadattatori)
