#include "windows/lines/frmtrasformatubi.h"

#include "calc/circuitdesign.h"
#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/legends.h"
#include "calc/numbers.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"
#include "windows/lines/cabledelay.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <utility>

namespace zf {

namespace {

// The tubes seen from the side, cut open along their axis, with the line on
// the left and the antenna on the right; beside them, the tubes seen end on
// with their two diameters. In twips.
constexpr QSize kPicture(7500, 2700);
constexpr double kAxisY = 1450, kTubesLeft = 2600, kTubesRight = 5400;
constexpr double kOuterWall = 90, kOuterBore = 410;  // half the bore is d1 / 2
// The inner tube's radius as a share of the bore's: d2 / d1 once the diameters
// are calculated, within what stays readable, and this before.
constexpr double kInnerShareAtOpening = 150 / kOuterBore, kInnerShareMin = 0.25, kInnerShareMax = 0.85;
constexpr double kLengthY = 500;
constexpr double kEndX = 6800;
constexpr double kLineEnd = kTubesLeft - 300;  // where the line's braid leaves its cable
constexpr double kD1Y = kAxisY + 650, kD2Y = kAxisY - 650;
const QColor kMetal(170, 170, 175), kInnerMetal(205, 205, 210);

void paintTubes(QPainter &p, double innerShare)
{
    const double kInnerRadius = innerShare * kOuterBore;
    namespace s = schematic;
    const double boreTop = kAxisY - kOuterBore, boreBottom = kAxisY + kOuterBore;
    const double outerTop = boreTop - kOuterWall, outerBottom = boreBottom + kOuterWall;
    const double tubesLength = kTubesRight - kTubesLeft;
    p.save();
    p.setBrush(kMetal);
    p.drawRect(QRectF(kTubesLeft, outerTop, tubesLength, kOuterWall));
    p.drawRect(QRectF(kTubesLeft, boreBottom, tubesLength, kOuterWall));
    p.setBrush(kInnerMetal);
    p.drawRect(QRectF(kTubesLeft - 100, kAxisY - kInnerRadius, tubesLength + 200, 2 * kInnerRadius));
    p.restore();

    // The line: its inner conductor to the inner tube, its braid to the outer one.
    const double lineEnd = kLineEnd, braid = 80;
    p.save();
    p.setBrush(QColor(60, 60, 60));
    schematic::coaxCable(p, {200, kAxisY}, {lineEnd, kAxisY}, 2 * braid, 120);
    p.restore();
    s::wire(p, {{lineEnd + 120, kAxisY}, {kTubesLeft - 100, kAxisY}});
    s::wire(p, {{lineEnd, kAxisY - braid}, {lineEnd, outerTop + kOuterWall / 2}, {kTubesLeft, outerTop + kOuterWall / 2}});
    s::wire(p, {{lineEnd, kAxisY + braid}, {lineEnd, outerBottom - kOuterWall / 2},
                {kTubesLeft, outerBottom - kOuterWall / 2}});

    // The antenna: on the inner tube, against the outer one at ground.
    const double antennaX = kTubesRight + 450;
    s::wire(p, {{kTubesRight + 100, kAxisY}, {antennaX, kAxisY}});
    p.save();
    p.setPen(QPen(schematic::kCopper, 40, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(antennaX, kAxisY), QPointF(antennaX, 350));
    p.restore();
    s::wire(p, {{kTubesRight, outerBottom - kOuterWall / 2}, {antennaX - 250, outerBottom - kOuterWall / 2},
                {antennaX - 250, outerBottom + 200}});
    s::ground(p, {antennaX - 250, outerBottom + 200});

    // The tubes end on.
    p.save();
    p.setBrush(kMetal);
    QPainterPath ring;
    ring.addEllipse(QPointF(kEndX, kAxisY), kOuterBore + kOuterWall, kOuterBore + kOuterWall);
    ring.addEllipse(QPointF(kEndX, kAxisY), kOuterBore, kOuterBore);
    p.drawPath(ring);
    p.setBrush(kInnerMetal);
    QPainterPath inner;
    inner.addEllipse(QPointF(kEndX, kAxisY), kInnerRadius, kInnerRadius);
    inner.addEllipse(QPointF(kEndX, kAxisY), std::max(kInnerRadius - 50, kInnerRadius / 2),
                     std::max(kInnerRadius - 50, kInnerRadius / 2));
    p.drawPath(inner);
    p.restore();

    p.save();
    p.setPen(QPen(Qt::darkBlue, 15));
    s::dimension(p, {kTubesLeft, kLengthY}, {kTubesRight, kLengthY});
    s::dimension(p, {kEndX - kOuterBore, kD1Y}, {kEndX + kOuterBore, kD1Y});
    s::dimension(p, {kEndX - kInnerRadius, kD2Y}, {kEndX + kInnerRadius, kD2Y});
    p.setPen(QPen(Qt::darkBlue, 10, Qt::DotLine));
    for (double x : {kTubesLeft, kTubesRight})
        p.drawLine(QPointF(x, outerTop - 40), QPointF(x, kLengthY - 80));
    for (double x : {kEndX - kOuterBore, kEndX + kOuterBore})
        p.drawLine(QPointF(x, kAxisY), QPointF(x, kD1Y + 80));
    for (double x : {kEndX - kInnerRadius, kEndX + kInnerRadius})
        p.drawLine(QPointF(x, kAxisY), QPointF(x, kD2Y - 80));
    p.restore();
}

} // namespace

frmtrasformatubi::frmtrasformatubi()
    : CalculatorWindow(Kind::OnDemand,
                       tr("TRASFORMATORE D'IMPEDENZA A TUBI CONCENTRICI        L' IMPEDENZA DELLA LINEA E'  "
                                      "FISSATA IN 50 OHM"),
                       {10300, 8000})
{
    QLabel *Label3 = note("Label3", tr(
        "UTILIZZATO IN VHF  E  UHF.  E' UN TRASFORMATORE D'IMPEDENZA FORMATO DA DUE TUBI CONCENTRICI LUNGHI "
        "ENTRAMBI 1/4 D'ONDA . UN ESTREMO E' COLLEGATO ALL'ANTENNA CHE SI VUOLE ADATTARE, L'ALTRO ALLA LINEA"));
    QLabel *Label2 = note("Label2", tr(
        "PRIMA SI CALCOLA L'IMPEDENZA RICHIESTA POI PER APPROSSIMAZIONE IL DIAMETRO DEI TUBI"));
    QLabel *lblzant = label("lblzant", tr("IMPEDENZA  ANTENNA in OHM"));
    txtzant = field("txtzant");
    input(txtzant, lblzant, Unit("Ω"), {0, HUGE_VAL});
    QLabel *lblfrequenza = label("lblfrequenza", tr("FREQUENZA in MHz"));
    txtfrequenza = field("txtfrequenza");
    input(txtfrequenza, lblfrequenza, Unit("MHz"), {0, HUGE_VAL});
    lblimprichiesta = result("lblimprichiesta", Unit("Ω"));
    reserve(lblimprichiesta, {tr(" L'IMPEDENZA RICHIESTA DAL TRASFORMATORE E' ") + QStringLiteral("99.999,9") + tr(" OHM")});
    QLabel *Label4 = note("Label4", tr(
        "ASSEGNARE PER APPROSSIMAZIONE DEI VALORI AL DIAMETRO DEI DUE TUBI IN MODO CHE L'IMPEDENZA OTTENUTA SI "
        "AVVICINI IL PIU'  POSSIBILE  ALL'IMPEDENZA  RICHIESTA"));
    QLabel *lbldiam1 = label("lbldiam1", tr("DIAMETRO INTERNO DEL TUBO ESTERNO in mm (d1)"));
    txtd1 = field("txtd1");
    input(txtd1, lbldiam1, Unit("mm"), {0, HUGE_VAL});
    QLabel *lbldiam2 = label("lbldiam2", tr("DIAMETRO ESTERNO DEL TUBO INTERNO in mm (d2)"));
    txtd2 = field("txtd2");
    input(txtd2, lbldiam2, Unit("mm"), {0, HUGE_VAL});
    lblimpottenuta = result("lblimpottenuta", Unit("Ω"));
    reserve(lblimpottenuta, {tr("L'IMPEDENZA OTTENUTA E' ") + QStringLiteral("9.999,9") + tr(" OHM")});
    lbllunghezza = result("lbllunghezza", Unit("cm"));
    reserve(lbllunghezza, {tr("IL TRASFORMATORE E' LUNGO cm. %1").arg(QStringLiteral("99999,9"))});

    m_innerShare = kInnerShareAtOpening;
    drwtubi = drawing("drwtubi", kPicture, [this](QPainter &p) { paintTubes(p, m_innerShare); });
    drwtubi->setShows(tr("Sezione dei tubi coassiali"));
    const Legends legend(this, drwtubi, &frmtrasformatubi::label), value(this, drwtubi, &frmtrasformatubi::result);
    // The dimensions name themselves until the second step gives their values.
    lbllung = value("lbllung", tr("lunghezza"), {kTubesLeft, kLengthY - 380, kTubesRight - kTubesLeft, 300},
                     Qt::AlignCenter);
    lbld1 = value("lbld1", QStringLiteral("d1"), {kEndX - 700, kD1Y + 80, 1400, 300}, Qt::AlignCenter);
    lbld2 = value("lbld2", QStringLiteral("d2"), {kEndX - 700, kD2Y - 380, 1400, 300}, Qt::AlignCenter);
    quantity(lbllung, Unit("cm"));
    quantity(lbld1, Unit("mm"));
    quantity(lbld2, Unit("mm"));
    legend("Label1", tr("AL COASSIALE 50 OHM"), {0, kAxisY + 200, kLineEnd - 100, 300},
           Qt::AlignLeft | Qt::AlignVCenter);

    QLabel *Label7 = hint("Label7", tr("SEPARARE GLI EVENTUALI DECIMALI CON IL PUNTO"));
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA IMPEDENZA RICHIESTA"));
    cmdcalcola1 = calculateCommand("cmdcalcola1", tr("CALCOLA IMPEDENZA OTTENUTA"));
    cmdesci = button("cmdesci", tr("C H I U D I"));

    // One column of fields beside their prompts; the results and the second
    // step's note run across under them.
    QGridLayout *steps = grid({{lblzant, txtzant, nullptr}, {lblfrequenza, txtfrequenza, nullptr}});
    int rowIndex = 2;
    for (QWidget *across : {static_cast<QWidget *>(lblimprichiesta), static_cast<QWidget *>(Label4)})
        steps->addWidget(across, rowIndex++, 0, 1, 3);
    for (const auto &[prompt, input] : {std::pair{lbldiam1, txtd1}, std::pair{lbldiam2, txtd2}}) {
        steps->addWidget(prompt, rowIndex, 0);
        steps->addWidget(input, rowIndex++, 1);
    }
    for (QLabel *across : {lblimpottenuta, lbllunghezza})
        steps->addWidget(across, rowIndex++, 0, 1, 3);
    steps->setColumnStretch(2, 1);
    setBody(column({Label3, Label2, steps, drwtubi}),
            {Label7, {cmdcalcola, cmdcalcola1, cmdesci}});

    // The second step's results rest on the antenna and the frequency of the
    // first as much as on the diameters.
    results({lblimprichiesta}, {txtzant, txtfrequenza}, OnEdit::Restore);
    results({lblimpottenuta, lbllunghezza, lbld1, lbld2, lbllung}, {txtzant, txtfrequenza, txtd1, txtd2},
            OnEdit::Restore);
    // What the first step read belongs to the fields it read: once one of them
    // is edited, the second step waits for a new first step.
    for (QLineEdit *f : {txtzant, txtfrequenza})
        onChange(f, [this] { m_zant = m_f = 0; });
    // The tubes end on are drawn as calculated until an edit, like their legends.
    for (QLineEdit *f : {txtzant, txtfrequenza, txtd1, txtd2})
        onChange(f, [this] { showInnerShare(kInnerShareAtOpening); });
    onClick(cmdcalcola, [this] { requiredImpedance(); });
    onClick(cmdcalcola1, [this] { obtainedImpedance(); });
    exitButton(cmdesci);
    // Enter presses the button of the step a field belongs to.
    setCalculateButton(cmdcalcola, {txtzant, txtfrequenza});
    setCalculateButton(cmdcalcola1, {txtd1, txtd2});
}

void frmtrasformatubi::requiredImpedance()
{
    m_zant = read(txtzant);
    m_f = read(txtfrequenza);
    if (!dataPresent({m_zant, m_f}, MissingRule::NonPositive, txtzant))
        return;
    // Both negative pass the check; no antenna has a negative impedance.
    const double requiredOhms = std::sqrt(50 * positive(m_zant));
    const QString required = formatFixed(requiredOhms, 1);
    put(lblimprichiesta, requiredOhms, tr(" L'IMPEDENZA RICHIESTA DAL TRASFORMATORE E' ") + required + tr(" OHM"));
}

void frmtrasformatubi::obtainedImpedance()
{
    const double d1 = read(txtd1), d2 = read(txtd2);
    if (!dataPresent({d2, d1, m_f, m_zant}, MissingRule::NonPositive, txtzant))
        return;
    // Two negative diameters can pass both checks above; no tube has one.
    if (d1 * d2 == 0 || d1 <= d2 || d2 <= 0) {
        message(invalidDataMessage(tr("DIAMETRI NON CORRETTI")), txtd1);
        return;
    }
    const double obtainedOhms = 138 * std::log10(d1 / d2);
    const QString obtained = formatFixed(obtainedOhms, 1);
    // A first step with two negatives left a negative frequency, which gives no length.
    const double exactLength = 7490 / positive(m_f);
    const double length = roundedFixed(exactLength, decimalsForDigits(exactLength, 1));
    put(lblimpottenuta, obtainedOhms, tr("L'IMPEDENZA OTTENUTA E' ") + obtained + tr(" OHM"));
    put(lbllunghezza, exactLength, tr("IL TRASFORMATORE E' LUNGO cm. %1").arg(formatGeneral(length)));
    put(lbld1, d1, formatGeneral(d1) + tr(" mm"));
    put(lbld2, d2, formatGeneral(d2) + tr(" mm"));
    put(lbllung, exactLength, formatGeneral(length) + tr(" cm"));
    showInnerShare(std::clamp(d2 / d1, kInnerShareMin, kInnerShareMax));
}

void frmtrasformatubi::showInnerShare(double share)
{
    m_innerShare = share;
    drwtubi->update();
}

std::optional<Circuit> frmtrasformatubi::circuit() const
{
    // The 50 Ohm line drives the tubes, an air line from 1 to 2 of the
    // impedance their diameters give and of the length shown; the antenna,
    // as the first step read it, is the load.
    std::optional<CircuitPart> tubes = partShown(this, CircuitPart::Kind::Line, QStringLiteral("T1"), lblimpottenuta, 1, 2);
    const std::optional<double> centimetres = quantities().valueShown(lbllunghezza);
    if (!tubes || !centimetres || !(m_zant > 0) || !(m_f > 0))
        return std::nullopt;
    tubes->delay = cableDelay(*centimetres / 100, 1);
    Circuit c;
    c.parts = {*tubes};
    c.sourceImpedance = 50;
    c.loadImpedance = m_zant;
    c.designFrequency = m_f * 1e6;
    return c;
}

} // namespace zf

ZF_REGISTER_WINDOW(frmtrasformatubi)
