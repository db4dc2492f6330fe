/*
 * Computes how much a dipole arm shorter than a quarter wave is shortened, and the length and
 * spacing of the wire folded back under its end that loads it to resonance. The constructor builds
 * two fields, a drawing of one arm whose length legends are result labels, and three result lines;
 * editing either field hides all six. calculate() takes 72/f metres as the quarter wave. It
 * rejects arms outside 55 to 90 electrical degrees and arms not shorter than the quarter wave,
 * then fills the six labels and shows them.
 */
#include "windows/antennas/frmcaricolineare.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/legends.h"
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

// Marked for translation under this class's context and translated with tr() where it is used.
// Both range checks in calculate() give this same message.
const char *const kTooLongOrShort = QT_TRANSLATE_NOOP("frmcaricolineare", "BRACCIO TROPPO LUNGO O TROPPO CORTO");

// One arm, in twips: the feed on the left, the load wire folded back under the end.
const QSize kPicture(7000, 2300);
const double kWireY = 900, kFeedX = 600, kArmEnd = 5500, kSpacing = 500, kLoad = 2200, kArmY = 450, kSpacingX = 5800;

// Draws the arm from the feed at kFeedX to kArmEnd, and the load wire returning under it for kLoad
// twips at kSpacing below. Two dimension lines are added: the arm's length above it, and the
// spacing to the right of the end.
void paintArm(QPainter &p)
{
    namespace s = schematic;
    s::antennaConductor(p, {kFeedX + 110, kWireY}, {kArmEnd, kWireY});
    s::coax(p, s::dipoleFeedPoint(p, {kFeedX - 110, kWireY}, {kFeedX + 110, kWireY}), {kFeedX, kWireY + 1000});
    s::linearLoadingStub(p, {kArmEnd, kWireY}, {kFeedX, kWireY}, kLoad, kSpacing);
    p.save();
    p.setPen(QPen(Qt::darkBlue, 15));
    s::dimension(p, {kFeedX, kArmY}, {kArmEnd, kArmY});
    s::dimension(p, {kSpacingX, kWireY}, {kSpacingX, kWireY + kSpacing});
    p.setPen(QPen(Qt::darkBlue, 10, Qt::DotLine));
    p.drawLine(QPointF(kFeedX, kWireY - 180), QPointF(kFeedX, kArmY - 80));
    p.drawLine(QPointF(kArmEnd, kWireY - 60), QPointF(kArmEnd, kArmY - 80));
    for (double y : {kWireY, kWireY + kSpacing})
        p.drawLine(QPointF(kArmEnd + 60, y), QPointF(kSpacingX + 80, y));
    p.restore();
}

} // namespace

namespace {

// Being a free function, it names the class's translation context itself. The constructor calls it
// with a sample length to reserve the label's width, and calculate() calls it with the real
// length.
QString loadText(const QString &length)
{
    return QCoreApplication::translate(
               "frmcaricolineare", "IL CARICO LINEARE E' LUNGO mt. %1 CIRCA - LA DISTANZA DAL RADIATORE NON E' CRITICA")
        .arg(length);
}

} // namespace

