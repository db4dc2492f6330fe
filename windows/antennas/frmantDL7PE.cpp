/*
 * Sizes a very short loaded vertical for one frequency and draws it with its coil, coaxial
 * counterpoise and choke. The constructor lays out four inputs, a drawing whose two legends carry
 * the radiator and coil lengths, and a frame of six result lines that stays hidden until a
 * calculation succeeds. calculate goes from the frequency to the radiator height, then to its
 * capacitance, the inductance that resonates it, the turns, the largest wire section and the wire
 * length. Each step reads back the rounded text of the step before. Any edit hides the frame and
 * restores the drawing's legends.
 */
#include "windows/antennas/frmantDL7PE.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/legends.h"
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

// In twips: the radiator on top of the coil, the feed below it, the coaxial
// counterpoise running down and across to the choke and on to the transceiver.
constexpr double kX = 1700, kTop = 200, kCoilTop = 1500, kCoilBottom = 2200, kFeed = 2400, kLineY = 2950;
// The choke sits on the horizontal run of counterpoise between kChokeLeft and kChokeRight, and
// kRig is where that run ends at the transceiver terminal.
constexpr double kChokeLeft = 3000, kChokeRight = 4200, kRig = 5500;
// Horizontal positions of the two height dimensions: the radiator's to the left of the conductor
// and the coil's to the right. The legends are placed against these.
constexpr double kRadiatorX = 1300, kCoilX = 2450;
const QSize kPicture(6100, 3500);

// Draws top to bottom along x = kX, then to the right along kLineY. The dot marks the feed point,
// where the lead below the coil meets the coax.
void paintMicroVert(QPainter &p)
{
    namespace s = schematic;
    s::antennaConductor(p, {kX, kTop}, {kX, kCoilTop});
    s::loadingCoil(p, {kX, kCoilTop}, {kX, kCoilBottom}, 420, 8);
    s::antennaConductor(p, {kX, kCoilBottom}, {kX, kFeed});
    s::coax(p, {kX, kFeed}, {kX, kLineY});
    s::coax(p, {kX, kLineY}, {kChokeLeft, kLineY});
    s::coaxChoke(p, {kChokeLeft, kLineY}, {kChokeRight, kLineY}, 3);
    s::coax(p, {kChokeRight, kLineY}, {kRig, kLineY});
    s::terminal(p, {kRig, kLineY});
    s::dot(p, {kX, kFeed});
    shortvertical::paintHeight(p, kRadiatorX, kTop, kCoilTop, kX - 80);
    shortvertical::paintHeight(p, kCoilX, kCoilTop, kCoilBottom, kX + 280);
}

} // namespace

