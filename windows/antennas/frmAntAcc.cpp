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
const QSize kPicture(3400, 4600);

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
                       QStringLiteral("Radiatore accorciato con carico induttivo nel punto di alimentazione"),
                       {9000, 6500})
{
    QGroupBox *frainserimento = frame("frainserimento", QStringLiteral("Inserimento dati per calcolo numero spire"));
    QLabel *lbllunghezza = label("lbllunghezza", QStringLiteral("Lunghezza del radiatore in mt."), {}, frainserimento);
    txtlunghezzarad = field("txtlunghezzarad", {}, {}, frainserimento);
    QLabel *lbldiametro = label("lbldiametro", QStringLiteral("Diametro medio radiatore in cm."), {}, frainserimento);
    txtdiametrorad = field("txtdiametrorad", {}, {}, frainserimento);
    QLabel *lblfrequenza = label("lblfrequenza", QStringLiteral("Frequenza in MHz."), {}, frainserimento);
    txtfrequenza = field("txtfrequenza", {}, {}, frainserimento);
    QLabel *Label1 = label("Label1", QStringLiteral("Lunghezza bobina in cm."), {}, frainserimento);
    txtlunghezzabob = field("txtlunghezzabob", {}, {}, frainserimento);
    QLabel *Label2 = label("Label2", QStringLiteral("Diametro bobina in cm."), {}, frainserimento);
    txtdiametrobob = field("txtdiametrobob", {}, {}, frainserimento);
    frainserimento->setLayout(grid({{lbllunghezza, txtlunghezzarad},
                                    {lbldiametro, txtdiametrorad},
                                    {lblfrequenza, txtfrequenza},
                                    {Label1, txtlunghezzabob},
                                    {Label2, txtdiametrobob}}));

    Drawing *drwantenna = drawing("drwantenna", kPicture, paintBaseLoaded);

    lblgradi = result("lblgradi");
    reserve(lblgradi, {QStringLiteral("Gradi elettrici : 999,9")});
    lblRR = result("lblRR");
    reserve(lblRR, {QStringLiteral("Resistenza di radiazione Ohm : 999,99")});
    lblimpedenza = result("lblimpedenza");
    reserve(lblimpedenza, {QStringLiteral("Impedenza del radiatore Ohm : 9.999,9")});
    lblreattanza = result("lblreattanza");
    reserve(lblreattanza, {QStringLiteral("Reattanza induttiva bobina Ohm : 99.999,9")});
    lblinduttanza = result("lblinduttanza");
    reserve(lblinduttanza, {QStringLiteral("Induttanza bobina microH : 99.999,9")});
    lblspire = result("lblspire");
    reserve(lblspire, {QStringLiteral("numero spire occorrenti : 9.999,9")});
    lblfilo = result("lblfilo");
    reserve(lblfilo, {QStringLiteral("occorrono 999,99 mt di filo per la bobina")});
    lblradiali = result("lblradiali");
    reserve(lblradiali, {QStringLiteral("lunghezza radiali mt 9.999,9")});
    cmdcalcola = button("cmdcalcola", QStringLiteral("CALCOLA"));
    cmdavviso = button("cmdavviso", QStringLiteral("AVVISO"));
    cmdstampa = button("cmdstampa", QStringLiteral("STAMPA"));
    cmdchiudi = button("cmdchiudi", QStringLiteral("E S C I"));

    setBody(row({column({frainserimento, lblgradi, lblRR, lblimpedenza, lblreattanza, lblinduttanza, lblspire, lblfilo,
                         lblradiali, nullptr}),
                 drwantenna}),
            {nullptr, {cmdcalcola, cmdavviso, cmdstampa, cmdchiudi}});

    results({lblgradi, lblRR, lblimpedenza, lblreattanza, lblinduttanza, lblspire, lblfilo, lblradiali},
            {txtlunghezzarad, txtdiametrorad, txtfrequenza, txtlunghezzabob, txtdiametrobob}, OnEdit::Restore);
    onClick(cmdcalcola, [this] { calculate(); });
    onClick(cmdavviso, [this] { openCompanion(QStringLiteral("frmavvertenza"), OpenMode::Modal); });
    // The sheet is printed as it is on screen, buttons included.
    onClick(cmdstampa, [this] { printImage(); });
    exitButton(cmdchiudi);
}

void frmAntAcc::calculate()
{
    const double f = read(txtfrequenza), diameter = read(txtdiametrorad);
    const double D = read(txtdiametrobob), l = read(txtlunghezzabob), L = read(txtlunghezzarad);
    const double r = diameter / 2 / 100;
    if (!dataPresent({l, D, L, r, f}, MissingRule::Zero, txtlunghezzarad))
        return;
    // Two negative inputs pass the check, but no length or diameter is negative:
    // nor can they be measured against a quarter wave.
    for (double x : {l, D, L, r, f})
        positive(x);
    if (L >= 72 / f) {
        message(noticeMessage(QStringLiteral("L'ANTENNA NON RICHIEDE BOBINA")), txtlunghezzarad);
        return;
    }
    namespace v = shortvertical;
    const double theta = v::degrees(L, f);
    // A radiator too thick for its length has no impedance.
    const double Z0 = positive(v::impedance(L, r));
    const double X = v::reactance(Z0, theta);
    const double microhenry = v::inductance(X, f);
    const double N = std::sqrt((101 * l + 45 * D) * microhenry) / D;
    const double Rr = radiator::monopoleRadiationResistance(L, f);
    const Single wire = roundedFixed(N, 1) * 3.14 * D / 100;

    put(lblgradi, QStringLiteral("Gradi elettrici : ") + formatFixed(theta, 1));
    put(lblRR, QStringLiteral("Resistenza di radiazione Ohm : ") + formatFixed(Rr, 2));
    put(lblimpedenza, QStringLiteral("Impedenza del radiatore Ohm : ") + formatFixed(Z0, 1));
    put(lblreattanza, QStringLiteral("Reattanza induttiva bobina Ohm : ") + formatFixed(X, 1));
    put(lblinduttanza, QStringLiteral("Induttanza bobina microH : ") + formatFixed(microhenry, 1));
    put(lblspire, QStringLiteral("numero spire occorrenti : ") + formatFixed(N, 1));
    put(lblfilo, QStringLiteral("occorrono ") + formatGeneral(roundedFixed(double(wire), 2))
                     + QStringLiteral(" mt di filo per la bobina"));
    put(lblradiali, QStringLiteral("lunghezza radiali mt ") + v::radialMetres(f));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmAntAcc)
