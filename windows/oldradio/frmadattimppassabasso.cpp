#include "windows/oldradio/frmadattimppassabasso.h"

#include "windows/lcr/pinetwork.h"

#include "calc/circuitdesign.h"
#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace zf {

namespace {

// The legends on the drawing, which the results overwrite.
const char *const kInput = QT_TRANSLATE_NOOP("frmadattimppassabasso", "INPUT"),
                 *const kOutput = QT_TRANSLATE_NOOP("frmadattimppassabasso", "OUTPUT"),
                 *const kInduttanza = QT_TRANSLATE_NOOP("frmadattimppassabasso", "INDUTTANZA");
const QString kC1 = QStringLiteral("C1"), kC2 = QStringLiteral("C2");

// The output stage, in twips: the valve fed through its anode choke, the
// blocking capacitor, then the tank (C1, the coil, C2) down to the chassis.
const QSize kSize(7400, 3150);
const double kTop = 900, kRail = 2750;                 // the anode line and the chassis
const double kValveX = 1000, kValveY = 1950, kValveR = 430;
const double kBlockFrom = 1500, kBlockTo = 2100;       // the blocking capacitor
const double kC1X = 2700, kC2X = 4900, kOutX = 6400;   // the tank and the output
const double kChokeTop = 250;

void paintStage(QPainter &p)
{
    namespace s = schematic;
    s::valve(p, {kValveX, kValveY}, kValveR, 2);
    // The anode takes its supply through the choke and feeds the tank.
    s::wire(p, {{kValveX, kValveY - kValveR}, {kValveX, kTop}, {kBlockFrom, kTop}});
    s::coil(p, {kValveX, kTop}, {kValveX, kChokeTop + 100}, 4);
    s::wire(p, {{kValveX, kChokeTop + 100}, {kValveX, kChokeTop}});
    s::terminal(p, {kValveX, kChokeTop});
    s::text(p, {kValveX + 120, kChokeTop + 60}, QCoreApplication::translate("frmadattimppassabasso", "+AT"), 170);
    s::dot(p, {kValveX, kTop});
    s::capacitor(p, {kBlockFrom, kTop}, {kBlockTo, kTop});
    s::wire(p, {{kBlockTo, kTop}, {kC1X, kTop}});
    // The tank.
    s::variableCapacitor(p, {kC1X, kTop}, {kC1X, kRail});
    s::coil(p, {kC1X, kTop}, {kC2X, kTop}, 7);
    s::variableCapacitor(p, {kC2X, kTop}, {kC2X, kRail});
    s::wire(p, {{kC2X, kTop}, {kOutX, kTop}});
    for (double x : {kC1X, kC2X})
        s::dot(p, {x, kTop});
    // The control grid takes the drive; the cathode and the return go to the chassis.
    const double gridY = kValveY + 0.5 * kValveR - 0.9 * kValveR / 3;
    const double gridX = kValveX - std::sqrt(kValveR * kValveR - (gridY - kValveY) * (gridY - kValveY));
    s::wire(p, {{gridX, gridY}, {250, gridY}});
    s::terminal(p, {250, gridY});
    s::wire(p, {{kValveX, kValveY + kValveR}, {kValveX, kRail}, {kOutX, kRail}});
    for (double x : {kC1X, kC2X})
        s::dot(p, {x, kRail});
    s::ground(p, {kValveX, kRail});
    s::terminal(p, {kOutX, kTop});
    s::terminal(p, {kOutX, kRail});
}

} // namespace

