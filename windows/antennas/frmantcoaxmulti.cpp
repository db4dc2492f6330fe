/*
 * Sizes a two-band trap dipole whose trap is a coil wound from coaxial cable. The chosen cable
 * sets a radius and a capacitance per centimetre through optionClick. calculate combines these
 * with the former's diameter and the turns to get the cable length, the trap's capacitance,
 * inductance and resonance, the coil's diameter-to-length ratio and the two arm lengths.
 * Capacitance and inductance are plain results. The other results, with the note on the braid,
 * appear only after a calculation and hide again on any edit. Two drawings, the arm and the trap,
 * carry fixed legends.
 */
#include "windows/antennas/frmantcoaxmulti.h"
#include "windows/antennas/trapdipole.h"

#include "calc/checked.h"
#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/legends.h"
#include "calc/numbers.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace zf {

namespace {

// Per option: the cable, its radius (cm) and its capacitance (pF per cm).
struct Cable {
    const char *caption;
    double radius, capacitance;
};
// The units are the ones calculate assumes, cm and pF per cm. RG 174U has about half the radius of
// RG 58.
const Cable kCables[2] = {{"RG 58", 0.25, 0.935}, {"RG 174U", 0.1275, 0.99}};

using namespace traparm;

// The arm with a trap of coaxial cable.
const QSize kArm(6300, 2200);
const double kWireY = 1200;

void paintArm(QPainter &p)
{
    // The arm is drawn by traparm, with the trap shown as a four-turn coil.
    traparm::paint(p, kWireY, kWireY + 950, kWireY - 120,
                   [](QPainter &p, QPointF in, QPointF out) { schematic::coil(p, in, out, 4); });
}

// The trap: turns of coaxial cable wound on a former.
const QSize kTrapPicture(3000, 1700);
void paintCoaxTrap(QPainter &p)
{
    schematic::solenoid(p, QRectF(700, 350, 1600, 1000), 6, 130);
}

} // namespace

