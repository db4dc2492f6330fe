#include "windows/antennas/frmcappello.h"

#include "calc/checked.h"
#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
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

// In twips: the hat on top of the radiator, the radiator on its insulator.
// The capacitance is written above the hat, clear of its rim.
constexpr double kX = 1900, kTop = 900, kHatRadius = 1300, kBase = 3600;
const QSize kPicture(4300, 4900);

void paintHat(QPainter &p)
{
    namespace s = schematic;
    s::antennaConductor(p, {kX, kTop}, {kX, kBase});
    s::capacityHat(p, {kX, kTop}, kHatRadius);
    const QPointF foot = s::baseInsulator(p, {kX, kBase});
    s::radials(p, foot, 1500, 420);
    shortvertical::paintFeed(p, foot, {kX, kPicture.height() - 200.0});
}

} // namespace

frmcappello::frmcappello()
    : CalculatorWindow(Kind::OnDemand, tr("CALCOLO DEL CAPPELLO CAPACITVO IN UN RADIATORE VERTICALE"),
                       {9000, 6000})
{
    QGroupBox *Frame1 = frame("Frame1", tr("Inserimento dati"));
    QLabel *Label2 = label("Label2", tr("FREQUENZA DI LAVORO in Mhz"), {}, Frame1);
    txtfrequenza = field("txtfrequenza", {}, {}, Frame1);
    input(txtfrequenza, Label2, Unit("MHz"), {0, HUGE_VAL});
    QLabel *Label3 = label("Label3", tr("DIAMETRO MEDIO DEL RADIATORE in cm."), {}, Frame1);
    txtdiametro = field("txtdiametro", {}, {}, Frame1);
    input(txtdiametro, Label3, Unit("cm"), {0, HUGE_VAL});
    QLabel *Label4 = label("Label4", tr("LUNGHEZZA DEL RADIATORE VERT.in mt."), {}, Frame1);
    txtlunghezza = field("txtlunghezza", {}, {}, Frame1);
    input(txtlunghezza, Label4, Unit("m"), {0, HUGE_VAL});
    Frame1->setLayout(grid({{Label2, txtfrequenza}, {Label3, txtdiametro}, {Label4, txtlunghezza}}));

    Drawing *drwcappello = drawing("drwcappello", kPicture, paintHat);
    drwcappello->setShows(tr("Radiatore verticale con il cappello capacitivo"));
    lblc = result("lblc", Unit("pF"), {}, {}, drwcappello);
    drwcappello->place(lblc, QRect(int(kX) - 1000, 170, 2000, 280));
    partName(lblc, tr("cappello"));

    lblgradi = result("lblgradi", Unit("°"));
    reserve(lblgradi, {tr("CORRISPONDE A GRADI ELETTRICI : -99999")});
    lblresradiazione = result("lblresradiazione", Unit("Ω"));
    reserve(lblresradiazione, {tr("RESISTENZA DI RADIAZIONE Ohm : -99999")});
    lblimpedenza = result("lblimpedenza", Unit("Ω"));
    reserve(lblimpedenza, {tr("IMPEDENZA DEL RADIATORE Ohm : -99999")});
    lblreattanza = result("lblreattanza", Unit("Ω"));
    reserve(lblreattanza, {tr("REATTANZA CAPACITIVA Ohm : -99999")});
    lblcapacita = result("lblcapacita", Unit("pF"));
    reserve(lblcapacita, {tr("CAPACITA' RICHIESTA in pF : -99999")});
    lbldiamcappello = result("lbldiamcappello", Unit("cm"));
    reserve(lbldiamcappello, {tr("DIAMETRO DEL CAPPELLO in cm. : -99999")});
    QLabel *Label1 = note("Label1", tr("le antenne dotate di carico capacitivo sono generalmente più efficienti rispetto a quelle con carico "
                                       "induttivo ed inoltre risentono meno della diminuzione dell'impedenza di alimentazione"));
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdavviso = button("cmdavviso", tr("AVVISO"));
    cmdesci = button("cmdesci", tr("E S C I"));

    setBody(column({row({column({Frame1, lblgradi, lblresradiazione, lblimpedenza, lblreattanza, lblcapacita,
                                 lbldiamcappello, nullptr}),
                         drwcappello}),
                    Label1}),
            {nullptr, {cmdcalcola, cmdavviso, cmdesci}});

    results({lblgradi, lblresradiazione, lblimpedenza, lblreattanza, lblcapacita, lbldiamcappello, lblc},
            {txtfrequenza, txtdiametro, txtlunghezza}, OnEdit::Restore);
    onClick(cmdcalcola, [this] { calculate(); });
    onClick(cmdavviso, [this] { openCompanion(QStringLiteral("frmavvertenza"), OpenMode::Modal); });
    exitButton(cmdesci);
}

void frmcappello::calculate()
{
    const double L = read(txtlunghezza), D = read(txtdiametro), f = read(txtfrequenza);
    if (!dataPresent({f, D, L}, MissingRule::NonPositive, txtlunghezza))
        return;
    // Two negative inputs pass the check, but no length or diameter is negative:
    // nor can they be measured against a quarter wave.
    for (double x : {L, D, f})
        positive(x);
    if (L >= 72 / f) {
        message(noticeMessage(tr("L'ANTENNA NON RICHIEDE CARICO")), txtlunghezza);
        return;
    }
    namespace v = shortvertical;
    const double theta = v::degrees(L, f);
    // The length in centimetres against the radius; a radiator too thick for
    // its length has no impedance.
    const double Z0 = positive(v::impedance(100 * L, D / 2));
    // The hat makes up the angle missing to a quarter wave.
    const double Xc = v::reactance(Z0, 90 - theta);
    const double C = 1e6 / (f * Xc * 6.28);
    const double diameter = C / 0.9 * 2.54;
    // The hat carries the rest of the quarter wave, so the current along the mast
    // falls only as the cosine of the distance from the base: its effective
    // height is sin θ / k, and Rr = 160π² (sin θ / 2π)² = 40 sin² θ.
    const double sine = std::sin(theta * 3.14159 / 180);
    const Single Rr = 40 * sine * sine;

    // Each value is stored in 16 bits: one beyond them is no result. Shown
    // whole, with decimals where a small one needs them for three digits.
    for (double x : {theta, double(Rr), Z0, Xc, C, diameter})
        toInt16(x);
    put(lblgradi, theta, tr("CORRISPONDE A GRADI ELETTRICI : ") + formatFixedDigits(theta, 0));
    put(lblresradiazione, double(Rr), tr("RESISTENZA DI RADIAZIONE Ohm : ") + formatFixedDigits(double(Rr), 0));
    put(lblimpedenza, Z0, tr("IMPEDENZA DEL RADIATORE Ohm : ") + formatFixedDigits(Z0, 0));
    put(lblreattanza, Xc, tr("REATTANZA CAPACITIVA Ohm : ") + formatFixedDigits(Xc, 0));
    put(lblcapacita, C, tr("CAPACITA' RICHIESTA in pF : ") + formatFixedDigits(C, 0));
    put(lbldiamcappello, diameter, tr("DIAMETRO DEL CAPPELLO in cm. : ") + formatFixedDigits(diameter, 0));
    put(lblc, C, formatFixedDigits(C, 0) + tr(" pF"));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmcappello)
