#include "windows/antennas/frmgammamatch.h"
#include "windows/antennas/beam.h"
#include "windows/antennas/wiredipole.h"

#include "calc/checked.h"
#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/legends.h"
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

// The radiator's middle from above, in twips: the rod runs below it from
// beside the centre to the strap; the coaxial line comes up to the centre.
constexpr double kRadiatorY = 750, kRodY = 1450, kCentreX = 1500, kRodStart = 2300, kStrapX = 6000;
constexpr double kInsulatorX = 2600, kLengthY = 1220, kSpacingX = 6600;
constexpr double kCoaxTop = 1900, kCoaxBottom = 2750, kCapacitorLeft = 1800;
constexpr int kLegend = 260;

void paintGamma(QPainter &p)
{
    namespace s = schematic;
    // The radiator goes on beyond both sides of the picture.
    p.save();
    p.setPen(QPen(QColor(95, 100, 110), 12, Qt::DashLine));
    p.drawLine(QPointF(0, kRadiatorY), QPointF(200, kRadiatorY));
    p.drawLine(QPointF(8400, kRadiatorY), QPointF(8600, kRadiatorY));
    p.restore();
    s::tube(p, {200, kRadiatorY}, {8400, kRadiatorY}, 90);
    s::boomClamp(p, {kCentreX, kRadiatorY}, 180);

    s::tube(p, {kRodStart, kRodY}, {kStrapX + 200, kRodY}, 45);
    schematic::insulatorRod(p, {kInsulatorX, kRadiatorY}, {kInsulatorX, kRodY}, 80);
    // The strap slides along the rod and the radiator.
    s::tube(p, {kStrapX, kRadiatorY - 80}, {kStrapX, kRodY + 60}, 70);
    s::dot(p, {kStrapX, kRadiatorY});
    s::dot(p, {kStrapX, kRodY});

    // The line: its braid to the centre, its inner conductor through the capacitor to the rod.
    s::coax(p, {kCentreX, kCoaxBottom}, {kCentreX, kCoaxTop});
    s::wire(p, {{kCentreX - 70, kCoaxTop}, {kCentreX - 70, kRadiatorY + 45}});
    s::wire(p, {{kCentreX, kCoaxTop}, {kCapacitorLeft, kCoaxTop}});
    s::capacitor(p, {kCapacitorLeft, kCoaxTop}, {kRodStart, kCoaxTop});
    s::wire(p, {{kRodStart, kCoaxTop}, {kRodStart, kRodY}});
    s::dot(p, {kRodStart, kRodY});

    wiredipole::paintLength(p, kRodStart, kStrapX, kLengthY, kRodY, kRodY);
    p.save();
    p.setPen(QPen(Qt::darkBlue, 15));
    s::dimension(p, {kSpacingX, kRadiatorY}, {kSpacingX, kRodY});
    // The rod ends short of the dimension: its extension line reaches it.
    p.drawLine(QPointF(kStrapX + 260, kRodY), QPointF(kSpacingX + 100, kRodY));
    p.restore();
}

} // namespace

