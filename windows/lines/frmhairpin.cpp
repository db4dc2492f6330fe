#include "windows/lines/frmhairpin.h"

#include "calc/circuitdesign.h"
#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/narrowdimension.h"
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

namespace sc = schematic;

// The driven element seen from above, split at the feed points on an
// insulating plate across the boom; the hairpin runs from the feed points
// along the boom to its shorting bar; the balun sits above the feed points.
const QSize kDrawing(6400, 3600);
constexpr double kBoom = 3000, kElement = 900, kLeftFeed = 2550, kRightFeed = 3450, kShort = 2950;
constexpr double kDiameterY = 2250, kSpacingY = 1550, kLengthX = 3900;

void paintHairpin(QPainter &p)
{
    p.setPen(QPen(Qt::black, 15));
    p.save();
    p.setBrush(QColor(225, 225, 230));
    p.drawRect(QRectF(kBoom - 100, 100, 200, kDrawing.height() - 200.0));
    p.setBrush(QColor(245, 240, 225));
    p.drawRect(QRectF(kLeftFeed - 250, kElement - 150, kRightFeed - kLeftFeed + 500, 300));
    p.restore();
    sc::antennaConductor(p, {300, kElement}, {kLeftFeed, kElement});
    sc::antennaConductor(p, {kRightFeed, kElement}, {kDrawing.width() - 300.0, kElement});
    p.save();
    p.setPen(QPen(sc::kCopper, 60, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPolyline(QPolygonF({{kLeftFeed, kElement}, {kLeftFeed, kShort}, {kRightFeed, kShort}, {kRightFeed, kElement}}));
    p.restore();
    sc::dot(p, {kBoom, kShort});  // the shorting bar is clamped to the boom

    // The balun and the downlead.
    const QRectF balun(kLeftFeed - 50, 150, kRightFeed - kLeftFeed + 100, 500);
    sc::coaxLineCable(p, {{balun.right(), 400}, {kDrawing.width() + 200.0, 400}}, 120, 150, sc::CoaxLineEnds::Start);
    sc::wire(p, {{kLeftFeed, kElement}, {kLeftFeed, balun.bottom()}});
    sc::wire(p, {{kRightFeed, kElement}, {kRightFeed, balun.bottom()}});
    sc::balunBox(p, balun);
    sc::dot(p, {kLeftFeed, kElement});
    sc::dot(p, {kRightFeed, kElement});

    // The dimensions: the conductors' diameter, their spacing between centres
    // and the hairpin's length.
    p.setPen(QPen(Qt::darkBlue, 15));
    sc::narrowDimension(p, {kLeftFeed, kDiameterY}, 35, 320);
    sc::dimension(p, {kLeftFeed, kSpacingY}, {kRightFeed, kSpacingY});
    sc::dimension(p, {kLengthX, kElement}, {kLengthX, kShort});
    p.setPen(QPen(Qt::darkBlue, 10, Qt::DotLine));
    for (double y : {kElement, kShort})
        p.drawLine(QPointF(kRightFeed + 60, y), QPointF(kLengthX + 100, y));
}

const char *const kDiameter = "d", *const kSpacing = QT_TRANSLATE_NOOP("frmhairpin", "dist"),
                 *const kLength = QT_TRANSLATE_NOOP("frmhairpin", "lunghezza");

} // namespace

frmhairpin::frmhairpin()
    : CalculatorWindow(Kind::OnDemand,
                       tr("CALCOLO DELLE DIMENSIONI DELL'HAIRPIN PER DIPOLI CON ELEMENTI ISOLATI  DAL BOOM"),
                       {10500, 7000})
{
    QLabel *Label1 = label("Label1", tr("FREQUENZA DI LAVORO IN MHZ"));
    txtfrequenza = field("txtfrequenza");
    input(txtfrequenza, Label1, Unit("MHz"), {0, HUGE_VAL});
    QLabel *Label2 = label("Label2", tr("RESISTENZA DI RADIAZIONE ANTENNA in OHM"));
    txtRA = field("txtRA", Text(QStringLiteral("30")), Tip(tr("SOLITAMENTE DA 25 A 35 OHM")));
    input(txtRA, Label2, Unit("Ω"), {0, HUGE_VAL});
    QLabel *Label3 = label("Label3", tr("IMPEDENZA DELLA LINEA COASSIALE in OHM"));
    txtRS = field("txtRS");
    input(txtRS, Label3, Unit("Ω"), {0, HUGE_VAL});
    QLabel *Label4 = label("Label4", tr("DISTANZA FRA I CONDUTTORI HAIRPIN in mm  (distanza centro-centro)"));
    txtdistanza = field("txtdistanza", Text(QStringLiteral("37")));
    input(txtdistanza, Label4, Unit("mm"), {0, HUGE_VAL});
    QLabel *Label5 = label("Label5", tr("DIAMETRO CONDUTTORI DELL' HAIRPIN in mm"));
    txtdiametro = field("txtdiametro", Text(QStringLiteral("6")));
    input(txtdiametro, Label5, Unit("mm"), {0, HUGE_VAL});

    Drawing *Picture1 = drawing("Picture1", kDrawing, paintHairpin);
    Picture1->setShows(tr("Adattatore hairpin"));
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter, right = Qt::AlignRight | Qt::AlignVCenter;
    lbld = result("lbld", Unit("mm"), QString::fromLatin1(kDiameter), {}, Picture1);
    Picture1->place(lbld, QRect(0, int(kDiameterY) - 150, int(kLeftFeed) - 420, 300), right);
    lbls = result("lbls", Unit("mm"), tr(kSpacing), {}, Picture1);
    // Beside the spacing's arrow, off the boom between the conductors.
    Picture1->place(lbls, QRect(0, int(kSpacingY) - 150, int(kLeftFeed) - 100, 300), right);
    lbllung = result("lbllung", Unit("mm"), tr(kLength), {}, Picture1);
    Picture1->place(lbllung, QRect(int(kLengthX) + 150, int(kElement + kShort) / 2 - 150, 2400, 300), left);

    Frame1 = frame("Frame1");
    QLabel *Label6 = label("Label6", tr("OCCORRE UN BALUN SIMMETRIZZATORE"), {}, Frame1);
    lblxl = result("lblxl", Unit("Ω"), {}, {}, Frame1);
    lblz = result("lblz", Unit("Ω"), {}, {}, Frame1);
    lbllunghezza = result("lbllunghezza", Unit("mm"), {}, {}, Frame1);
    reserve(lblxl, {tr("L'HAIRPIN DOVRA' AVERE UNA REATTANZA DI OHM %1").arg(QStringLiteral("999.999,9"))});
    reserve(lblz, {tr("L'HAIRPIN HA UNA IMPEDENZA DI OHM %1").arg(QStringLiteral("999.999,9"))});
    reserve(lbllunghezza, {tr("L'HAIRPIN DOVRA' AVERE UNA LUNGHEZZA DI mm %1").arg(QStringLiteral("9.999.999,9"))});
    hide({Frame1});

    QLabel *Label7 = hint("Label7", tr("SEPARARE GLI EVENTUALI DECIMALI CON IL PUNTO"));
    QPushButton *cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    QPushButton *cmdesci = button("cmdesci", tr("E S C I"));

    Frame1->setLayout(column({Label6, lblxl, lblz, lbllunghezza}));
    // The results appear under the inputs, beside the drawing.
    setBody(row({column({grid({{Label1, txtfrequenza},
                               {Label2, txtRA},
                               {Label3, txtRS},
                               {Label4, txtdistanza},
                               {Label5, txtdiametro}}),
                         Frame1, nullptr}),
                 Picture1}),
            {Label7, {cmdcalcola, cmdesci}});

    // An edit hides the result frame, as at the start, and the drawing's
    // dimensions go back to their names.
    results({Frame1}, {txtfrequenza, txtRA, txtRS, txtdistanza, txtdiametro}, OnEdit::Hide);
    results({lblxl, lblz, lbllunghezza, lbld, lbls, lbllung},
            {txtfrequenza, txtRA, txtRS, txtdistanza, txtdiametro}, OnEdit::Restore);
    onClick(cmdcalcola, [this] { calculate(); });
    onArithmeticFault([this] { invalidData(txtfrequenza); });
    exitButton(cmdesci);
}

void frmhairpin::calculate()
{
    const double f = read(txtfrequenza), RA = read(txtRA), RS = read(txtRS), s = read(txtdistanza),
                 d = read(txtdiametro);
    if (!dataPresent({s, d, RS, RA, f}, MissingRule::NonPositive, txtfrequenza))
        return;
    if (RA >= RS) {
        message(invalidDataMessage(tr("RES.RADIAZIONE SEMPRE < IMP.LINEA")), txtRA);
        return;
    }
    // Negative values that pass the product check are no frequency,
    // resistance or size: the first of them takes the focus.
    for (const auto &[value, field] : {std::pair{f, txtfrequenza}, std::pair{RA, txtRA}, std::pair{RS, txtRS},
                                       std::pair{s, txtdistanza}, std::pair{d, txtdiametro}})
        if (value < 0)
            return invalidData(field);
    const double XL = RS / std::sqrt(RS / RA - 1);
    const double Z0 = 276 * std::log10(2 * s / d);
    // Conductors no farther apart than their radius have no impedance to speak of.
    if (Z0 <= 0)
        return invalidData(txtdistanza);
    // The shorted stub's reactance is Z0 · tan θ; the hairpin is far from short enough to take tan θ as θ.
    const double theta = std::atan(XL / Z0) * 180 / 3.14159265358979;  // degrees
    const double Lh = 0.97 * theta / (1.2 * f);
    // Every text first: a value beyond what can be shown leaves none of them.
    // The length in millimetres, as the drawing gives it and the other dimensions.
    const QString millimetres = formatFixedDigits(1000 * Lh, 1);
    const QString reactance = formatFixedDigits(XL, 1), impedance = formatFixedDigits(Z0, 1);
    m_dipoleOhm = RA;
    m_cableOhm = RS;
    m_frequency = f;
    put(lblxl, XL, tr("L'HAIRPIN DOVRA' AVERE UNA REATTANZA DI OHM %1").arg(reactance));
    put(lblz, Z0, tr("L'HAIRPIN HA UNA IMPEDENZA DI OHM %1").arg(impedance));
    put(lbllunghezza, 1000 * Lh, tr("L'HAIRPIN DOVRA' AVERE UNA LUNGHEZZA DI mm %1").arg(millimetres));
    put(lbld, d, formatGeneral(d) + tr(" mm"));
    put(lbls, s, formatGeneral(s) + tr(" mm"));
    put(lbllung, 1000 * Lh, millimetres + tr(" mm"));
    show({Frame1});
}

void frmhairpin::invalidData(QWidget *focus)
{
    hide({Frame1});
    lbld->setText(QString::fromLatin1(kDiameter));
    lbls->setText(tr(kSpacing));
    lbllung->setText(tr(kLength));
    message(invalidDataMessage(), focus);
}

std::optional<Circuit> frmhairpin::circuit() const
{
    // The hairpin is a shorted stub of the open line across the feed point 1,
    // its far end at the ground, 0.97 its velocity factor; the cable drives
    // the feed point, and the dipole, shortened as the match needs, is the
    // load there: its resistance with the capacitive reactance
    // √(RA·(RS − RA)) that the stub's inductance tunes out.
    std::optional<CircuitPart> hairpin = partShown(this, CircuitPart::Kind::Line, QStringLiteral("T1"), lblz, 1, 0);
    const std::optional<double> millimetres = quantities().valueShown(lbllunghezza);
    if (!hairpin || !millimetres || !(m_dipoleOhm > 0) || !(m_cableOhm > m_dipoleOhm) || !(m_frequency > 0))
        return std::nullopt;
    hairpin->delay = cableDelay(*millimetres / 1000, 0.97);
    Circuit c;
    c.parts = {*hairpin};
    c.input = c.output = 1;
    c.sourceImpedance = m_cableOhm;
    c.loadImpedance = {m_dipoleOhm, -std::sqrt(m_dipoleOhm * (m_cableOhm - m_dipoleOhm))};
    c.designFrequency = m_frequency * 1e6;
    c.assumed = tr("il dipolo accorciato, con la reattanza capacitiva che l'hairpin compensa");
    return c;
}

} // namespace zf

ZF_REGISTER_WINDOW(frmhairpin)
