/*
 * Dialog for the minimum-loss L pad: two impedance fields, a drawing of the L section whose
 * legends receive the resistor values, the attenuation label and a power table. A click on the
 * calculate command runs calculate, which checks the inputs, writes the legends and the loss,
 * stores the impedances and then calls showPower. circuit rebuilds the pad from the values the
 * legends show, together with those stored impedances.
 */
#include "windows/resistors/lpadwindow.h"

#include "calc/checked.h"
#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace zf {

LPadWindow::LPadWindow(const QString &caption, bool balanced)
    : PadWindow(Kind::OnDemand, caption, {7500, 5000}), m_balanced(balanced)
{
    const Tip tip(tr("inserire i dati"));
    QLabel *Label1 = label("Label1", tr("IMPEDENZA D' INGRESSO in OHM"));
    txtRH = field("txtRH", {}, tip);
    input(txtRH, Label1, Unit("Ω"), {0, HUGE_VAL});
    QLabel *Label2 = label("Label2", tr("IMPEDENZA D' USCITA in OHM"));
    txtRL = field("txtRL", {}, tip);
    input(txtRL, Label2, Unit("Ω"), {0, HUGE_VAL});

    // The section's top left is at (700, 100) twips; legends() pairs names with its resistors by
    // position, so the names must come as R1, R2, then R1a.
    const PadNetwork network = pad::lSection({700, 100}, balanced);
    Drawing *Picture1 = drawing("Picture1", QSize(5200, int(pad::kHeight) + 600),
                                [network](QPainter &p) { network.paint(p); });
    Picture1->setShows(balanced ? tr("Rete a L bilanciata") : tr("Rete a L"));
    const QString r1 = QStringLiteral("R1"), r2 = QStringLiteral("R2");
    m_legends = balanced ? legends(Picture1, network, {{"lblR1", r1}, {"lblR2", r2}, {"lblR1a", r1}})
                         : legends(Picture1, network, {{"lblR1", r1}, {"lblR2", r2}});

    QLabel *Label3 = note("Label3", tr("La rete a L è la più semplice rete idonea ad adattare due impedenze diverse "));
    QLabel *Label4 = note("Label4", tr("L'IMPEDENZA D' INGRESSO DEVE ESSERE MAGGIORE DELL'IMPEDENZA D' USCITA"));
    lblperdita = result("lblperdita", Unit("dB"));
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdesci = button("cmdesci", tr("E S C I"));

    // R1 of a balanced pad stands for each of its halves.
    QLayout *power = powerTable(tr("POTENZA"), 0, {}, {"R1", "R2"});
    setBody(column({row({grid({{Label1, txtRH}, {Label2, txtRL}}), nullptr}), powerInputs(), Picture1, power, Label3,
                    Label4, lblperdita}),
            {nullptr, {cmdcalcola, cmdesci}});

    for (QLabel *legend : m_legends)
        results({legend}, {txtRH, txtRL}, OnEdit::Restore);
    results({lblperdita}, {txtRH, txtRL}, OnEdit::Restore);
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
}

void LPadWindow::calculate()
{
    const double RH = read(txtRH), RL = read(txtRL);
    if (!dataPresent({RH, RL}, MissingRule::NonPositive, txtRH))
        return;
    // Equal impedances are refused too: RH - RL would be zero, and R2 divides by it.
    if (RH <= RL) {
        message({tr("L'impedenza IN deve essere maggiore dell'impedenza OUT"),
                 tr("messaggio di errore")},
                txtRH);
        return;
    }
    // For RH = 600 and RL = 150: R1 = √(450·600) ≈ 519.6, R2 = √(150²·600/450) ≈ 173.2, and the
    // loss is 10·log10(600·(323.2/173.2)²/150) ≈ 11.44 dB, the same as 20·log10(√4 + √3) for the
    // ratio 4.
    const double R1 = std::sqrt((RH - RL) * RH), R2 = std::sqrt(RL * RL * RH / (RH - RL));
    const double loss = 10 * std::log10(RH * std::pow((R2 + RL) / R2, 2) / RL);
    // Two negative impedances pass the checks and give no resistor.
    if (RL < 0 || impossible({R1, R2, loss})) {
        rejectImpossible(txtRH);
        return;
    }
    // The impedances are stored only once the values pass, so circuit() pairs them with the
    // legends written just below.
    m_source = RH;
    m_load = RL;
    // The attenuation text is the loss as a Single, fixed to two decimals and read back; the
    // label's value stays the unrounded loss.
    const Single A = readBack(formatFixed(double(Single(loss)), 2));
    // A balanced pad puts half of R1 in each line: 519.6 Ω becomes 259.8 Ω in both R1 and R1a,
    // while R2 stays whole.
    const double seriesArm = m_balanced ? R1 / 2 : R1;
    const QString series = formatFixed(seriesArm, 1);
    put(m_legends[0], seriesArm, ohms(series));
    put(m_legends[1], R2, ohms(formatFixed(R2, 1)));
    if (m_balanced)
        put(m_legends[2], seriesArm, ohms(series));
    put(lblperdita, loss, tr("L'ATTENUAZIONE E' ") + formatGeneral(A.value()) + tr(" dB"));
    // showPower comes after the legends and impedances are set, and it reads the power field
    // itself.
    showPower();
}

std::optional<Circuit> LPadWindow::circuit() const
{
    // The series arm from the input 1 to the output 2, the shunt across the
    // output; balanced, the bottom line runs from 3 to 4.
    if (!m_balanced)
        return padCircuit({{"R1", m_legends[0], 1, 2}, {"R2", m_legends[1], 2, 0}}, terminals(m_source, m_load, false, 0, 0));
    return padCircuit({{"R1", m_legends[0], 1, 2}, {"R1a", m_legends[2], 3, 4}, {"R2", m_legends[1], 2, 4}},
                      terminals(m_source, m_load, true, 3, 4));
}

} // namespace zf