frmcaricolineare::frmcaricolineare()
    : DipoleArmWindow(Kind::OnDemand, tr("ANTENNA ACCORCIATA CON ELEMENTI A CARICO LINEARE"), {9000, 6000})
{
    QLabel *lbllunghezza = label("lbllunghezza", tr("LUNGHEZZA DEL BRACCIO A DISPOSIZIONE in mt."));
    txtlunghezzabraccio = field("txtlunghezzabraccio");
    input(txtlunghezzabraccio, lbllunghezza, Unit("m"), {0, HUGE_VAL});
    QLabel *lblfrequenza = label("lblfrequenza", tr("FREQUENZA IN MHz"));
    txtfrequenza = field("txtfrequenza");
    input(txtfrequenza, lblfrequenza, Unit("MHz"), {0, HUGE_VAL});

    Drawing *drwbraccio = drawing("drwbraccio", kPicture, paintArm);
    drwbraccio->setShows(tr("Braccio accorciato con carico lineare"));
    // The lengths on the drawing, in the result style.
    const Legends value(this, drwbraccio, &frmcaricolineare::result);
    // Each legend sits on the span it measures: the arm's above the arm, the load's under the
    // folded wire, and the spacing's beside its dimension line.
    lbll = value("lbll", tr("braccio"), QRectF(kFeedX, kArmY - 300, kArmEnd - kFeedX, 260));
    lbllc = value("lbllc", tr("carico"), QRectF(kArmEnd - kLoad, kWireY + kSpacing + 100, kLoad, 260));
    lbld = value("lbld", {}, QRectF(kSpacingX + 80, kWireY + kSpacing / 2 - 130, 1120, 260),
                 Qt::AlignLeft | Qt::AlignVCenter);
    quantity(lbll, Unit("m"));
    quantity(lbllc, Unit("m"));
    quantity(lbld, Unit("cm"));

    lblplung = result("lblplung", Unit("m"));
    // The arm as typed, to the millimetre, and the quarter wave of the lowest bands.
    reserve(lblplung, {tr("IL BRACCO RISULTA RIDOTTO DA 9.999,99 mt A 9.999,999 mt PARI AL 99,9 % - "
                          "CORRISPONDE A 99,9 GRADI")});
    lblaccorciamento = result("lblaccorciamento", Unit("m"));
    reserve(lblaccorciamento, {tr("L'ACCORCIAMENTO E'  DI 99,99 mt. PARI AL 99,9 %")});
    lblcarico = result("lblcarico", Unit("m"));
    reserve(lblcarico, {loadText(QStringLiteral("99,99"))});
    QLabel *lblavviso = note("lblavviso", tr("LE RISULTANZE SONO DA INTENDERSI INDICATIVE"));
    QLabel *Label1 = oneArmNote("Label1");
    QLabel *Label2 = hint("Label2", tr("PER SEPARARE  I DECIMALI USARE IL PUNTO DEL TASTIERINO NUMERICO"));
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdavviso = button("cmdavviso", tr("AVVISO"));
    cmdesci = button("cmdesci", tr("E S C I"));

    setBody(column({row({grid({{lbllunghezza, txtlunghezzabraccio}, {lblfrequenza, txtfrequenza}}), nullptr}),
                    row({drwbraccio, column({Label1, lblavviso, nullptr})}), lblplung, lblaccorciamento, lblcarico,
                    nullptr}),
            {Label2, {cmdcalcola, cmdavviso, cmdesci}});

    // Editing either field hides the results, the legends on the drawing too.
    results({lbll, lbllc, lbld, lblplung, lblaccorciamento, lblcarico}, {txtlunghezzabraccio, txtfrequenza},
            OnEdit::Hide);
    onClick(cmdcalcola, [this] { calculate(); });
    noticeButton(cmdavviso);
    exitButton(cmdesci);
}

void frmcaricolineare::calculate()
{
    const double L = read(txtlunghezzabraccio), f = read(txtfrequenza);
    if (!dataPresent({f, L}, MissingRule::NonPositive, txtlunghezzabraccio))
        return;
    const double quarter = 72 / f;
    // Rounded before the range test, so 1.2 × L × f = 54.96 becomes 55.0 and passes. For L = 8 m
    // at 7 MHz the angle is 67.2 degrees.
    const double degrees = roundedFixed(1.2 * L * f, 1);
    if (degrees < 55 || degrees > 90) {
        message(invalidDataMessage(tr(kTooLongOrShort)), txtlunghezzabraccio);
        return;
    }
    // Two negative inputs pass the checks, but no arm has a negative length.
    positive(L);
    positive(f);
    // An arm at or beyond the quarter wave has nothing to load.
    const double shortening = quarter - L;
    // The degree test alone lets L × f up to 75 through, while the quarter wave is 72/f. At L × f
    // = 74 the angle is 88.8, but the arm is longer than the quarter wave, and this check catches
    // it.
    if (shortening <= 0) {
        message(invalidDataMessage(tr(kTooLongOrShort)), txtlunghezzabraccio);
        return;
    }
    const QString shortPercent = formatFixedDigits(100 * shortening / quarter, 1);
    const QString armPercent = formatFixed(100 * L / quarter, 1);
    // The load wire is 1.2 times the length cut off. With L = 8 m at 7 MHz: the quarter wave is
    // 10.29 m, the shortening 2.29 m (22.2%), the load about 2.74 m and the spacing 600 / 67.2 ≈
    // 8.9 cm.
    const double loadLength = 1.2 * shortening;
    const QString load = formatFixedDigits(loadLength, 2);
    const QString s = formatFixedDigits(shortening, 2), q = formatFixedDigits(quarter, 2);
    const QString arm = formatGeneral(L), angle = formatGeneral(degrees);

    put(lblplung, quarter, tr("IL BRACCO RISULTA RIDOTTO DA ") + q + tr(" mt A ") + arm
                      + tr(" mt PARI AL ") + armPercent + tr(" % - CORRISPONDE A ") + angle
                      + tr(" GRADI"));
    put(lblaccorciamento, shortening, tr("L'ACCORCIAMENTO E'  DI ") + s + tr(" mt. PARI AL ") + shortPercent
                              + tr(" %"));
    put(lblcarico, loadLength, loadText(load));
    // The drawing's legends repeat the arm and load lengths given in the text lines.
    put(lbll, L, arm + tr(" mt"));
    put(lbllc, loadLength, load + tr(" mt"));
    // The spacing of the load wire, to three digits: a tenth of a millimetre
    // matters little, but a whole centimetre is a tenth of the spacing.
    put(lbld, 600 / degrees, formatFixedDigits(600 / degrees, 0) + tr(" cm."));
    // Any edit hides all six, so each successful calculation shows them again.
    show({lbll, lbllc, lbld, lblplung, lblaccorciamento, lblcarico});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmcaricolineare)
