/*
 * Builds an on-demand helical antenna calculator from a frequency and a number of turns. Pressing
 * CALCOLA runs calculate, which checks that both values are present and in range. It then derives
 * every length from the wavelength and fills six text lines under the drawing and three legends on
 * it. Editing either field restores the result labels and hides the wire note. The note is shown
 * only after a calculation that passes every check.
 */
#include "windows/antennas/frmantelicoidale.h"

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

// In twips: the reflector disc seen edge-on on the left, the helix wound
// along the axis to its right, the feed line leaving behind the disc.
constexpr int kDiscX = 2400, kDiscTop = 400, kDiscBottom = 3800, kAxisY = (kDiscTop + kDiscBottom) / 2;
constexpr int kCoilLeft = kDiscX + 350, kCoilRight = 6950, kCoilHalf = 550, kTurns = 6;
// The pitch is (6950 - 2750) / 6 = 700 twips per drawn turn.
constexpr double kPitch = double(kCoilRight - kCoilLeft) / kTurns;
// kAxisY is (400 + 3800) / 2 = 2100, which puts the spacing dimension at 2100 - 550 - 300 = 1250,
// above the coil.
constexpr int kSpacingY = kAxisY - kCoilHalf - 300;
const QSize kPicture(9900, 4300);

// This gives the x a quarter pitch into turn i. turnTop(2) = 2750 + 700 · 2.25 = 4325 and
// turnTop(3) = 5025, so the spacing dimension spans exactly one pitch.
double turnTop(int i) { return kCoilLeft + kPitch * (i + 0.25); }

void paintHelix(QPainter &p)
{
    namespace s = schematic;
    p.save();
    p.setPen(QPen(Qt::darkGray, 90, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(kDiscX, kDiscTop), QPointF(kDiscX, kDiscBottom));
    p.restore();
    // The drawing always shows kTurns = 6 turns, whatever number is typed.
    s::solenoid(p, QRectF(kCoilLeft, kAxisY - kCoilHalf, kCoilRight - kCoilLeft, 2 * kCoilHalf), kTurns, 50);
    p.save();
    p.setBrush(Qt::black);
    s::coaxCable(p, QPointF(kDiscX - 150, kAxisY - kCoilHalf), QPointF(kDiscX - 900, kAxisY - kCoilHalf), 140, 100);
    p.restore();

    p.save();
    p.setPen(QPen(Qt::darkBlue, 15));
    s::dimension(p, {kDiscX - 1150, kDiscTop}, {kDiscX - 1150, kDiscBottom});
    s::dimension(p, {kCoilRight + 700, kAxisY - kCoilHalf}, {kCoilRight + 700, kAxisY + kCoilHalf});
    s::dimension(p, {turnTop(2), kSpacingY}, {turnTop(3), kSpacingY});
    p.restore();
}

} // namespace

frmantelicoidale::frmantelicoidale()
    : CalculatorWindow(Kind::OnDemand, tr("ANTENNA ELICOIDALE"), {9500, 7500})
{
    QLabel *Label1 = label("Label1", tr("FREQUENZA IN MHz"));
    txtfrequenza = field("txtfrequenza");
    // These bounds are the same 430–1500 MHz that calculate enforces with its own message.
    input(txtfrequenza, Label1, Unit("MHz"), {430, 1500});
    QLabel *Label2 = label("Label2", tr("NUMERO SPIRE"));
    txtspire = field("txtspire");
    input(txtspire, Label2, Unit(), {6, 22});

    Drawing *Picture1 = drawing("Picture1", kPicture, paintHelix);
    Picture1->setShows(tr("Antenna elicoidale"));
    constexpr int legend = 280;
    lbldd1 = result("lbldd1", Unit("cm"), tr("diametro"), {}, Picture1);
    Picture1->place(lbldd1, QRect(20, kAxisY - legend / 2, kDiscX - 1150 - 200, legend), Qt::AlignRight | Qt::AlignVCenter);
    lblds1 = result("lblds1", Unit("cm"), tr("diam.interno spira"), {}, Picture1);
    Picture1->place(lblds1, QRect(kCoilRight + 800, kAxisY - legend / 2, 2100, legend), Qt::AlignLeft | Qt::AlignVCenter);
    lblsp1 = result("lblsp1", Unit("cm"), tr("spaz."), {}, Picture1);
    // The box starts 600 twips before turnTop(2) and is kPitch + 1200 = 1900 wide, which centres
    // it over the one-pitch dimension.
    Picture1->place(lblsp1, QRect(int(turnTop(2)) - 600, kSpacingY - legend - 40, int(kPitch) + 1200, legend));

    lbllambda = result("lbllambda", Unit("cm"));
    lbldd = result("lbldd", Unit("cm"));
    lblds = result("lblds", Unit("cm"));
    lblsp = result("lblsp", Unit("cm"));
    lbllobo = result("lbllobo", Unit("°"));
    lblguadagno = result("lblguadagno", Unit("dBi"));
    reserve(lbllambda, {tr("LAMBDA = 99,9 cm.")});
    reserve(lbldd, {tr("DIAMETRO DISCO ") + formatFixed(99.9, 1) + tr(" cm.")});
    reserve(lblds, {tr("DIAMETRO INTERNO SPIRA = 99,9 cm.")});
    reserve(lblsp, {tr("SPAZIATURA SPIRE = 99,9 cm.")});
    reserve(lbllobo, {tr("LOBO D'IRRADIAZIONE 99,9 GRADI")});
    reserve(lblguadagno, {tr("IL GUADAGNO E' CIRCA 99,9 dBi")});
    lbl1 = label("lbl1", tr("DIAMETRO FILO 3 - 4 mm"));
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdesci = button("cmdesci", tr("E S C I"));

    setBody(column({row({grid({{Label1, txtfrequenza}, {Label2, txtspire}}), nullptr}), row({nullptr, Picture1, nullptr}),
                    row({column({lbllambda, lbldd, lblds}), column({lblsp, lbllobo, lblguadagno}), nullptr}), lbl1}),
            {nullptr, {cmdcalcola, cmdesci}});

    results({lbllambda, lbldd, lblds, lblsp, lbllobo, lblguadagno, lbldd1, lblds1, lblsp1}, {txtfrequenza, txtspire},
            OnEdit::Restore);
    // The wire note belongs to a calculation like the values.
    results({lbl1}, {txtfrequenza, txtspire}, OnEdit::Hide);
    // The wire note starts hidden, matching its state after any edit.
    hide({lbl1});
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
}

