#include "windows/antennas/frmvertaccorciata.h"

#include "calc/checked.h"
#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/legends.h"
#include "calc/numbers.h"
#include "calc/radiator.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"
#include "windows/antennas/shortvertical.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace zf {

namespace {

const char *const kDist = QT_TRANSLATE_NOOP("frmvertaccorciata", "dist."),
                 *const kLung = QT_TRANSLATE_NOOP("frmvertaccorciata", "lung.");

// The radiator, in twips: its top, the coil, its base on the insulator; not
// to scale, so no taller than the inputs and results beside it.
constexpr double kX = 2100, kTop = 450, kCoilTop = 1650, kCoilBottom = 2350, kBase = 3150;
constexpr double kCoilMiddle = (kCoilTop + kCoilBottom) / 2;
// The length's dimension far enough right of the radiator for the coil's value between them.
constexpr double kDistX = 1450, kLungX = 3900, kRadialReach = 1500, kRadialDroop = 450;
const QSize kPicture(5200, 4550);

void paintVertical(QPainter &p)
{
    namespace s = schematic;
    s::antennaConductor(p, {kX, kTop}, {kX, kCoilTop});
    s::loadingCoil(p, {kX, kCoilTop}, {kX, kCoilBottom}, 380, 7);
    s::antennaConductor(p, {kX, kCoilBottom}, {kX, kBase});
    const QPointF foot = s::baseInsulator(p, {kX, kBase});
    s::radials(p, foot, kRadialReach, kRadialDroop);
    shortvertical::paintFeed(p, foot, {kX, kPicture.height() - 250.0});
    shortvertical::paintHeight(p, kDistX, kCoilMiddle, kBase, kX - 200);
    shortvertical::paintHeight(p, kLungX, kTop, kBase, kX + 100);
}

} // namespace

frmvertaccorciata::frmvertaccorciata()
    : CalculatorWindow(Kind::OnDemand, tr("ANTENNA VERTICALE ACCORCIATA"), {9500, 6500})
{
    QLabel *Label7 = label("Label7", tr("CALCOLO INDUTTANZA DELLA BOBINA IN ARIA"));
    setBold(Label7);
    QLabel *Label3 = label("Label3", tr("LUNGHEZZA TOTALE RADIATORE in mt."));
    txtlunghezza = field("txtlunghezza");
    input(txtlunghezza, Label3, Unit("m"), {0, HUGE_VAL});
    QLabel *Label4 = label("Label4", tr("DISTANZA BOBINA DALLA BASE in mt."));
    txtdistanza = field("txtdistanza");
    input(txtdistanza, Label4, Unit("m"), {0, HUGE_VAL});
    QLabel *Label5 = label("Label5", tr("DIAMETRO DEL RADIATORE in mm"));
    txtdiametro = field("txtdiametro");
    input(txtdiametro, Label5, Unit("mm"), {0, HUGE_VAL});
    QLabel *Label6 = label("Label6", tr("FREQUENZA  in MHz"));
    txtfrequenza = field("txtfrequenza");
    input(txtfrequenza, Label6, Unit("MHz"), {0, HUGE_VAL});

    Drawing *drwantenna = drawing("drwantenna", kPicture, paintVertical);
    drwantenna->setShows(tr("Antenna verticale accorciata"));
    QLabel *Label8 = label("Label8", tr("non in scala"), {}, drwantenna);
    drwantenna->place(Label8, QRect(100, 80, 1700, 280), Qt::AlignLeft | Qt::AlignVCenter);
    // The values on the drawing in the result style; the length legends name their dimension until calculated.
    const Legends value(this, drwantenna, &frmvertaccorciata::result);
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    lblind = value("lblind", {}, QRectF(kX + 280, kCoilMiddle - 140, kLungX - kX - 360, 280), left);
    lbldist = value("lbldist", tr(kDist), QRectF(0, (kCoilMiddle + kBase) / 2 - 140, kDistX - 80, 280),
                    Qt::AlignRight | Qt::AlignVCenter);
    lbllung = value("lbllung", tr(kLung), QRectF(kLungX + 80, (kTop + kBase) / 2 - 140, kPicture.width() - kLungX - 80, 280),
                    left);
    lblradiali = value("lblradiali", {}, QRectF(kX + 200, kBase + 240 + kRadialDroop + 60, 2500, 280), left);
    quantity(lblind, Unit("µH"));
    quantity(lbldist, Unit("m"));
    quantity(lbllung, Unit("m"));
    quantity(lblradiali, Unit("m"));
    partName(lblind, tr("L"));

    lblinduttanza = result("lblinduttanza", Unit("µH"));
    reserve(lblinduttanza, {tr("INDUTTANZA in micro HENRY : %1").arg(QStringLiteral("999.999,99"))});
    lblgradi = result("lblgradi", Unit("°"));
    reserve(lblgradi, {tr("LUNGHEZZA ANTENNA IN GRADI  :  999,99")});
    lblRR = result("lblRR", Unit("Ω"));
    reserve(lblRR, {tr("RESISTENZA DI RADIAZIONE CIRCA ohm = %1").arg(QStringLiteral("999,99"))});
    QLabel *Label2 = hint("Label2", tr("SEPARARE GLI EVENTUALI DECIMALI CON IL PUNTO"));
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdchiamabobine = button("cmdchiamabobine", tr("COSTRUZIONE BOBINA"));
    cmdesci = button("cmdesci", tr("E S C I"));

    setBody(row({column({Label7,
                         grid({{Label3, txtlunghezza}, {Label4, txtdistanza}, {Label5, txtdiametro},
                               {Label6, txtfrequenza}}),
                         lblinduttanza, lblgradi, lblRR, nullptr}),
                 drwantenna}),
            {Label2, {cmdcalcola, cmdchiamabobine, cmdesci}});

    results({lblinduttanza, lblgradi, lblRR, lblind, lbldist, lbllung, lblradiali},
            {txtlunghezza, txtdistanza, txtdiametro, txtfrequenza}, OnEdit::Restore);
    onClick(cmdcalcola, [this] { compute(); });
    // Values that cannot exist show no result; the drawing keeps its legends.
    onArithmeticFault([this] { reject(); });
    onClick(cmdchiamabobine, [this] {
        openCompanion(QStringLiteral("frmbobine"), OpenMode::Modeless, QPoint(180, 180), QPoint(4100, 2800));
    });
    exitButton(cmdesci);
}