frmadattimppassabasso::frmadattimppassabasso()
    : PiNetworkWindow(Kind::OnDemand,
                      tr("RETE PASSA BASSO A PI GRECO COME ADATTATORE D' IMPEDENZA PER STADIO D'USCITA "
                         "A VALVOLA"),
                      {11000, 6300})
{
    QLabel *lblentrata = label("lblentrata", tr("IMPEDENZA IN ENTRATA in OHM"));
    txtinput = field("txtinput", {}, Tip(tr("Zin > Zout  e < 6000")));
    input(txtinput, lblentrata, Unit("Ω"), {0, 6000});
    QLabel *lbluscita = label("lbluscita", tr(" IMPEDENZA D'USCITA  in OHM"));
    txtout = field("txtout", Text(QStringLiteral("50")), Tip(tr("Zin > Zout")));
    input(txtout, lbluscita, Unit("Ω"), {0, HUGE_VAL});
    QLabel *lblfrequenza = label("lblfrequenza", tr("FREQUENZA DI LAVORO in MHz"));
    txtfrequenza = field("txtfrequenza");
    input(txtfrequenza, lblfrequenza, Unit("MHz"), {0, HUGE_VAL});
    QLabel *lblq = label("lblq", tr("FATTORE DI MERITO  \" Q \" da 12 a 14"));
    txtq = field("txtq", Text(QStringLiteral("12.3")), Tip(QStringLiteral("12.3")));
    input(txtq, lblq, Unit(), {12, 14});

    Drawing *drwstadio = drawing("drwstadio", kSize, paintStage);
    drwstadio->setShows(tr("Stadio finale a valvola con il circuito accordato a π"));
    lblzin = result("lblzin", Unit("Ω"), tr(kInput), {}, drwstadio);
    lblzout = result("lblzout", Unit("Ω"), tr(kOutput), {}, drwstadio);
    lblc1 = result("lblc1", Unit("pF"), kC1, {}, drwstadio);
    lblc2 = result("lblc2", Unit("pF"), kC2, {}, drwstadio);
    lbll = result("lbll", Unit("µH"), tr(kInduttanza), {}, drwstadio);
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const int middle = int(kTop + kRail) / 2 - 150;
    drwstadio->place(lblzin, QRect(int(kC1X) - 800, int(kTop) - 520, 1600, 300));
    drwstadio->place(lblzout, QRect(int(kOutX) - 1000, int(kTop) - 520, 2000, 300));
    drwstadio->place(lblc1, QRect(int(kC1X) + 280, middle, 1500, 300), left);
    drwstadio->place(lblc2, QRect(int(kC2X) + 280, middle, 1500, 300), left);
    drwstadio->place(lbll, QRect(int(kC1X + kC2X) / 2 - 900, int(kTop) + 200, 1800, 300));

    QLabel *lblnotaq = note("lblnotaq",
                            tr("IL FATTORE DI MERITO Q DEVE ESSERE DI CIRCA 12 PER I 28 MHz E CRESCERE IN "
                               "PROPORZIONE FINO A 12,5 PER I 7 MHz; 14 SOLO PER GLI 80 METRI"));
    QLabel *lblnotaanodo = note("lblnotaanodo",
                                tr("L'IMPEDENZA DEL CIRCUITO ANODICO E' DECINE DI VOLTE SUPERIORE A QUELLA "
                                   "DEL CARICO ( ANT.)"));

    Frame1 = frame("Frame1");
    lblprimoc = result("lblprimoc", Unit("pF"), {}, {}, Frame1);
    lblsecondoc = result("lblsecondoc", Unit("pF"), {}, {}, Frame1);
    lblbobina = result("lblbobina", Unit("µH"), {}, {}, Frame1);
    // Room for the values of the whole short-wave range, the top band's smallest coil in nanohenry.
    reserve(lblprimoc, {tr("IL PRIMO CONDENSATORE E' pF %1").arg(QStringLiteral("99.999,99"))});
    reserve(lblsecondoc, {tr("IL SECONDO CONDENSATORE E' pF %1").arg(QStringLiteral("99.999,99"))});
    reserve(lblbobina, {tr("L'INDUTTANZA E' ") + QStringLiteral("999") + tr(" nanoHENRY"),
                        tr("L'INDUTTANZA E' ") + QStringLiteral("9.999,9") + tr("  µHENRY")});
    Frame1->setLayout(column({lblprimoc, lblsecondoc, lblbobina}));

    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdchiamaimpanodica = button("cmdchiamaimpanodica", tr("CALCOLO IMPEDENZA CIRCUITO ANODICO DELLA VALVOLA"));
    cmdchiamabobine = button("cmdchiamabobine", tr("COSTRUZIONE BOBINA"));
    cmdchiudi = button("cmdchiudi", tr("CHIUDI"));

    // The results appear under the inputs, beside the drawing.
    setBody(column({row({column({grid({{lblentrata, txtinput}, {lbluscita, txtout}, {lblfrequenza, txtfrequenza},
                                       {lblq, txtq}}),
                                 lblnotaq, Frame1, nullptr}),
                         drwstadio}),
                    lblnotaanodo}),
            {nullptr, {cmdcalcola, cmdchiamaimpanodica, cmdchiamabobine, cmdchiudi}});
    hide({Frame1});

    results({lblprimoc, lblsecondoc, lblbobina, lblzin, lblzout, lblc1, lblc2, lbll},
            {txtinput, txtout, txtfrequenza, txtq}, OnEdit::Restore);
    results({Frame1}, {txtinput, txtout, txtfrequenza, txtq}, OnEdit::Hide);
    onClick(cmdcalcola, [this] { calculate(); });
    onArithmeticFault([this] { invalidData(); });
    onClick(cmdchiamaimpanodica, [this] {
        openCompanion(QStringLiteral("frmimpanodica"), OpenMode::Modeless, QPoint(180, 180));
    });
    onClick(cmdchiamabobine,
            [this] { openCompanion(QStringLiteral("frmbobine"), OpenMode::Modeless, QPoint(180, 180)); });
    exitButton(cmdchiudi);
}

