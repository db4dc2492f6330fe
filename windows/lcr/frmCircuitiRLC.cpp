/*
 * Computes the impedance of a resistor, coil and capacitor at one frequency, once with all three
 * in series and once with L and C in series across R, from four typed fields. The constructor
 * builds the inputs, seven result labels and the two network drawings, then centres the window on
 * the primary screen. The calculate button runs calculate, which writes every result from the
 * fields. namedCircuits turns the same typed values into the two circuits, wired by node numbers,
 * and yields none unless the series parts and the frequency are all given.
 */
#include "windows/lcr/frmCircuitiRLC.h"

#include "calc/checked.h"
#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/twips.h"
#include "calc/windowregistry.h"
#include "windows/lcr/resonantcircuit.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <cmath>

namespace zf {

namespace {

// The outer size the window takes when it opens, in twips.
const int kWidth = 8595, kHeight = 6840;

// Each caption is used twice: reserve sizes the phase label for the longest of the three, and
// calculate shows one of them.
const char *const kAnticipo = QT_TRANSLATE_NOOP("frmCircuitiRLC", "TENSIONE IN ANTICIPO SULLA CORRENTE"),
                 *const kRisonanza = QT_TRANSLATE_NOOP("frmCircuitiRLC", "CONDIZIONE DI RISONANZA"),
                 *const kRitardo = QT_TRANSLATE_NOOP("frmCircuitiRLC", "TENSIONE IN RITARDO SULLA CORRENTE");

} // namespace

frmCircuitiRLC::frmCircuitiRLC()
    : BranchNetworkWindow(Kind::OnDemand, tr("CALCOLO IMPEDENZA DI CIRCUITI CON R L C"), {kWidth, kHeight})
{
    QLabel *purpose = note({}, tr("CONOSCENDO IL VALORE DELLA RESISTENZA, DELL' INDUTTANZA, DELLA CAPACITA' E "
                                             "DELLA FREQUENZA, SI PUO' RICAVARE IL VALORE DELL' IMPEDENZA TOTALE DEL "
                                             "CIRCUITO"));
    // The tip marks C and F, the two values in the divisor of the capacitive reactance.
    const Tip required(tr("campo obbligato"));
    QLabel *promptR = label({}, tr("RESISTENZA in Ohm :"));
    txtR = field("txtR");
    input(txtR, promptR, Unit("Ω"), {0, HUGE_VAL});
    QLabel *promptL = label({}, tr("INDUTTANZA in microH :"));
    txtL = field("txtL");
    input(txtL, promptL, Unit("µH"), {0, HUGE_VAL});
    QLabel *promptC = label({}, tr("CAPACITA' in pF :"));
    txtC = field("txtC", {}, required);
    input(txtC, promptC, Unit("pF"), {0, HUGE_VAL});
    QLabel *promptF = label({}, tr("FREQUENZA in MHz :"));
    txtF = field("txtF", {}, required);
    input(txtF, promptF, Unit("MHz"), {0, HUGE_VAL});

    lblreattanzaInduttiva = result("lblreattanzaInduttiva", Unit("Ω"));
    lblreattanzaCapacitiva = result("lblreattanzaCapacitiva", Unit("Ω"));
    lblreattanzatotale = result("lblreattanzatotale", Unit("Ω"));
    lblImpedenzaserie = result("lblImpedenzaserie", Unit("Ω"));
    lblimpedenzaparallelo = result("lblimpedenzaparallelo", Unit("Ω"));
    lblsfasamento = result("lblsfasamento", Unit("°"));
    lblanticipo = result("lblanticipo", Unit::text());
    // Room for twelve digits: a picofarad at a kilohertz is 159 megohm.
    reserve(lblreattanzaInduttiva, {tr("REATTANZA INDUTTIVA = 999.999.999,99 OHM")});
    reserve(lblreattanzaCapacitiva, {tr("REATTANZA CAPACITIVA = 999.999.999,99 OHM")});
    reserve(lblreattanzatotale, {tr("REATTANZA TOTALE = -999.999.999,9 OHM")});
    reserve(lblImpedenzaserie, {tr("IMPEDENZA TOT. SERIE = 999.999.999,99 OHM")});
    reserve(lblimpedenzaparallelo, {tr("IMPEDENZA TOT. PARALLELO = 999.999.999,99 OHM")});
    reserve(lblsfasamento, {tr("LO SFASAMENTO E' DI : -89,99 gradi")});
    // The label holds one caption at a time, so it is given room for the widest of the three.
    reserve(lblanticipo, {tr(kAnticipo), tr(kRisonanza), tr(kRitardo)});

    QLabel *lblserie = label({}, tr("R L C in serie"));
    // One branch of R, L and C for the series circuit; for the parallel one, L and C in one branch
    // and R in a second.
    Drawing *drwserie = networkDrawing("drwserie", {{NetworkPart::Resistor, NetworkPart::Coil, NetworkPart::Capacitor}});
    QLabel *lblparallelo = label({}, tr("L C in parallelo a R"));
    Drawing *drwparallelo = networkDrawing("drwparallelo", {{NetworkPart::Coil, NetworkPart::Capacitor}, {NetworkPart::Resistor}});
    // Each drawing is named by its caption above it.
    drwserie->setShows(lblserie->text());
    drwparallelo->setShows(lblparallelo->text());

    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"), Tip(tr("CALCOLA IL VALORE DELL'IMPEDENZA")));
    cmdesci = button("cmdesci", tr("E S C I"), Tip(tr("ESCE DALL'APPLICAZIONE")));

    // The window's size is given: the room it leaves goes between the two
    // circuits, beside the results, rather than into a band along the bottom.
    setBody(column({purpose,
                    row({column({row({grid({{promptR, txtR}, {promptL, txtL}, {promptC, txtC}, {promptF, txtF}}), nullptr}),
                                 lblreattanzaInduttiva, lblreattanzaCapacitiva, lblreattanzatotale,
                                 lblImpedenzaserie, lblimpedenzaparallelo, lblsfasamento, lblanticipo, nullptr}),
                         column({lblserie, drwserie, nullptr, lblparallelo, drwparallelo})})}),
            {nullptr, {cmdcalcola, cmdesci}});

    // Every result depends on all four fields, so an edit to any of them affects every result.
    results({lblreattanzaInduttiva, lblreattanzaCapacitiva, lblreattanzatotale, lblImpedenzaserie,
             lblimpedenzaparallelo, lblsfasamento, lblanticipo},
            {txtR, txtL, txtC, txtF}, OnEdit::Restore);
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);