frmantcoaxmulti::frmantcoaxmulti()
    : DipoleArmWindow(Kind::OnDemand, tr("ANTENNA MULTIGAMMA CON TRAPPOLE IN CAVO COASSIALE"), {9500, 7500})
{
    Frame1 = frame("Frame1", tr("SELEZIONA UN TIPO DI CAVO"));
    Option1 = &options("Option1",
                       {QString::fromUtf8(kCables[0].caption), QString::fromUtf8(kCables[1].caption)}, Frame1,
                       [this](int i) { optionClick(i); });
    QLabel *lblf1 = label("lblf1", tr("FREQUENZA PIU' ALTA IN MHz"));
    txtf1 = field("txtf1");
    input(txtf1, lblf1, Unit("MHz"), {0, HUGE_VAL});
    QLabel *lblf2 = label("lblf2", tr("FREQUENZA PIU' BASSA IN MHz"));
    txtf2 = field("txtf2");
    input(txtf2, lblf2, Unit("MHz"), {0, HUGE_VAL});
    QLabel *lbldiametro = label("lbldiametro", tr("DIAMETRO DEL SUPPORTO BOBINA in cm."));
    txtdiametro = field("txtdiametro");
    input(txtdiametro, lbldiametro, Unit("cm"), {0, HUGE_VAL});
    QLabel *lbln = label("lbln", tr("NUMERO SPIRE DELLA BOBINA IN CAVO COAX"));
    txtn = field("txtn");
    input(txtn, lbln, Unit(), {0, HUGE_VAL});
    QLabel *Label1 = note(
        "Label1",
        tr("Si impostano le frequenze di lavoro, il diametro del supporto bobina, e, per approssimazione, il "
           "numero delle spire.  La frequenza di risonanza della bobina dovrebbe coincidere con la frequenza "
           "di lavoro più alta, se da questa si discosta sensibilmente, occorre variare o il numero delle "
           "spire o il diametro del supporto. Inoltre il diametro della bobina dovrebbe essere superiore, "
           "anche del doppio, della lunghezza della bobina stessa."));
    QLabel *Label2 = note("Label2", tr("LA QUALITA'  DEL SUPPORTO INFLUENZA IL NUMERO DELLE SPIRE"));

    Drawing *drwbraccio = drawing("drwbraccio", kArm, paintArm);
    drwbraccio->setShows(tr("Braccio dell'antenna con la trappola"));
    const Legends legend(this, drwbraccio, &frmantcoaxmulti::label);
    // The trap's legend is centred under the trap, midway between where the arm enters and leaves
    // it.
    const double trapMiddle = (kTrapIn + kTrapOut) / 2;
    legend("Label3", tr("bobina"), {trapMiddle - 500, kWireY + 120, 1000, 260});
    // A is the section from the feed to the trap, and B the section beyond the trap to the arm's
    // end. Each legend is centred on its section.
    legend("Label4", tr("  A"), {(kFeedX + kTrapIn) / 2 - 400, kToTrapY + 20, 800, 260});
    legend("Label5", tr(" B"), {(kTrapOut + kArmEnd) / 2 - 400, kWholeY + 20, 800, 260});
    legend("Label6", tr("discesa"), {kFeedX + 180, kWireY + 400, 1000, 260}, Qt::AlignLeft | Qt::AlignVCenter);
    legend("Label7", tr("punto di alimentazione antenna"), {kFeedX + 180, kWireY + 720, 4500, 260},
           Qt::AlignLeft | Qt::AlignVCenter);
    Drawing *Picture1 = drawing("Picture1", kTrapPicture, paintCoaxTrap);
    Picture1->setShows(tr("Trappola in cavo coassiale"));

    lblcap = result("lblcap", Unit("pF"));
    reserve(lblcap, {tr("la capacità è pF: 99.999,99")});
    lblimpedenza = result("lblimpedenza", Unit("µH"));
    reserve(lblimpedenza, {tr("L'impedenza è uH : 99.999,99")});
    lblfrequenza = result("lblfrequenza", Unit("MHz"));
    reserve(lblfrequenza, {tr(" LA BOBINA RISUONA A MHz: 9.999,999")});
    lblrapporto = result("lblrapporto", Unit());
    reserve(lblrapporto, {tr(" IL RAPPORTO DIAMETRO/LUNGHEZZA E' = 999,99")});
    lbllunghezzaa = result("lbllunghezzaa", Unit("m"));
    reserve(lbllunghezzaa, {tr(" LA LUNGHEZZA DEL BRACCIO 'A' E' MT: 9.999,99")});
    lbllunghezzab = result("lbllunghezzab", Unit("m"));
    reserve(lbllunghezzab, {tr(" LA LUNGHEZZA DEL BRACCIO 'B' E' MT: 9.999,99")});
    // The cable in metres, as the arms it is fitted to.
    lbllunghezzacavo = result("lbllunghezzacavo", Unit("m"));
    // Sized for the longest cable the 16-bit check lets through: 32767 cm, which is 327.67 m.
    reserve(lbllunghezzacavo, {tr(" OCCORRONO mt. %1 DI CAVO COASSIALE").arg(formatFixed(327.67, 2))});
    lblcalza = label("lblcalza", tr("LA CALZA DEL CAVO COAX DEVE ESSERE COLLEGATA AL BRACCIO \"A\" DEL DIPOLO"));
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdavviso = button("cmdavviso", tr("AVVISO"));
    cmdesci = button("cmdesci", tr("E S C I"));

    Frame1->setLayout(column({(*Option1)[0], (*Option1)[1]}));
    setBody(column({row({Frame1, grid({{lblf1, txtf1}, {lblf2, txtf2}, {lbldiametro, txtdiametro}, {lbln, txtn}}),
                         nullptr}),
                    Label1, row({drwbraccio, column({Picture1, Label2, nullptr})}),
                    grid({{lblcap, lblfrequenza}, {lblimpedenza, lblrapporto}, {lbllunghezzaa, lbllunghezzacavo},
                          {lbllunghezzab}}),
                    lblcalza, nullptr}),
            {nullptr, {cmdcalcola, cmdavviso, cmdesci}});
    // Before the first calculation only the capacitance and inductance lines are visible.
    hide({lblfrequenza, lblrapporto, lbllunghezzaa, lbllunghezzab, lbllunghezzacavo, lblcalza});

    // The capacitance and inductance lines are always there; the rest, with
    // the note on the braid, come with a calculation and go with an edit.
    results({lblcap, lblimpedenza}, {txtf1, txtf2, txtdiametro, txtn});
    results({lblfrequenza, lblrapporto, lbllunghezzaa, lbllunghezzab, lbllunghezzacavo, lblcalza},
            {txtf1, txtf2, txtdiametro, txtn}, OnEdit::Hide);
    onClick(cmdcalcola, [this] { calculate(); });
    noticeButton(cmdavviso);
    exitButton(cmdesci);
}