void frmantelicoidale::calculate()
{
    const double f = read(txtfrequenza), turns = read(txtspire);
    // Presence is checked before the ranges, so an empty or non-positive value is reported ahead
    // of a range error.
    if (!dataPresent({turns, f}, MissingRule::NonPositive, txtfrequenza))
        return;
    // Only the bounds are tested, so a fractional count such as 7.5 turns is accepted.
    if (turns < 6 || turns > 22) {
        message(noticeMessage(tr("NUMERO SPIRE NON VALIDO")), txtspire);
        return;
    }
    if (f < 430 || f > 1500) {
        message(noticeMessage(tr("FREQUENZA NON VALIDA")), txtfrequenza);
        return;
    }
    // Wavelength in centimetres. f = 435 MHz gives λ ≈ 69.0 cm, a coil diameter of 0.319λ ≈ 22.0
    // cm and a spacing of 0.2λ ≈ 13.8 cm.
    const double lambda = 30000 / f;  // cm
    const double coilDiameter = 0.319 * lambda, turnSpacing = 0.2 * lambda;
    // Three digits of each: a millimetre counts on a disc a few decimetres wide.
    const QString disc = formatFixedDigits(lambda, 0), coil = formatFixedDigits(coilDiameter, 1),
                  spacing = formatFixedDigits(turnSpacing, 1);
    const QString cm = tr(" cm.");
    // The axial-mode helix by Kraus, with this window's geometry in wavelengths:
    // circumference π · 0.319, spacing 0.2.
    const double C = 3.14159265358979 * 0.319, S = 0.2;
    // Gain and beamwidth depend only on the turns, not on the frequency. For 10 turns, C ≈ 1.0022:
    // the gain is 10·log10(15·10·1.0044·0.2) = 10·log10(30.13) ≈ 14.8 dBi, and the beamwidth is 52
    // / (1.0022·√2) ≈ 36.7°.
    const double gainDbi = 10 * std::log10(15 * turns * C * C * S);
    const double beamwidth = 52 / (C * std::sqrt(turns * S));
    put(lbllambda, lambda, tr("LAMBDA = ") + formatFixedDigits(lambda, 1) + cm);
    put(lbldd, lambda, tr("DIAMETRO DISCO ") + disc + cm);
    put(lblds, coilDiameter, tr("DIAMETRO INTERNO SPIRA = ") + coil + cm);
    put(lblsp, turnSpacing, tr("SPAZIATURA SPIRE = ") + spacing + cm);
    put(lbllobo, beamwidth, tr("LOBO D'IRRADIAZIONE ") + formatFixed(beamwidth, 1) + tr(" GRADI"));
    put(lblguadagno, gainDbi, tr("IL GUADAGNO E' CIRCA ") + formatFixed(gainDbi, 1) + tr(" dBi"));
    // The drawing's legends reuse the strings already formatted for the text lines, so both show
    // the same digits.
    put(lbldd1, lambda, disc + cm);
    put(lblds1, coilDiameter, coil + cm);
    put(lblsp1, turnSpacing, spacing + cm);
    // The note appears only here, after every check has passed.
    show({lbl1});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmantelicoidale)