void frmvertaccorciata::reject()
{
    clear({lblinduttanza, lblgradi, lblRR, lblind, lblradiali});
    lbldist->setText(tr(kDist));
    lbllung->setText(tr(kLung));
    message(invalidDataMessage());
}

void frmvertaccorciata::compute()
{
    const double Lt = read(txtlunghezza);
    const Single B = read(txtdistanza);
    const double d = read(txtdiametro), f = read(txtfrequenza);
    const double H = 2 * Lt;
    if (!dataPresent({f, d, H, double(B)}, MissingRule::NonPositive, txtlunghezza))
        return;
    // Two negative inputs pass the check, but no length or diameter is negative:
    // nor can they be measured against half a wave.
    for (double x : {Lt, double(B), d, f})
        positive(x);
    if (H >= 142 / f) {
        message(noticeMessage(tr("RADIATORE PIU' LUNGO DI 1/2 LAMBDA")), txtlunghezza);
        return;
    }
    if (double(B) >= Lt) {
        message(noticeMessage(tr("DISTANZA ECCESSIVA")), txtdistanza);
        return;
    }

    // Feet and inches; l is the whip above the coil, rest what a quarter wave
    // would have above it.
    const double b = double(B) / 0.3048, h = H / 0.3048, D = d / 25.4;
    const double l = h / 2 - b;
    const double rest = 234 / f - b;
    const double K = 1e6 / (68 * 3.14 * 3.14 * f * f);
    const double microhenry =
        K * ((std::pow(1 - b * f / 234, 2) - 1) * (std::log(24 * rest / D) - 1) / rest
             - (std::pow(f * l / 234, 2) - 1) * (std::log(24 * l / D) - 1) / l);
    // A radiator too thick for the whip above the coil gives no inductance.
    positive(microhenry);
    const double degrees = shortvertical::degrees(Lt, f);
    // The coil's height sets how much of the radiator carries the full current.
    const double Rr = radiator::loadedMonopoleRadiationResistance(Lt, double(B), f);

    const QString L = formatFixed(microhenry, 2);
    const QString gradi = formatFixed(degrees, 2), rr = formatFixedDigits(Rr, 2), radials = shortvertical::radialMetres(f);
    put(lblinduttanza, microhenry, tr("INDUTTANZA in micro HENRY : %1").arg(L));
    put(lblind, microhenry, L + tr(" µH"));
    put(lblgradi, degrees, tr("LUNGHEZZA ANTENNA IN GRADI  :  ") + gradi);
    put(lblRR, Rr, tr("RESISTENZA DI RADIAZIONE CIRCA ohm = %1").arg(rr));
    put(lbldist, B.value(), formatGeneral(B.value()) + tr(" mt"));
    put(lbllung, Lt, formatGeneral(Lt) + tr(" mt"));
    put(lblradiali, shortvertical::radialLength(f), tr("radiali mt %1").arg(radials));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmvertaccorciata)
