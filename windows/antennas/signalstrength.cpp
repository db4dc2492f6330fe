/*
 * receivedSignal computes a free-space link chain: power density at the distance, power captured
 * by the receiving antenna, then electric field, magnetic field and antenna voltage. SignalWindow
 * builds the shared inputs and result labels, with the two gain fields as an option. layOut must
 * come after construction, since it arranges the recorded prompt and field pairs and whatever
 * notes the subclass passes. inputsUsable gates a calculation, and showSignal writes a
 * ReceivedSignal into the five labels.
 */
#include "windows/antennas/signalstrength.h"

#include "calc/layout.h"
#include "calc/numbers.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace zf {

namespace {
// η0 = µ0 c, the ratio of the electric to the magnetic field of a plane wave, in Ohm.
constexpr double kFreeSpaceImpedance = 376.730313;
} // namespace

ReceivedSignal receivedSignal(double watts, double km, double mhz, double txGain, double rxGain)
{
    const double metres = 1000 * km, lambda = 300 / mhz;
    ReceivedSignal s{};
    // S = Pt·Gt/(4πd²), with 12.56 ≈ 4π and 1e6 for µW. For example, 100 W at 10 km with Gt 1
    // gives 1e8 / (12.56·1e8) ≈ 0.796 µW/m².
    s.densityMicroWPerM2 = 1e6 * txGain * watts / (12.56 * metres * metres);
    // The captured power is the effective area λ²·Gr/4π times the density. At 100 MHz, λ = 3 m, so
    // 9 · 0.796 / 12.56 ≈ 0.570 µW.
    s.powerMicroW = lambda * lambda * rxGain * s.densityMicroWPerM2 / 12.56;
    // A negative power has no field: the root of it is a fault.
    s.fieldMilliVPerM = std::sqrt(nonNegative(3.14 * 120 * s.densityMicroWPerM2));
    // For example, 17.3 mV/m gives 17.3 · 1000 / 376.73 ≈ 46 µA/m.
    s.magneticMicroAPerM = toSingle(1000 * s.fieldMilliVPerM / kFreeSpaceImpedance);  // mV/m to µA/m
    // The voltage across 75 Ω; the root of µW·Ω is again mV, so 0.570 µW gives √42.75 ≈ 6.5 mV.
    s.voltageMilliV = std::sqrt(nonNegative(75 * s.powerMicroW));
    return s;
}

SignalWindow::SignalWindow(const QString &caption, bool withGains, const QString &exitCaption)
    : CalculatorWindow(Kind::OnDemand, caption, {8400, withGains ? 6600 : 5800})
{
    // Records each prompt and field in creation order in m_inputs; layOut turns that order into
    // grid rows. Every input accepts zero or more, with no upper bound.
    auto promptedField = [this](Id name, Id prompt, const QString &text, Unit unit) {
        QLineEdit *f = field(name);
        QLabel *promptLabel = label(prompt, text);
        m_inputs.push_back({promptLabel, f});
        input(f, promptLabel, std::move(unit), {0, HUGE_VAL});
        return f;
    };
    txtwatt = promptedField("txtwatt", "lblwatt", tr("POTENZA DEL TRASMETTITORE IN WATT"), Unit("W"));
    txtdistanza = promptedField("txtdistanza", "lbldistanza", tr("DISTANZA DAL TRASMETTITORE IN KM"), Unit("km"));
    txtfrequenza = promptedField("txtfrequenza", "lblfrequenza", tr("FREQUENZA DI TRASMISSIONE IN Mhz"), Unit("MHz"));
    if (withGains) {
        // Power ratios over isotropic, not decibels: the prompts say so, as a ham
        // would otherwise type the dBi of the antenna's data sheet.
        txtgt = promptedField("txtgt", "lblgt", tr("GUADAGNO ANT. TX SULL'ISOTROPICA (RAPPORTO, NON dBi)"), Unit());
        txtgr = promptedField("txtgr", "lblgr", tr("GUADAGNO ANT. RX SULL'ISOTROPICA (RAPPORTO, NON dBi)"), Unit());
    }
    lblpr = result("lblpr", Unit("µW/m²"));
    reserve(lblpr, {tr("DENSITA' DI POTENZA DELL' ONDA  :  9.999.999,99999  microWATT/mq ")});
    lblpa = result("lblpa", Unit("µW"));
    reserve(lblpa, {tr("POTENZA GENERATA NELL'ANTENNA RICEVENTE : 9.999.999,99999 microWATT ")});
    lblcampoe = result("lblcampoe", Unit("mV/m"));
    reserve(lblcampoe, {tr("INTENSITA' CAMPO ELETTRICO IN RICEZIONE : 9.999.999,999 milliVOLT/mt ")});
    lblcampoh = result("lblcampoh", Unit("µA/m"));
    reserve(lblcampoh, {tr("INTENSITA' CAMPO MAGNETICO IN RICEZIONE : 9.999.999,999 microAMP/mt ")});
    lbltensione = result("lbltensione", Unit("mV"));
    reserve(lbltensione, {tr("TENSIONE NELL'ANTENNA RICEVENTE : 9.999.999,999 milliVOLT ")});
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdesci = button("cmdesci", exitCaption);
}