void frmantcoaxmulti::optionClick(int index)
{
    // This only stores the cable's figures; the results already shown stay until the next
    // calculation or edit.
    m_cableRadius = kCables[index].radius;
    m_cableCapacitance = kCables[index].capacitance;
}

void frmantcoaxmulti::calculate()
{
    const double f1 = read(txtf1), f2 = read(txtf2), D = read(txtdiametro), n = read(txtn);
    if (!dataPresent({n, D, f2, f1}, MissingRule::NonPositive, txtf1))
        return;
    // Two negative inputs pass the check, but no frequency, former or winding is negative.
    for (double x : {f1, f2, D, n})
        positive(x);
    // r is the cable's radius and R the former's, so the cable's centre line winds at radius R +
    // r.
    const double r = m_cableRadius, R = D / 2;
    // The cable: n turns on a circle through its centre, and 2 cm to connect it.
    const Single cable = 2 + n * 6.28 * (r + R);
    // Capacitance of the whole length: 0.935 × 174.7 ≈ 163.3 pF.
    const double C = m_cableCapacitance * cable.value();
    // A single-layer coil of radius R + r and length 2 n r, in cm.
    const double L = n * n * (R + r) * (R + r) / (9 * (R + r) + 20 * n * r) / 2.54;
    // 1/(2π√LC) with L in µH and C in pF gives 159.155/√(LC) MHz: √(3.98 × 163.3) ≈ 25.5, so about
    // 6.24 MHz. The ratio is the coil's outer diameter D + 2r over its length 2nr, here (5 +
    // 0.5)/5 = 1.1.
    const double resonanceMHz = 159.155 / std::sqrt(L * C), diameterToLength = (D + 2 * r) / (2 * n * r);
    // Arm A comes from the higher frequency, 72/14 ≈ 5.14 m. Arm B comes from the lower one with a
    // factor of 0.9, 0.9 × 72/7 ≈ 9.26 m.
    const double armAMetres = 72 / f1, armBMetres = 0.9 * 72 / f2;
    const QString resonance = formatFixedDigits(resonanceMHz, 3);
    const QString ratio = formatPatternDigits(diameterToLength, QStringLiteral("#0.##"));
    const QString armA = formatFixedDigits(armAMetres, 2), armB = formatFixedDigits(armBMetres, 2);
    // The cable is held in centimetres as a 16-bit whole number: a longer one
    // is out of its range.
    toInt16(cable.value());
    // Metres for display, from the centimetres that passed the range check.
    const double cableMetres = cable.value() / 100.0;

    put(lblcap, C, tr("la capacità è pF: ") + formatFixedDigits(C, 2));
    put(lblimpedenza, L, tr("L'impedenza è uH : ") + formatFixedDigits(L, 2));
    put(lblfrequenza, resonanceMHz, tr(" LA BOBINA RISUONA A MHz: ") + resonance);
    put(lblrapporto, diameterToLength, tr(" IL RAPPORTO DIAMETRO/LUNGHEZZA E' = ") + ratio);
    put(lbllunghezzaa, armAMetres, tr(" LA LUNGHEZZA DEL BRACCIO 'A' E' MT: ") + armA);
    put(lbllunghezzab, armBMetres, tr(" LA LUNGHEZZA DEL BRACCIO 'B' E' MT: ") + armB);
    put(lbllunghezzacavo, cableMetres, tr(" OCCORRONO mt. %1 DI CAVO COASSIALE").arg(formatFixedDigits(cableMetres, 2)));
    // Brings back what the last edit hid, together with the note on the braid.
    show({lblfrequenza, lblrapporto, lbllunghezzaa, lbllunghezzab, lbllunghezzacavo, lblcalza});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmantcoaxmulti)