void frmadattimppassabasso::calculate()
{
    const std::optional<pinetwork::Network> pi = readNetwork(txtinput, txtout, txtq, txtfrequenza);
    if (!pi)
        return;
    const QString C1 = formatFixedDigits(pi->C1, 2);
    // Both capacitors with one rule, so that they read alike.
    const QString C2 = formatFixedDigits(pi->C2, 2);
    const QString L = formatFixedDigits(pi->L, 1);
    const double microhenry = roundedFixed(pi->L, 3);

    // A coil under 1 µH, rounded to the nanohenry, is given in nanohenry.
    QString coil, legend;
    Quantity inductance{pi->L, Unit("µH")};
    if (microhenry < 1) {
        inductance = {1000 * pi->L, Unit("nH")};
        const QString nH = formatPatternDigits(1000 * pi->L, QStringLiteral("0"));
        coil = nH + tr(" nanoHENRY");
        legend = nH + tr(" nanoH");
    } else {
        coil = L + tr("  µHENRY");
        legend = L + QStringLiteral("µH");
    }
    m_frequency = pi->f;
    show({Frame1});
    put(lblprimoc, pi->C1, tr("IL PRIMO CONDENSATORE E' pF %1").arg(C1));
    put(lblsecondoc, pi->C2, tr("IL SECONDO CONDENSATORE E' pF %1").arg(C2));
    put(lblbobina, inductance, tr("L'INDUTTANZA E' ") + coil);
    put(lbll, inductance, legend);
    put(lblc1, pi->C1, C1 + QStringLiteral(" pF"));
    put(lblc2, pi->C2, C2 + QStringLiteral(" pF"));
    put(lblzin, pi->Rin, formatGeneral(pi->Rin) + tr(" OHM"));
    put(lblzout, pi->Rout, formatGeneral(pi->Rout) + tr(" OHM"));
}

// Inputs that pass the checks but give no network: no result of them stays on
// screen, and the drawing names its elements again.
void frmadattimppassabasso::invalidData()
{
    clear({lblprimoc, lblsecondoc, lblbobina});
    lblzin->setText(tr(kInput));
    lblzout->setText(tr(kOutput));
    lblc1->setText(kC1);
    lblc2->setText(kC2);
    lbll->setText(tr(kInduttanza));
    message(invalidDataMessage(), txtinput);
}

std::optional<Circuit> frmadattimppassabasso::circuit() const
{
    // The tank alone, as in the π network window: C1 across the anode side 1,
    // the coil from 1 to the output 2, C2 across the output. The valve is the
    // source, its anode load resistance the source's; the blocking capacitor
    // passes the radio frequency and the choke blocks it, so neither is here.
    std::optional<Circuit> c = matchingCircuit(this, lblzin, lblzout, m_frequency);
    const auto parts = partsShown(this, {{"C1", lblc1, 1, 0}, {"L1", lbll, 1, 2}, {"C2", lblc2, 2, 0}});
    if (!c || !parts)
        return std::nullopt;
    c->parts = *parts;
    return c;
}

} // namespace zf

ZF_REGISTER_WINDOW(frmadattimppassabasso)