// Must be called once the constructor has made its fields; the notes go first, then the inputs
// grid, then the five results, with the stretch below them.
void SignalWindow::layOut(std::initializer_list<QWidget *> notes)
{
    QGridLayout *inputs = grid({});
    for (std::size_t i = 0; i < m_inputs.size(); ++i) {
        inputs->addWidget(m_inputs[i].first, int(i), 0);
        inputs->addWidget(m_inputs[i].second, int(i), 1);
    }
    QBoxLayout *body = column({});
    for (QWidget *n : notes)
        body->addWidget(n);
    // The fields beside their prompts, not pushed to the notes' right edge.
    body->addLayout(row({inputs, nullptr}));
    for (QWidget *r : {lblpr, lblpa, lblcampoe, lblcampoh, lbltensione})
        body->addWidget(r);
    body->addStretch();
    setBody(body, {nullptr, {cmdcalcola, cmdesci}});
    results({lblpr, lblpa, lblcampoe, lblcampoh, lbltensione}, {txtwatt, txtdistanza, txtfrequenza}, OnEdit::Restore);
    // The gain fields are tied to the results only when the window was built with them.
    if (txtgt)
        results({lblpr, lblpa, lblcampoe, lblcampoh, lbltensione}, {txtgt, txtgr}, OnEdit::Restore);
}

bool SignalWindow::inputsUsable(std::initializer_list<double> inputs)
{
    // Missing values count as zero; any complaint focuses the power field, whichever input caused
    // it.
    if (!dataPresent(inputs, MissingRule::Zero, txtwatt))
        return false;
    // Negatives in pairs pass the check, but none of these can be negative.
    for (double x : inputs)
        if (x < 0) {
            message(invalidDataMessage(), txtwatt);
            return false;
        }
    return true;
}

void SignalWindow::showSignal(const ReceivedSignal &s, bool asPattern, const QString &powerPrefix,
                              const QString &voltagePrefix)
{
    // asPattern picks a number pattern with grouping and optional decimals; otherwise a fixed
    // decimal count is used.
    auto text = [asPattern](double x, int decimals, const char *pattern) {
        return asPattern ? formatPattern(x, QString::fromLatin1(pattern)) : formatFixed(x, decimals);
    };
    put(lblpr, s.densityMicroWPerM2,
        tr("DENSITA' DI POTENZA DELL' ONDA  :  ") + text(s.densityMicroWPerM2, 5, "#,##0.#####")
            + tr("  microWATT/mq "));
    // The power and voltage lines take their prefixes from the caller; the other three prefixes
    // are fixed here.
    put(lblpa, s.powerMicroW, powerPrefix + text(s.powerMicroW, 5, "#,##0.####") + tr(" microWATT "));
    put(lblcampoe, s.fieldMilliVPerM,
        tr("INTENSITA' CAMPO ELETTRICO IN RICEZIONE : ") + text(s.fieldMilliVPerM, 3, "#,##0.###")
            + tr(" milliVOLT/mt "));
    put(lblcampoh, double(s.magneticMicroAPerM),
        tr("INTENSITA' CAMPO MAGNETICO IN RICEZIONE : ") + text(double(s.magneticMicroAPerM), 3, "#,##0.###")
            + tr(" microAMP/mt "));
    put(lbltensione, s.voltageMilliV, voltagePrefix + text(s.voltageMilliV, 3, "#,##0.###") + tr(" milliVOLT "));
}

} // namespace zf
