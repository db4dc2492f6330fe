#include "windows/capacitors/frmripple.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include <cmath>

namespace zf {

namespace {

namespace sc = schematic;

// The mains on the left into a diode bridge, its direct output on the right
// across the electrolytic.
// The capacitor stands clear of the bridge, with room on its left for its
// value and on its right for the output voltage.
const QSize kCircuit(5900, 2600);
const QPointF kBridgeTop(1500, 400), kBridgeLeft(900, 1100), kBridgeRight(2100, 1100), kBridgeBottom(1500, 1800);
const double kPlus = 400, kMinus = 2200, kCapacitorX = 4100, kOutputX = 5600;

void paintCircuit(QPainter &p)
{
    sc::diode(p, kBridgeLeft, kBridgeTop);
    sc::diode(p, kBridgeRight, kBridgeTop);
    sc::diode(p, kBridgeBottom, kBridgeLeft);
    sc::diode(p, kBridgeBottom, kBridgeRight);
    // Alternating current in at the side corners.
    sc::wire(p, {kBridgeLeft, {200, kBridgeLeft.y()}});
    // The second lead hops over the negative rail.
    sc::wire(p, {kBridgeRight, {2400, kBridgeRight.y()}, {2400, kMinus - 100}});
    QPainterPath hop(QPointF(2400, kMinus - 100));
    hop.arcTo(QRectF(2300, kMinus - 100, 200, 200), 90, -180);
    p.drawPath(hop);
    sc::wire(p, {{2400, kMinus + 100}, {2400, 2450}, {200, 2450}});
    sc::terminal(p, {200, kBridgeLeft.y()});
    sc::terminal(p, {200, 2450});
    sc::text(p, {150, 900}, QStringLiteral("AC"));
    // Direct current out at the top and bottom corners.
    sc::wire(p, {kBridgeTop, {kOutputX, kPlus}});
    sc::wire(p, {kBridgeBottom, {1500, kMinus}, {kOutputX, kMinus}});
    sc::electrolytic(p, {kCapacitorX, kPlus}, {kCapacitorX, kMinus});
    for (QPointF corner : {kBridgeTop, kBridgeLeft, kBridgeRight, kBridgeBottom, QPointF(kCapacitorX, kPlus),
                           QPointF(kCapacitorX, kMinus)})
        sc::dot(p, corner);
    sc::terminal(p, {kOutputX, kPlus});
    sc::terminal(p, {kOutputX, kMinus});
    sc::text(p, {kCapacitorX + 500, 1150}, QCoreApplication::translate("frmripple", "CC"));
    sc::text(p, {kCapacitorX - 600, 1150}, QStringLiteral("C"));
}

} // namespace

frmripple::frmripple()
    : CalculatorWindow(Kind::OnDemand, tr("Dimensionamento del condensatore anti ripple"), {8595, 5200})
{
    QLabel *Label3 = label("Label3", tr("PERCENTUALE DI RIPPLE PREVISTA :"));
    txtpercentuale = field("txtpercentuale", Text(QStringLiteral("2")), Tip(tr("inserisci percentuale ")));
    input(txtpercentuale, Label3, Unit("%"), {0, HUGE_VAL});
    QLabel *Label4 = label("Label4", tr("TENSIONE CC ALL'USCITA DEL PONTE"));
    txtvolt = field("txtvolt", Text(QStringLiteral("18")), Tip(tr("inserisci Volt")));
    // Either sign, the current with the same.
    input(txtvolt, Label4, Unit("V"));
    QLabel *Label5 = label("Label5", tr("CORRENTE IN AMPERE :"));
    txtcorrente = field("txtcorrente", {}, Tip(tr("massima corrente prevista")));
    input(txtcorrente, Label5, Unit("A"));

    Drawing *Picture1 = drawing("Picture1", kCircuit, paintCircuit);
    Picture1->setShows(tr("Raddrizzatore con il condensatore di filtro"));
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter, right = Qt::AlignRight | Qt::AlignVCenter;
    // The values under "C" and "CC", clear of the plates and the hop of the mains lead.
    lblV = result("lblV", Unit("V"), {}, {}, Picture1);
    Picture1->place(lblV, QRect(int(kCapacitorX) + 400, 1300, int(kOutputX - kCapacitorX) - 300, 300), left);
    lblC = result("lblC", Unit("µF"), {}, {}, Picture1);
    Picture1->place(lblC, QRect(2500, 1300, int(kCapacitorX) - 250 - 2500, 300), right);
    partName(lblV, tr("CC"));
    partName(lblC, QStringLiteral("C"));

    QLabel *Label1 = note("Label1", tr(
        "Il ripple residuo all'uscita di un ponte raddrizzatore cresce con la corrente assorbita e diminuisce "
        "aumentando la capacità dell'elettrolitico di livellamento; un condensatore troppo grande provoca però, "
        "all'accensione, una forte corrente di carica che può danneggiare i diodi non dimensionati per sopportarla."));
    QLabel *Label2 = note("Label2", tr(
        "La situazione ottimale è pertanto quella che prevede un dimensionamento dell'elettrolitico tale da ridurre "
        "il ripple a valori accettabili, senza danneggiare i diodi. Fissata la percentuale di ripple, si ricava il "
        "valore del condensatore."));
    QLabel *Label8 = note("Label8", tr(
        "il RIPPLE è definito come il rapporto tra il valore efficace della componente alternata e la componente "
        "continua"));
    lblVeff = result("lblVeff", Unit("V"));
    lblVp = result("lblVp", Unit("V"));
    lblVpp = result("lblVpp", Unit("V"));
    lblelettrolitico = result("lblelettrolitico", Unit("µF"));
    hide({lblVeff, lblVp, lblVpp, lblelettrolitico});
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdesci = button("cmdesci", tr("E S C I"));

    // The results beside the inputs: no band stays empty before the first calculation.
    QBoxLayout *inputsAndResults = row({grid({{Label3, txtpercentuale}, {Label4, txtvolt}, {Label5, txtcorrente}}),
                                        column({lblVeff, lblVp, lblVpp, lblelettrolitico})});
    inputsAndResults->setStretch(1, 1);
    setBody(column({row({column({Label1, Label2}), Picture1}), inputsAndResults, Label8}),
            {nullptr, {cmdcalcola, cmdesci}});

    results({lblVeff, lblVp, lblVpp, lblelettrolitico}, {txtpercentuale, txtvolt, txtcorrente}, OnEdit::Hide);
    results({lblV, lblC}, {txtpercentuale, txtvolt, txtcorrente}, OnEdit::Restore);
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
}

void frmripple::calculate()
{
    const double p = read(txtpercentuale), V = read(txtvolt), I = read(txtcorrente);
    if (!dataPresent({I, V}, MissingRule::Zero, txtpercentuale))
        return;
    // The capacitance is divided by the ripple: without a percentage it is
    // missing, and a negative ripple does not exist.
    if (p == 0) {
        message(missingDataMessage(), txtpercentuale);
        return;
    }
    if (p < 0) {
        message(invalidDataMessage(), txtpercentuale);
        return;
    }
    const double exactRms = p * V / 100;
    const QString Veff = formatFixedDigits(exactRms, 3);
    const double rippleRms = readBack(Veff);
    const double peak = 1.4 * rippleRms, peakToPeak = 2.8 * rippleRms;
    const QString Vp = formatFixedDigits(peak, 3), Vpp = formatFixedDigits(peakToPeak, 3);
    // A ripple that rounds to nothing would need an infinite capacitor.
    const double ripple = readBack(Vpp);
    if (ripple == 0) {
        message(invalidDataMessage(), txtpercentuale);
        return;
    }
    // 100 Hz: full-wave rectified 50 Hz mains.
    const double exact = 1e6 * I / (100 * ripple);
    if (!std::isfinite(exact)) {
        message(invalidDataMessage(), txtcorrente);
        return;
    }
    const QString C = formatFixedDigits(exact, 0);
    put(lblV, V, formatGeneral(V) + QStringLiteral(" V"));
    put(lblC, exact, C + QStringLiteral(" µF"));
    put(lblVeff, exactRms, tr("VOLT EFFICACI DEL RIPPLE = ") + Veff);
    put(lblVp, peak, tr("VOLT DI PICCO DEL RIPPLE = ") + Vp);
    put(lblVpp, peakToPeak, tr("VOLT PICCO-PICCO DEL RIPPLE = ") + Vpp);
    put(lblelettrolitico, exact, tr("CAPACITA' IN microFarad : ") + C);
    show({lblVeff, lblVp, lblVpp, lblelettrolitico});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmripple)
