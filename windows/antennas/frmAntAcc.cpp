/*
 * Computes the loading coil that brings a short vertical to resonance at its feed point. The
 * constructor builds the data frame with its five inputs, the drawing, the result labels and the
 * buttons. results then ties the eight labels to those inputs with OnEdit::Restore. calculate
 * reads the inputs and stops on missing or non-positive data, or on a radiator long enough to need
 * no coil. Otherwise it chains shortvertical's degrees, impedance, reactance and inductance into
 * the turn count, and derives the wire and radial lengths from those results.
 */
#include "windows/antennas/frmAntAcc.h"

#include "calc/checked.h"
#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/radiator.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"
#include "windows/antennas/shortvertical.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace zf {

namespace {

// The radiator, in twips, with the coil between its foot and the feed.
constexpr double kX = 1700, kTop = 300, kCoilTop = 2500, kCoilBottom = 3250;
// The drawing's size in twips; the feed ends 200 twips above its bottom edge.
const QSize kPicture(3400, 4600);

// Draws from the top down: conductor, coil, base insulator. The foot that baseInsulator returns
// anchors both the radials and the feed.
void paintBaseLoaded(QPainter &p)
{
    namespace s = schematic;
    s::antennaConductor(p, {kX, kTop}, {kX, kCoilTop});
    s::loadingCoil(p, {kX, kCoilTop}, {kX, kCoilBottom}, 380, 6);
    const QPointF foot = s::baseInsulator(p, {kX, kCoilBottom});
    s::radials(p, foot, 1450, 420);
    shortvertical::paintFeed(p, foot, {kX, kPicture.height() - 200.0});
}

} // namespace

frmAntAcc::frmAntAcc()
    : CalculatorWindow(Kind::OnDemand,
                       tr("Radiatore accorciato con carico induttivo nel punto di alimentazione"),
                       {9000, 6500})
{
    QGroupBox *frainserimento = frame("frainserimento", tr("Inserimento dati per calcolo numero spire"));
    QLabel *lbllunghezza = label("lbllunghezza", tr("Lunghezza del radiatore in mt."), {}, frainserimento);
    txtlunghezzarad = field("txtlunghezzarad", {}, {}, frainserimento);
    input(txtlunghezzarad, lbllunghezza, Unit("m"), {0, HUGE_VAL});
    QLabel *lbldiametro = label("lbldiametro", tr("Diametro medio radiatore in cm."), {}, frainserimento);
    txtdiametrorad = field("txtdiametrorad", {}, {}, frainserimento);
    input(txtdiametrorad, lbldiametro, Unit("cm"), {0, HUGE_VAL});
    QLabel *lblfrequenza = label("lblfrequenza", tr("Frequenza in MHz."), {}, frainserimento);
    txtfrequenza = field("txtfrequenza", {}, {}, frainserimento);
    input(txtfrequenza, lblfrequenza, Unit("MHz"), {0, HUGE_VAL});
    QLabel *Label1 = label("Label1", tr("Lunghezza bobina in cm."), {}, frainserimento);
    txtlunghezzabob = field("txtlunghezzabob", {}, {}, frainserimento);
    input(txtlunghezzabob, Label1, Unit("cm"), {0, HUGE_VAL});
    QLabel *Label2 = label("Label2", tr("Diametro bobina in cm."), {}, frainserimento);
    txtdiametrobob = field("txtdiametrobob", {}, {}, frainserimento);
    input(txtdiametrobob, Label2, Unit("cm"), {0, HUGE_VAL});
    frainserimento->setLayout(grid({{lbllunghezza, txtlunghezzarad},
                                    {lbldiametro, txtdiametrorad},
                                    {lblfrequenza, txtfrequenza},
                                    {Label1, txtlunghezzabob},
                                    {Label2, txtdiametrobob}}));

    Drawing *drwantenna = drawing("drwantenna", kPicture, paintBaseLoaded);
    drwantenna->setShows(tr("Antenna con la bobina di carico alla base"));

    lblgradi = result("lblgradi", Unit("°"));
    // Each reserve gives its label a sample text in the widest form that label shows.
    reserve(lblgradi, {tr("Gradi elettrici : 999,9")});
    lblRR = result("lblRR", Unit("Ω"));
    reserve(lblRR, {tr("Resistenza di radiazione Ohm : 999,99")});
    lblimpedenza = result("lblimpedenza", Unit("Ω"));
    reserve(lblimpedenza, {tr("Impedenza del radiatore Ohm : 9.999,9")});
    lblreattanza = result("lblreattanza", Unit("Ω"));
    reserve(lblreattanza, {tr("Reattanza induttiva bobina Ohm : 99.999,9")});
    lblinduttanza = result("lblinduttanza", Unit("µH"));
    reserve(lblinduttanza, {tr("Induttanza bobina microH : 99.999,9")});
    lblspire = result("lblspire", Unit());
    reserve(lblspire, {tr("numero spire occorrenti : 9.999,9")});
    lblfilo = result("lblfilo", Unit("m"));
    reserve(lblfilo, {tr("occorrono 999,99 mt di filo per la bobina")});
    lblradiali = result("lblradiali", Unit("m"));
    reserve(lblradiali, {tr("lunghezza radiali mt 9.999,9")});
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdavviso = button("cmdavviso", tr("AVVISO"));
    cmdstampa = button("cmdstampa", tr("STAMPA"));
    cmdchiudi = button("cmdchiudi", tr("E S C I"));

    setBody(row({column({frainserimento, lblgradi, lblRR, lblimpedenza, lblreattanza, lblinduttanza, lblspire, lblfilo,
                         lblradiali, nullptr}),
                 drwantenna}),
            {nullptr, {cmdcalcola, cmdavviso, cmdstampa, cmdchiudi}});

    results({lblgradi, lblRR, lblimpedenza, lblreattanza, lblinduttanza, lblspire, lblfilo, lblradiali},
            {txtlunghezzarad, txtdiametrorad, txtfrequenza, txtlunghezzabob, txtdiametrobob}, OnEdit::Restore);
    onClick(cmdcalcola, [this] { calculate(); });
    onClick(cmdavviso, [this] { openCompanion(QStringLiteral("frmavvertenza"), OpenMode::Modal); });
    // The sheet holds what the user reads, not the buttons.
    onClick(cmdstampa, [this] { printImage({cmdcalcola, cmdavviso, cmdstampa, cmdchiudi}); });
    exitButton(cmdchiudi);
}