frmantDL7PE::frmantDL7PE()
    : CalculatorWindow(Kind::OnDemand, tr("ANTENNA TIPO DL7PE   Micro Vert"), {9500, 6500})
{
    QLabel *Label1 = label("Label1", tr("FREQUENZA IN MHz"));
    txtfrequenza = field("txtfrequenza");
    input(txtfrequenza, Label1, Unit("MHz"), {0, HUGE_VAL});
    QLabel *lbldiametro = label("lbldiametro", tr("DIAMETRO DEL RADIATORE IN mm"));
    txtd = field("txtd");
    input(txtd, lbldiametro, Unit("mm"), {0, HUGE_VAL});
    QLabel *Label2 = label("Label2", tr("DIAMETRO DELLA BOBINA IN mm"));
    txtdiambobina = field("txtdiambobina");
    input(txtdiambobina, Label2, Unit("mm"), {0, HUGE_VAL});
    QLabel *Label3 = label("Label3", tr("LUNGHEZZA DELLA BOBINA IN mm"));
    txtlungbobina = field("txtlungbobina");
    input(txtlungbobina, Label3, Unit("mm"), {0, HUGE_VAL});

    Drawing *drwantenna = drawing("drwantenna", kPicture, paintMicroVert);
    drwantenna->setShows(tr("Antenna Micro Vert DL7PE"));
    lbllung1 = result("lbllung1", Unit("cm"), tr("radiatore"), {}, drwantenna);
    // Centred on the radiator's span (kTop to kCoilTop, midpoint 850) and right-aligned, so the
    // text ends 80 twips left of the dimension line at kRadiatorX.
    drwantenna->place(lbllung1, QRect(0, int(kTop + kCoilTop) / 2 - 140, int(kRadiatorX) - 80, 280),
                      Qt::AlignRight | Qt::AlignVCenter);
    lbldd = result("lbldd", Unit("mm"), tr("bobina"), {}, drwantenna);
    // Starts just right of the coil's dimension line and is centred on the coil's span, midpoint
    // 1850.
    drwantenna->place(lbldd, QRect(int(kCoilX) + 80, int(kCoilTop + kCoilBottom) / 2 - 140, 1500, 280),
                      Qt::AlignLeft | Qt::AlignVCenter);
    // Each legend below is set on the drawing at the rectangle given, in the picture's own twips.
    const Legends legend(this, drwantenna, &frmantDL7PE::label);
    legend("Label4", tr("COAX CONTRAPPESO"), QRect(int(kX) + 100, int(kLineY) + 230, 2400, 280));
    legend("Label5", tr("CHOKE"), QRect(int(kChokeLeft), int(kLineY) - 640, int(kChokeRight - kChokeLeft), 280));
    legend("Label6", tr("al  RXTX"), QRect(int(kRig) - 700, int(kLineY) + 230, 1400, 280));

    Frame1 = frame("Frame1");
    lbllung = result("lbllung", Unit("cm"), {}, {}, Frame1);
    reserve(lbllung, {tr("LA LUNGHEZZA DEL RADIATORE E' 99.999,9 cm")});
    lblc = result("lblc", Unit("pF"), {}, {}, Frame1);
    reserve(lblc, {tr("LA CAPACITA' DEL RADIATORE E'  99.999,99 pF")});
    lbll = result("lbll", Unit("µH"), {}, {}, Frame1);
    reserve(lbll, {tr("L'INDUTTANZA RICHIESTA E' 99.999,99 microHenry")});
    lbllungcontrapp = result("lbllungcontrapp", Unit("m"), {}, {}, Frame1);
    reserve(lbllungcontrapp, {tr("LA LUNGHEZZA DEL COAX USATO COME CONTRAPPESO E' mt  %1 E DEVE "
                                 "ESSERE TERMINATO CON UN BALUN CHOKE").arg(QStringLiteral("999,99"))});
    lblspire = result("lblspire", Unit(), {}, {}, Frame1);
    reserve(lblspire, {tr("LA BOBINA E' DI n. %1 SPIRE - MASSIMA SEZIONE FILO mm. %2")
                           .arg(QStringLiteral("9.999,9"), QStringLiteral("999,99"))});
    lbllunghezzafilo = result("lbllunghezzafilo", Unit("cm"), {}, {}, Frame1);
    reserve(lbllunghezzafilo, {tr("PER LA BOBINA OCCORRONO 9999999 cm. DI FILO")});
    Frame1->setLayout(column({lbllung, lblc, lbll, lbllungcontrapp, lblspire, lbllunghezzafilo}));
    // A calculation that stops early never reaches show, so the frame stays hidden.
    hide({Frame1});
    QLabel *Label7 = hint("Label7", tr("SEPARARE GLI EVENTUALI DECIMALI CON IL PUNTO"));
    cmccalcola = calculateCommand("cmccalcola", tr("CALCOLA"));
    cmdesci = button("cmdesci", tr("E S C I"));

    setBody(column({row({column({grid({{Label1, txtfrequenza}, {lbldiametro, txtd}, {Label2, txtdiambobina},
                                       {Label3, txtlungbobina}}),
                                 nullptr}),
                         nullptr, drwantenna}),
                    Frame1, nullptr}),
            {Label7, {cmccalcola, cmdesci}});

    // Any edit hides the results; the legends on the drawing go back to theirs.
    results({Frame1}, {txtfrequenza, txtd, txtdiambobina, txtlungbobina}, OnEdit::Hide);
    results({lbllung1, lbldd}, {txtfrequenza, txtd, txtdiambobina, txtlungbobina}, OnEdit::Restore);
    onClick(cmccalcola, [this] { calculate(); });
    exitButton(cmdesci);
}

