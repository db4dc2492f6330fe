#include "windows/resistors/frmretiaTponte.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <cmath>
#include <limits>

namespace zf {

frmretiaTponte::frmretiaTponte()
    : PadWindow(Kind::OnDemand,
                tr("RETI a T a ponte       l'impedenza d'ingresso deve essere uguale a quella d'uscita"),
                {7000, 4500})
{
    const Tip tip(tr("inserire i dati"));
    QLabel *Label1 = label("Label1", tr("IMPEDENZA D' INGRESSO E USCITA"));
    txtR0 = field("txtR0", {}, tip);
    input(txtR0, Label1, Unit("Ω"), {0, HUGE_VAL});
    QLabel *Label2 = label("Label2", tr("ATTENUAZIONE IN dB"));
    txtattenuazione = field("txtattenuazione", {}, tip);
    input(txtattenuazione, Label2, Unit("dB"), {0, HUGE_VAL});

    // The caption makes the window wide: the network is drawn half as large
    // again as the other pads', to fill it rather than stand in a corner.
    constexpr double kScale = 1.5;
    const PadNetwork network = pad::bridgedT({300, 500});
    PadNetwork legendsAt = network;
    for (PadNetwork::Resistor &r : legendsAt.resistors)
        r.legend = QRect((QPointF(r.legend.topLeft()) * kScale).toPoint(), (QSizeF(r.legend.size()) * kScale).toSize());
    Drawing *Picture1 = drawing("Picture1", (QSizeF(4800, pad::kHeight + 500) * kScale).toSize(), [network](QPainter &p) {
        p.scale(kScale, kScale);
        network.paint(p);
    });
    Picture1->setShows(tr("Rete a T a ponte"));
    const QString r1 = QStringLiteral("R1");
    const std::vector<QLabel *> named = legends(
        Picture1, legendsAt, {{"lblR1", r1}, {"lblR1a", r1}, {"lblR3", QStringLiteral("R3")}, {"lblR2", QStringLiteral("R2")}});
    lblR1 = named[0];
    lblR1a = named[1];
    lblR3 = named[2];
    lblR2 = named[3];

    QLabel *Label3 = note("Label3", tr(
        "La rete a T  a ponte ha il vantaggio di poter modificare l'attenuazione variando due sole resistenze"));
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdesci = button("cmdesci", tr("E S C I"));

    QLayout *power = powerTable(tr("POTENZA"), 0, {}, {"R1", "R1a", "R2", "R3"});
    setBody(column({row({grid({{Label1, txtR0}, {Label2, txtattenuazione}}), nullptr}), powerInputs(), Picture1, power,
                    Label3}),
            {nullptr, {cmdcalcola, cmdesci}});

    results({lblR1, lblR1a, lblR3, lblR2}, {txtR0, txtattenuazione}, OnEdit::Restore);
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
}

void frmretiaTponte::calculate()
{
    const double R0 = read(txtR0), A = read(txtattenuazione);
    if (!dataPresent({R0, A}, MissingRule::NonPositive, txtR0))
        return;
    // The voltage ratio, in single precision.
    const double ratio = std::pow(10, A / 20);
    const double K = ratio <= std::numeric_limits<float>::max() ? double(float(ratio)) : ratio;
    const double R1 = R0, R2 = R0 / (K - 1), R3 = (K - 1) * R0;
    // A negative impedance with a negative loss passes the check; a loss whose
    // ratio is 1 in single precision (or infinite) leaves no finite resistor.
    if (impossible({R1, R2, R3})) {
        rejectImpossible(R0 < 0 ? txtR0 : txtattenuazione);
        return;
    }
    m_impedance = R0;
    const QString series = formatFixed(R1, 1);
    put(lblR1, R1, ohms(series));
    put(lblR1a, R1, ohms(series));
    put(lblR2, R2, ohms(formatFixed(R2, 1)));
    put(lblR3, R3, ohms(formatFixedDigits(R3, 1)));
    showPower();
}

std::optional<Circuit> frmretiaTponte::circuit() const
{
    // The series arms from the input 1 through the junction 3 to the output
    // 2, the bridge across them, the shunt from the junction.
    return padCircuit({{"R1", lblR1, 1, 3}, {"R1a", lblR1a, 3, 2}, {"R3", lblR3, 1, 2}, {"R2", lblR2, 3, 0}},
                      terminals(m_impedance, m_impedance, false, 0, 0));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmretiaTponte)