    // Sized and centred on the whole screen when it opens.
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen the screen is taken as the window's own size, which places the
    // window at 0, 0.
    const QSize screenTwips = screen ? QSize(pixelsToTwips(screen->geometry().width()),
                                             pixelsToTwips(screen->geometry().height()))
                                     : QSize(kWidth, kHeight);
    // Each offset is half the room left on the screen, rounded; a screen smaller than the window
    // gives a negative offset.
    placeTwips(int(std::lround((screenTwips.width() - kWidth) / 2.0)),
               int(std::lround((screenTwips.height() - kHeight) / 2.0)), kWidth, kHeight);
}

void frmCircuitiRLC::calculate()
{
    const double R = read(txtR), L = read(txtL), C = read(txtC);
    // The frequency is kept in single precision and enters every reactance through its value.
    const Single f = read(txtF);
    if (!dataPresent({R, L, C, double(f.value())}, MissingRule::Zero, txtR))
        return;
    // Grouped thousands with up to two decimals, the form of most of the results.
    const QString pattern = QStringLiteral("#,##0.##");
    // The net reactance comes from the two reactances as they are shown.
    const double inductive = L * f.value() * 6.283184, capacitive = 159190 / (C * f.value());
    const QString xl = formatPatternDigits(inductive, pattern);
    const QString xc = formatPatternDigits(capacitive, pattern);
    // Read back from the shown text, so the net reactance is the difference of the two rounded
    // figures: 62.83 − 159.19 = −96.36 Ω, and resonance means the two shown figures are equal.
    const double X = readBack(xl) - readBack(xc);
    const double Zs = std::hypot(X, R);
    // The magnitude of R in parallel with X, R·|X| / √(R² + X²): with R 100 Ω, Zs is 138.87 and Zp
    // is 96.36 · 100 / 138.87 = 69.39 Ω.
    const double Zp = std::fabs(roundedPattern(std::fabs(X * (R / Zs)), pattern));
    // With X −96.36 and R 100, atan(−0.9636) gives −43.94°, negative when the voltage lags.
    const Single fi = roundedPattern(std::atan(X / R) * 180 / 3.141592, QStringLiteral("##0.##"));
    // The sign of the shown net reactance chooses the caption: above zero the voltage leads, below
    // it lags.
    put(lblanticipo, tr(X > 0 ? kAnticipo : X == 0 ? kRisonanza : kRitardo));
    put(lblreattanzaInduttiva, inductive, tr("REATTANZA INDUTTIVA = ") + xl + tr(" OHM"));
    put(lblreattanzaCapacitiva, capacitive, tr("REATTANZA CAPACITIVA = ") + xc + tr(" OHM"));
    // The net reactance is shown with one decimal, unlike the two reactances it comes from.
    put(lblreattanzatotale, X,
        tr("REATTANZA TOTALE = ") + formatPatternDigits(X, QStringLiteral("#,##0.#")) + tr(" OHM"));
    put(lblImpedenzaserie, Zs, tr("IMPEDENZA TOT. SERIE = ") + formatPatternDigits(Zs, pattern) + tr(" OHM"));
    put(lblimpedenzaparallelo, Zp, tr("IMPEDENZA TOT. PARALLELO = ") + formatGeneral(Zp) + tr(" OHM"));
    put(lblsfasamento, fi.value(), tr("LO SFASAMENTO E' DI : ") + formatGeneral(fi.value()) + tr(" gradi"));
}

std::vector<NamedCircuit> frmCircuitiRLC::namedCircuits() const
{
    // In series: from the input 1 through R, L and C to the output 2. In
    // parallel: R from 1 to 2, beside L and C from 1 through 3 to 2.
    const auto series = resonant::seriesRlcGiven(this, txtR, txtL, txtC, lblImpedenzaserie);
    const std::optional<double> f = valueGiven(this, txtF);
    if (!series || !f)
        return {};
    // The parallel circuit reuses the series parts with their values, moving only their ends.
    const CircuitPart &R = (*series)[0], &L = (*series)[1], &C = (*series)[2];
    CircuitPart parallelR = R, parallelL = L, parallelC = C;
    parallelR.from = parallelL.from = 1;
    parallelR.to = parallelC.to = 2;
    // R joins the input 1 to the output 2 directly; L runs from 1 to node 3 and C from 3 to 2, so
    // L and C stay in series across R.
    parallelL.to = parallelC.from = 3;
    // Both circuits share one resonant frequency, since it depends only on L and C.
    const double f0 = resonant::frequency(L.value, C.value);
    return {{QStringLiteral("SERIE"), resonant::inSeries(*series, *f, f0)},
            {QStringLiteral("PARALLELO"), resonant::inSeries({parallelR, parallelL, parallelC}, *f, f0)}};
}

} // namespace zf

ZF_REGISTER_WINDOW(frmCircuitiRLC)