frmgammamatch::frmgammamatch()
    : CalculatorWindow(Kind::OnDemand, tr("ADATTATORE A GAMMA MATCH"), {9000, 6600})
{
    QLabel *Label1 = label("Label1", tr("FREQUENZA in MHz"));
    txtfrequenza = field("txtfrequenza");
    // Below about 66 kHz the capacitor no longer fits its 16 bits.
    input(txtfrequenza, Label1, Unit("MHz"), {0.066, HUGE_VAL});

    Drawing *drwgamma = drawing("drwgamma", {8600, 2850}, paintGamma);
    drwgamma->setShows(tr("Gamma match"));
    const Legends caption(this, drwgamma, &frmgammamatch::label);
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    caption("Label2", tr("centro radiatore"), QRect(int(kCentreX) - 1200, 280, 2400, kLegend));
    caption("Label3", tr("ponticello regolabile"), QRect(int(kStrapX) - 1400, 280, 2800, kLegend));
    caption("Label4", tr("isolatore"), QRect(int(kInsulatorX) - 100, int(kRodY) + 90, 1500, kLegend), left);
    caption("Label5", tr("discesa coax"), QRect(int(kCentreX) + 180, 2450, 2000, kLegend), left);
    lbllunghezza = result("lbllunghezza", Unit("cm"), tr("STUB"), {}, drwgamma);
    drwgamma->place(lbllunghezza, QRect(int(kRodStart), int(kLengthY) - kLegend - 40, int(kStrapX - kRodStart), kLegend));
    lbldistanza = result("lbldistanza", Unit("cm"), {}, {}, drwgamma);
    // Under the spacing's dimension, where the longest spacing (about 66 kHz) has room.
    drwgamma->place(lbldistanza, QRect(int(kSpacingX) - 1800, int(kRodY) + 140, 3600, kLegend));
    lblc = result("lblc", Unit("pF"), {}, {}, drwgamma);
    drwgamma->place(lblc, QRect(int(kCentreX) + 180, int(kCoaxTop) + 230, 2000, kLegend), left);

    lbllambda = result("lbllambda", Unit("m"));
    reserve(lbllambda, {tr("VALORE DI LAMBDA = mt. %1").arg(QStringLiteral("99.999,9"))});
    lblpf = result("lblpf", Unit("pF"));
    reserve(lblpf, {tr("CONDENSATORE = pF  %1").arg(QStringLiteral("32767"))});
    lblcavo = result("lblcavo", Unit("cm"));
    reserve(lblcavo, {tr("USANDO L'RG 8/213 COME CONDENSATORE LA LUNGHEZZA E' cm. %1").arg(QStringLiteral("32767"))});
    lbldiametri = result("lbldiametri", Unit::text());
    reserve(lbldiametri, {tr("IL DIAMETRO DELLO STUB E' 1/2 - 1/4 IL DIAMETRO DEL RADIATORE")});
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdesci = button("cmdesci", tr("E S C I"));

    setBody(column({row({Label1, txtfrequenza, nullptr}), row({nullptr, drwgamma, nullptr}), lbllambda, lblpf, lblcavo,
                    lbldiametri, nullptr}),
            {nullptr, {cmdcalcola, cmdesci}});

    results({lbllambda, lbllunghezza, lbldistanza, lblpf, lblcavo, lbldiametri, lblc}, {txtfrequenza}, OnEdit::Restore);
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
}

void frmgammamatch::calculate()
{
    const double f = read(txtfrequenza);
    if (f <= 0) {
        message(invalidDataMessage(tr("MANCA INPUT")), txtfrequenza);
        return;
    }
    // The capacitor and the cable are whole numbers held in 16 bits: below
    // about 66 kHz they do not fit, and nothing is computed.
    Int16 picofarads, cable;
    try {
        picofarads = Int16(double(Single(2100 / f).value()));
        cable = Int16(picofarads.value() / 0.97 + 1);
    } catch (const ArithmeticFault &) {
        message(invalidDataMessage(), txtfrequenza);
        return;
    }
    const double lambda = 299.793 / f;
    const QString decimal = QStringLiteral("##0.#");
    put(lbllunghezza, 6.25 * lambda, tr("cm. %1").arg(formatPattern(6.25 * lambda, decimal)));
    put(lbldistanza, 0.7 * lambda, tr("spaziatura cm %1").arg(formatPatternDigits(0.7 * lambda, decimal)));
    put(lbllambda, lambda, tr("VALORE DI LAMBDA = mt. %1").arg(formatPatternDigits(lambda, decimal)));
    put(lblpf, picofarads.value(), tr("CONDENSATORE = pF  %1").arg(formatGeneral(int(picofarads.value()))));
    put(lblcavo, cable.value(), tr("USANDO L'RG 8/213 COME CONDENSATORE LA LUNGHEZZA E' cm. %1")
                                         .arg(formatGeneral(int(cable.value()))));
    put(lbldiametri, tr("IL DIAMETRO DELLO STUB E' 1/2 - 1/4 IL DIAMETRO DEL RADIATORE"));
    put(lblc, picofarads.value(), formatGeneral(int(picofarads.value())) + tr(" pF"));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmgammamatch)