void frmAntAcc::calculate()
{
    const double f = read(txtfrequenza), diameter = read(txtdiametrorad);
    const double D = read(txtdiametrobob), l = read(txtlunghezzabob), L = read(txtlunghezzarad);
    // The radiator's diameter in cm becomes its radius in metres: 4 cm gives 0.02.
    const double r = diameter / 2 / 100;
    if (!dataPresent({l, D, L, r, f}, MissingRule::Zero, txtlunghezzarad))
        return;
    // Two negative inputs pass the check, but no length or diameter is negative:
    // nor can they be measured against a quarter wave.
    for (double x : {l, D, L, r, f})
        positive(x);
    // 72 / f metres is the length that needs no coil. At 7 MHz that is about 10.29 m, so a
    // radiator of that length or more stops here with a notice.
    if (L >= 72 / f) {
        message(noticeMessage(tr("L'ANTENNA NON RICHIEDE BOBINA")), txtlunghezzarad);
        return;
    }
    namespace v = shortvertical;
    const double theta = v::degrees(L, f);
    // A radiator too thick for its length has no impedance.
    const double Z0 = positive(v::impedance(L, r));
    const double X = v::reactance(Z0, theta);
    const double microhenry = v::inductance(X, f);
    // Turns from the coil's length l and diameter D in cm and its inductance in µH, as N = √((101
    // l + 45 D) µH) / D. For l 10, D 5 and 20 µH: (1010 + 225) × 20 = 24700, √24700 ≈ 157.2, and
    // 157.2 / 5 ≈ 31.4 turns.
    const double N = std::sqrt((101 * l + 45 * D) * microhenry) / D;
    const double Rr = radiator::monopoleRadiationResistance(L, f);
    // The wire length below is taken from the number read back from this one-decimal text, so the
    // two shown results agree. For example, 31.4 turns on a 5 cm coil take 31.4 × 3.14 × 5 / 100 ≈
    // 4.93 m.
    const QString turns = formatFixedDigits(N, 1);
    // The wire for the turns as shown.
    const Single wire = readBack(turns) * 3.14 * D / 100;

    put(lblgradi, theta, tr("Gradi elettrici : ") + formatFixedDigits(theta, 1));
    put(lblRR, Rr, tr("Resistenza di radiazione Ohm : ") + formatFixedDigits(Rr, 2));
    put(lblimpedenza, Z0, tr("Impedenza del radiatore Ohm : ") + formatFixedDigits(Z0, 1));
    put(lblreattanza, X, tr("Reattanza induttiva bobina Ohm : ") + formatFixedDigits(X, 1));
    put(lblinduttanza, microhenry, tr("Induttanza bobina microH : ") + formatFixedDigits(microhenry, 1));
    put(lblspire, N, tr("numero spire occorrenti : ") + turns);
    const double wireMetres = double(wire);
    put(lblfilo, wireMetres, tr("occorrono ") + formatGeneral(roundedFixed(wireMetres, decimalsForDigits(wireMetres, 2)))
                     + tr(" mt di filo per la bobina"));
    // A quarter wave, 75 / f m, as radialMetres writes it.
    put(lblradiali, 75 / f, tr("lunghezza radiali mt ") + v::radialMetres(f));
}

} // namespace zf

// Registers the window so that it can be opened by its name, as openWindow does with frmdB in the
// tests.
ZF_REGISTER_WINDOW(frmAntAcc)
