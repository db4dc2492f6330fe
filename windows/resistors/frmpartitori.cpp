#include "windows/resistors/frmpartitori.h"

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

// The divider, in twips: the supply on the left, R1 above R2 on the right,
// the partial voltages measured across each resistor beside it.
// The supply's legend left of the battery has room for a signed value with decimals.
const QSize kDivider(5300, 4200);
constexpr double kSupplyX = 1600, kDividerX = 3100, kTop = 400, kMiddle = 2100, kBottom = 3800, kArrowX = 3700;

void paintDivider(QPainter &p)
{
    namespace s = schematic;
    p.setPen(QPen(Qt::black, 15));
    s::wire(p, {{kSupplyX, 1500}, {kSupplyX, kTop}, {kDividerX, kTop}});
    s::battery(p, {kSupplyX, 1500}, {kSupplyX, 2700});
    s::wire(p, {{kSupplyX, 2700}, {kSupplyX, kBottom}, {kDividerX, kBottom}});
    s::resistor(p, {kDividerX, kTop}, {kDividerX, kMiddle});
    s::resistor(p, {kDividerX, kMiddle}, {kDividerX, kBottom});
    s::dot(p, {kDividerX, kMiddle});
    s::ground(p, {kSupplyX, kBottom});
    p.setPen(QPen(Qt::darkBlue, 15));
    s::dimension(p, {kArrowX, kTop + 100}, {kArrowX, kMiddle - 60});
    s::dimension(p, {kArrowX, kMiddle + 60}, {kArrowX, kBottom - 100});
}

} // namespace

frmpartitori::frmpartitori() : CalculatorWindow(Kind::OnDemand, tr("PARTITORI RESISTIVI"), {8500, 5000})
{
    QLabel *Label1 = label("Label1", tr("TENSIONE DI ALIMENTAZIONE"));
    txtV = field("txtV", {}, Tip(tr("usa il punto per i decimali")));
    // Any value but zero: negative ones are calculated as written.
    input(txtV, Label1, Unit("V"));
    QLabel *Label2 = label("Label2", tr("VALORE di R 1 in OHM"));
    txtR1 = field("txtR1");
    input(txtR1, Label2, Unit("Ω"));
    QLabel *Label3 = label("Label3", tr("VALORE di R 2 in OHM"));
    txtR2 = field("txtR2");
    input(txtR2, Label3, Unit("Ω"));
    lblcorrente = result("lblcorrente", Unit("mA"));
    QLabel *Label4 = note("Label4", tr("FISSATI I VALORI DELLA TENSIONE DI ALIMENTAZIONE E DELLE "
                                                   "RESISTENZE, SI OTTENGONO LE RISPETTIVE TENSIONI PARZIALI"));

    Drawing *Picture1 = drawing("Picture1", kDivider, paintDivider);
    Picture1->setShows(tr("Partitore resistivo"));
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter, right = Qt::AlignRight | Qt::AlignVCenter;
    const Legends legend(this, Picture1, &frmpartitori::result);
    lblV = legend("lblV", tr("Volt"), {0, 1950, int(kSupplyX) - 250, 300}, right);
    quantity(lblV, Unit("V"));
    // The resistor names are fixed captions, not results.
    lblR1 = label("lblR1", QStringLiteral("R1"), {}, Picture1);
    Picture1->place(lblR1, {int(kDividerX) - 900, 1100, 650, 300}, right);
    lblR2 = label("lblR2", QStringLiteral("R2"), {}, Picture1);
    Picture1->place(lblR2, {int(kDividerX) - 900, 2800, 650, 300}, right);
    lblV1 = legend("lblV1", {}, {int(kArrowX) + 80, 1100, 1500, 300}, left);
    lblV2 = legend("lblV2", {}, {int(kArrowX) + 80, 2800, 1500, 300}, left);
    quantity(lblV1, Unit("V"));
    quantity(lblV2, Unit("V"));

    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdesci = button("cmdesci", tr("E S C I"));

    setBody(row({column({grid({{Label1, txtV}, {Label2, txtR1}, {Label3, txtR2}}), lblcorrente, Label4, nullptr}),
                 Picture1}),
            {nullptr, {cmdcalcola, cmdesci}});

    results({lblV, lblV1, lblV2, lblcorrente}, {txtV, txtR1, txtR2}, OnEdit::Restore);
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
}

void frmpartitori::calculate()
{
    const double v = read(txtV), r1 = read(txtR1);
    const Single r2 = read(txtR2);
    // Only a zero product is missing data: negative values are calculated.
    if (double(r2) * r1 * v == 0) {
        message(missingDataMessage(), txtV);
        return;
    }
    // R1 + R2 = 0 would divide by zero.
    if (r1 + double(r2) == 0) {
        message(invalidDataMessage(), txtV);
        return;
    }
    Single current = v / (r1 + double(r2));
    const double v1 = double(current) * r1, v2 = double(current) * double(r2);
    put(lblV1, v1, tr("Volt %1").arg(formatFixedDigits(v1, 2)));
    put(lblV2, v2, tr("Volt %1").arg(formatFixedDigits(v2, 2)));
    put(lblV, v, tr("V. %1").arg(formatGeneral(v)));
    // Amperes, milliamperes or microamperes, whichever shows the current
    // (9,4 Mohm at 12 V draw 1,28 µA) with three digits at least.
    const Quantity shown = inFittingUnit({std::fabs(double(current)), Unit("A")}, {"A", "mA", "µA"});
    const QString amount = formatPatternDigits(shown.value, QStringLiteral("#,##0.#"));
    put(lblcorrente, shown,
        shown.unit.symbol() == QLatin1String("A")    ? tr("LA CORRENTE E' :  %1  Amp.").arg(amount)
        : shown.unit.symbol() == QLatin1String("mA") ? tr("LA CORRENTE E' :  %1  milliAmp.").arg(amount)
                                                     : tr("LA CORRENTE E' :  %1  microAmp.").arg(amount));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmpartitori)
