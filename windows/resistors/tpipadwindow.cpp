#include "windows/resistors/tpipadwindow.h"

#include "calc/checked.h"
#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/schematic.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <cmath>
#include <limits>

namespace zf {

namespace {

// To hundredths, an exact half upwards.
double hundredths(double r) { return std::floor(0.5 + 100 * r) / 100; }

const char *const kTitle = QT_TRANSLATE_NOOP("TPiPadWindow", "messaggio di errore");

} // namespace

TPiPadWindow::TPiPadWindow(const QString &caption, const QString &warning, bool balanced)
    : PadWindow(Kind::OnDemand, caption, {9000, 5500}), m_balanced(balanced)
{
    const Tip tip(tr("inserire i dati"));
    QLabel *Label1 = label("Label1", tr("IMPEDENZA D' INGRESSO in OHM"));
    txtZI = field("txtZI", {}, tip);
    input(txtZI, Label1, Unit("Ω"), {0, HUGE_VAL});
    QLabel *Label2 = label("Label2", tr("IMPEDENZA D' USCITA in OHM"));
    txtZO = field("txtZO", {}, tip);
    input(txtZO, Label2, Unit("Ω"), {0, HUGE_VAL});
    QLabel *Label3 = label("Label3", tr("ATTENUAZIONE DESIDERATA in DB"));
    txtLD = field("txtLD", {}, tip);
    // At least the least loss between the two impedances, which the calculation checks.
    input(txtLD, Label3, Unit("dB"), {0, HUGE_VAL});

    const QSize size(5200, int(pad::kHeight) + 400);
    const PadNetwork t = pad::tSection({400, 400}, 4400, balanced);
    const PadNetwork pi = pad::piSection({400, 400}, 4400, balanced);
    auto paintTitled = [](const PadNetwork &n, const QString &title) {
        return [n, title](QPainter &p) {
            schematic::text(p, {400, 260}, title, 200);
            n.paint(p);
        };
    };
    Drawing *Picture1 = drawing("Picture1", size, paintTitled(t, tr("RETE a T")));
    Drawing *Picture2 = drawing("Picture2", size, paintTitled(pi, tr("RETE a P GRECO")));
    Picture1->setShows(balanced ? tr("Rete a T bilanciata") : tr("Rete a T"));
    Picture2->setShows(balanced ? tr("Rete a π bilanciata") : tr("Rete a π"));
    const QString r1 = QStringLiteral("R1"), r2 = QStringLiteral("R2"), r3 = QStringLiteral("R3");
    const QString r1p = QStringLiteral("R1  "), r2p = QStringLiteral("R2  ");
    if (balanced) {
        m_t = legends(Picture1, t, {{"lblR1T", r1}, {"lblR2T", r2}, {"lblR3T", r3}, {"lblR1Ta", r1}, {"lblR2Ta", r2}});
        m_pi = legends(Picture2, pi, {{"lblR1P", r1p}, {"lblR2P", r2p}, {"lblR3P", r3}, {"lblR3Pa", r3}});
    } else {
        m_t = legends(Picture1, t, {{"lblR1T", r1}, {"lblR2T", r2}, {"lblR3T", r3}});
        m_pi = legends(Picture2, pi, {{"lblR1P", r1p}, {"lblR2P", r2p}, {"lblR3P", r3}});
    }

    // The pad's insertion loss is the attenuation typed; what the impedances
    // fix is only its least value, the loss of the L pad that matches them.
    QLabel *Label4 = note("Label4", tr("L'IMPEDENZA D' INGRESSO DEVE ESSERE MAGGIORE O UGUALE ALL'IMPEDENZA "
                                                   "D' USCITA  QUANDO E' UGUALE LA PERDITA MINIMA E' ZERO"));
    QLabel *Label5 = note("Label5", warning);
    lblperdita = result("lblperdita", Unit("dB"));
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdesci = button("cmdesci", tr("E S C I"));

    // The prompts keep close to their fields; the notes take the room left.
    QBoxLayout *inputs = row({grid({{Label1, txtZI}, {Label2, txtZO}, {Label3, txtLD}}), column({Label4, Label5})});
    inputs->setStretch(1, 1);
    // Under each drawing, its resistors' dissipation; R1 and R2 of a balanced T,
    // and R3 of a balanced π, stand for each of their halves.
    QLayout *tPower = powerTable(tr("POTENZA"), 0, QStringLiteral("T"), {"R1", "R2", "R3"});
    QLayout *piPower = powerTable(tr("POTENZA"), 1, QStringLiteral("π"), {"R1", "R2", "R3"});
    setBody(column({inputs, powerInputs(), row({column({Picture1, tPower}), column({Picture2, piPower})}), lblperdita}),
            {nullptr, {cmdcalcola, cmdesci}});

    for (const auto *legends : {&m_t, &m_pi})
        for (QLabel *legend : *legends)
            results({legend}, {txtZI, txtZO, txtLD}, OnEdit::Restore);
    results({lblperdita}, {txtZI, txtZO, txtLD}, OnEdit::Restore);
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
}

void TPiPadWindow::calculate()
{
    const double ZI = read(txtZI), ZO = read(txtZO), LD = read(txtLD);
    if (!dataPresent({LD, ZO, ZI}, MissingRule::NonPositive, txtZI))
        return;
    if (ZI < ZO) {
        message({tr("IMPEDENZA IN < IMPEDENZA OUT"), tr(kTitle)}, txtZI);
        return;
    }
    // Two negative values pass the checks: a negative output impedance (with
    // a negative input impedance or a negative loss) gives no resistor.
    if (ZO < 0) {
        rejectImpossible(txtZI);
        return;
    }
    // The least loss with which the pads still match both sides: that of the
    // L pad between the two impedances, where the output series arm vanishes.
    const double k = ZI / ZO;
    const double Lmin = 20 * std::log10(std::sqrt(k) + std::sqrt(k - 1));
    if (LD < Lmin) {
        message({tr("DATI NON CONGRUI"), tr(kTitle)}, txtLD);
        return;
    }
    m_source = ZI;
    m_load = ZO;
    const double K = std::pow(10, LD / 10), q = (K + 1) / (K - 1);

    const double tR3 = 2 * std::sqrt(ZI * ZO * K) / (K - 1);
    const double tR1 = ZI * q - tR3, tR2 = ZO * q - tR3;

    const double YI = 1 / ZI, YO = 1 / ZO;
    const double qSingle = std::isfinite(q) && std::fabs(q) <= std::numeric_limits<float>::max()
                               ? double(float(q)) : q;
    const double G3 = 2 * std::sqrt(YI * YO * K) / (K - 1);
    const double pR3 = 1 / G3, pR1 = 1 / (YI * qSingle - G3), pR2 = 1 / (YO * qSingle - G3);
    // A loss so small (or so large) that the ratio is 1 (or infinite) in
    // double precision leaves a resistor infinite or undefined.
    if (impossible({tR1, tR2, tR3, pR1, pR2, pR3}) || hundredths(pR3) > std::numeric_limits<float>::max()) {
        rejectImpossible(txtLD);
        return;
    }

    double t1 = hundredths(tR1), t2 = hundredths(tR2);
    Single p3 = hundredths(pR3);
    if (m_balanced) {
        t1 /= 2;
        t2 /= 2;
        p3 = p3 / Single(2);
    }
    put(m_t[0], t1, ohms(formatGeneral(t1)));
    put(m_t[1], t2, ohms(formatGeneral(t2)));
    put(m_t[2], tR3, ohms(formatGeneral(hundredths(tR3))));
    put(m_pi[0], pR1, ohms(formatGeneral(hundredths(pR1))));
    put(m_pi[1], pR2, ohms(formatGeneral(hundredths(pR2))));
    put(m_pi[2], p3.value(), ohms(formatGeneral(p3.value())));
    if (m_balanced) {
        put(m_t[3], t1, ohms(formatGeneral(t1)));
        put(m_t[4], t2, ohms(formatGeneral(t2)));
        put(m_pi[3], p3.value(), ohms(formatGeneral(p3.value())));
    }
    put(lblperdita, Lmin, tr("PERDITA MINIMA ") + formatGeneral(hundredths(Lmin)) + tr(" dB"));
    showPower();
}

std::vector<NamedCircuit> TPiPadWindow::namedCircuits() const
{
    std::optional<Circuit> t, pi;
    if (!m_balanced) {
        // T: in 1, out 2, the arms' junction 3. π: the series arm from in 1 to out 2.
        t = padCircuit({{"R1", m_t[0], 1, 3}, {"R2", m_t[1], 3, 2}, {"R3", m_t[2], 3, 0}},
                       terminals(m_source, m_load, false, 0, 0));
        pi = padCircuit({{"R1", m_pi[0], 1, 0}, {"R3", m_pi[2], 1, 2}, {"R2", m_pi[1], 2, 0}},
                        terminals(m_source, m_load, false, 0, 0));
    } else {
        // T: top line 1 → 3 → 2, bottom line 4 → 5 → 6, the shunt between the junctions.
        t = padCircuit({{"R1", m_t[0], 1, 3}, {"R2", m_t[1], 3, 2}, {"R3", m_t[2], 3, 5},
                        {"R1a", m_t[3], 4, 5}, {"R2a", m_t[4], 5, 6}},
                       terminals(m_source, m_load, true, 4, 6));
        // π: the shunts across the lines at each end, a series arm in each line.
        pi = padCircuit({{"R1", m_pi[0], 1, 3}, {"R3", m_pi[2], 1, 2}, {"R3a", m_pi[3], 3, 4}, {"R2", m_pi[1], 2, 4}},
                        terminals(m_source, m_load, true, 3, 4));
    }
    if (!t || !pi)
        return {};
    return {{QStringLiteral("T"), *t}, {QStringLiteral("PI"), *pi}};
}

std::optional<Circuit> TPiPadWindow::circuit() const
{
    return firstCircuit();
}

} // namespace zf