void frmantDL7PE::calculate()
{
    const double f = read(txtfrequenza), d = read(txtd), D = read(txtdiambobina), l = read(txtlungbobina);
    if (!dataPresent({l, D, f, d}, MissingRule::NonPositive, txtfrequenza))
        return;
    // Two negative inputs pass the check, but no length or diameter is negative.
    for (double x : {l, D, f, d})
        positive(x);
    // Radiator height in metres, 4.7/f: at 14 MHz it is 0.3357 m, shown as 33.6 cm. The diameter
    // goes from mm to m so that 2h/d is a pure ratio.
    const double h = 4700 / f / 1000, dm = d / 1000;
    // The capacitance of a short monopole from its average characteristic
    // impedance 60 (ln(2h/d) − 1): 2πε0 h over the same bracket. A radiator this
    // thick for its length has no capacitance by this rule.
    const double bracket = std::log(2 * h / dm) - 1;
    // Happens when 2h/d is at most e. At 14 MHz (h = 0.3357 m) that is any radiator about 247 mm
    // thick or more.
    if (bracket <= 0)
        throw ArithmeticFault{};
    // 55.63 pF per metre is 2πε0. At 14 MHz with a 20 mm radiator: bracket = ln(33.57) − 1 =
    // 2.514, so C = 55.63 × 0.3357 / 2.514 ≈ 7.43 pF.
    const double capacitance = 55.63 * h / bracket;
    const QString Ctext = formatFixedDigits(capacitance, 2);
    // Resonance 1/(2π√LC) solved for L, with L in µH, C in pF and f in MHz. It uses the
    // capacitance as displayed at two decimals, so the shown figures agree: 25330 / (7.43 × 196) ≈
    // 17.39 µH.
    const double inductance = checkFinite(25330 / (readBack(Ctext) * f * f));
    const QString Ltext = formatFixedDigits(inductance, 2);
    // Counterpoise in metres (58/f, 4.14 m at 14 MHz) and radiator in centimetres from h.
    const double counterpoise = 58 / f, radiator = 100 * h;
    const QString coax = formatFixedDigits(counterpoise, 2), cm = formatFixedDigits(radiator, 1);
    // The turns come from the inductance as displayed and the coil's length and diameter in mm. N
    // is then read back from its one-decimal text, so the wire figures match the count shown.
    const double turns = shortvertical::turnsMm(readBack(Ltext), l, D);
    const QString Ntext = formatFixedDigits(turns, 1);
    const double N = readBack(Ntext);
    // The largest wire section is the coil length shared over the turns, the room each turn has
    // along the coil.
    const QString wireSize = formatFixedDigits(checkFinite(l / N), -1);
    // Wire length in cm: N turns of circumference 3.14 × D mm, divided by 10. For example, 20
    // turns on a 30 mm former need 188.4 cm.
    const double wire = N * 3.14 * D / 10;

    put(lbllung, radiator, tr("LA LUNGHEZZA DEL RADIATORE E' ") + cm + tr(" cm"));
    put(lblc, capacitance, tr("LA CAPACITA' DEL RADIATORE E'  ") + Ctext + tr(" pF"));
    put(lbll, inductance, tr("L'INDUTTANZA RICHIESTA E' ") + Ltext + tr(" microHenry"));
    put(lbllungcontrapp, counterpoise, tr("LA LUNGHEZZA DEL COAX USATO COME CONTRAPPESO E' mt  %1 E DEVE "
                                                         "ESSERE TERMINATO CON UN BALUN CHOKE").arg(coax));
    put(lblspire, turns, tr("LA BOBINA E' DI n. %1 SPIRE - MASSIMA SEZIONE FILO mm. %2").arg(Ntext, wireSize));
    put(lbllunghezzafilo, wire, tr("PER LA BOBINA OCCORRONO ") + formatFixedDigits(wire, 0) + tr(" cm. DI FILO"));
    put(lbllung1, radiator, cm + tr(" cm"));
    // The coil legend shows the coil length as typed, not a computed value.
    put(lbldd, l, formatGeneral(l) + tr(" mm"));
    show({Frame1});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmantDL7PE)
