#include "windows/lcr/frmRLR.h"

#include "calc/circuitdesign.h"
#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/style.h"
#include "calc/windowregistry.h"
#include "windows/lcr/resonantcircuit.h"
#include "windows/lcr/seriesparallel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace zf {

namespace {

// The network, in twips: R1 and L in the upper branch, R2 in the lower one.
const QSizeF kNetwork(5200, 1800);
// The legend of L shows the reactance too.
const int kReactanceWidth = 2600;

} // namespace

frmRLR::frmRLR()
    : CalculatorWindow(Kind::OnDemand, tr("IMPEDENZA di :  R  L + R "), {6690, 4665})
{
    Drawing *drwcircuito = drawing("drwcircuito", kNetwork.toSize(), [](QPainter &p) {
        network::paintParallel(p, kNetwork, {NetworkPart::Resistor, NetworkPart::Coil}, {NetworkPart::Resistor});
    });
    drwcircuito->setShows(tr("R1 e L in serie, in parallelo a R2"));
    QLabel *lblr1 = label("lblr1", QStringLiteral("R1"), {}, drwcircuito);
    drwcircuito->place(lblr1, network::above(network::topCentre(kNetwork, 0, 2)));
    lbll = label("lbll", QStringLiteral("L"), {}, drwcircuito);
    quantity(lbll, Unit("Ω"));
    drwcircuito->place(lbll, network::above(network::topCentre(kNetwork, 1, 2), kReactanceWidth));
    QLabel *lblr2 = label("lblr2", QStringLiteral("R2"), {}, drwcircuito);
    drwcircuito->place(lblr2, network::below(network::bottomCentre(kNetwork, 0, 1)));

    QLabel *Label1 = label("Label1", tr("RESISTENZA R1 in Ohm"));
    txtr1 = field("txtr1");
    input(txtr1, Label1, Unit("Ω"), {0, HUGE_VAL});
    QLabel *Label2 = label("Label2", tr("INDUTTANZA in uH"));
    txtl = field("txtl");
    input(txtl, Label2, Unit("µH"), {0, HUGE_VAL});
    QLabel *Label3 = label("Label3", tr("RESISTENZA R2 in Ohm"));
    txtR2 = field("txtR2");
    input(txtR2, Label3, Unit("Ω"), {0, HUGE_VAL});
    QLabel *Label4 = label("Label4", tr("FREQUENZA  in MHz "));
    txtf = field("txtf");
    input(txtf, Label4, Unit("MHz"), {0, HUGE_VAL});
    lblimp = result("lblimp", Unit("Ω"));
    lblfi = result("lblfi", Unit("°"));
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdchiudi = button("cmdchiudi", tr("C H I U D I"));

    QBoxLayout *circuit = column({drwcircuito});
    circuit->setAlignment(drwcircuito, Qt::AlignHCenter);
    setBody(column({circuit, row({grid({{Label1, txtr1}, {Label2, txtl}, {Label3, txtR2}, {Label4, txtf}}), nullptr}),
                    column({lblimp, lblfi})}),
            {nullptr, {cmdcalcola, cmdchiudi}});

    // Every edit empties the legend of L as well: it does not go back to its letter.
    results({lblimp, lblfi, lbll}, {txtr1, txtl, txtR2, txtf});
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdchiudi);
}

void frmRLR::calculate()
{
    const double R1 = read(txtr1), L = read(txtl), R2 = read(txtR2), f = read(txtf);
    if (!dataPresent({R1, L, R2, f}, MissingRule::Zero, txtr1))
        return;
    const double Xl = L * f * 6.2831852;
    // A negative R2 (with one other negative input) gives a negative
    // impedance, which cannot exist; a negative angle keeps its sign.
    const double Z = nonNegative(R2 * std::sqrt((Xl * Xl + R1 * R1) / (Xl * Xl + (R1 + R2) * (R1 + R2))));
    const double phase = std::atan(R2 * Xl / (R1 * R1 + R1 * R2 + Xl * Xl)) * 180 / 3.14159265358979;
    const QString tenths = QStringLiteral("#,##0.#"), hundredths = QStringLiteral("#,##0.##");
    put(lblimp, Z, tr("L' IMPEDENZA E'  ") + formatPatternDigits(Z, tenths) + tr(" Ohm"));
    put(lblfi, phase, tr("ANGOLO DI FASE   ") + formatGeneral(readBack(formatPatternDigits(phase, hundredths)))
                   + tr("  GRADI"));
    put(lbll, Xl, QStringLiteral("XL = ") + formatPatternDigits(Xl, tenths) + tr(" Ohm"));
    // The reactance is a value on the drawing: it takes the result style, the letter did not.
    style::applyResult(lbll);
}

std::optional<Circuit> frmRLR::circuit() const
{
    // R1 and L from the input 1 through 3 to the output 2, R2 from 1 to 2.
    using Kind = CircuitPart::Kind;
    const std::optional<CircuitPart> R1 = partGiven(this, Kind::Resistor, QStringLiteral("R1"), txtr1, lblimp, 1, 3);
    const std::optional<CircuitPart> L = partGiven(this, Kind::Inductor, QStringLiteral("L"), txtl, lblimp, 3, 2);
    const std::optional<CircuitPart> R2 = partGiven(this, Kind::Resistor, QStringLiteral("R2"), txtR2, lblimp, 1, 2);
    const std::optional<double> f = valueGiven(this, txtf);
    if (!R1 || !L || !R2 || !f)
        return std::nullopt;
    return resonant::inSeries({*R1, *L, *R2}, *f, 0);
}

} // namespace zf

ZF_REGISTER_WINDOW(frmRLR)
