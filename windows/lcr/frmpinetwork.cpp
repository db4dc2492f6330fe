/*
 * Builds the pi-network matching window and fills it in. Four inputs feed readNetwork, which comes
 * from the PiNetworkWindow base. The drawing carries result labels placed on its parts, and a
 * frame holds the worded results. calculate writes each value twice, once in the frame and once on
 * the drawing, and stores the frequency in m_frequency. circuit() later rebuilds a Circuit from
 * the drawing's labels and that stored frequency. Editing any input hides the frame and restores
 * the part names. invalidData does the same by hand on an arithmetic fault, then shows a message.
 */
#include "windows/lcr/frmpinetwork.h"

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

namespace sc = schematic;

// The network, in twips: C1 across the input, the coil along the top, C2
// across the output.
const QSize kNetwork(6000, 2450);
// Twip coordinates shared by paintNetwork and the label placement in the constructor, so moving a
// part here also moves its label. For example, the coil spans kC1X to kC2X, which is 3600 twips.
// lbll is placed 600 in from each end, so it is 1800 to 4200 and 2400 wide.
const double kTop = 600, kBottom = 1900, kInputX = 300, kC1X = 1200, kC2X = 4800, kOutputX = 5700;

// The junction loop puts dots where each capacitor meets the top or bottom rail. The terminal loop
// marks the four ends of the two rails. Ground sits midway on the bottom rail, at x 3000.
void paintNetwork(QPainter &p)
{
    sc::wire(p, {{kInputX, kTop}, {kC1X, kTop}});
    sc::coil(p, {kC1X, kTop}, {kC2X, kTop}, 6);
    sc::wire(p, {{kC2X, kTop}, {kOutputX, kTop}});
    sc::wire(p, {{kInputX, kBottom}, {kOutputX, kBottom}});
    sc::capacitor(p, {kC1X, kTop}, {kC1X, kBottom});
    sc::capacitor(p, {kC2X, kTop}, {kC2X, kBottom});
    for (double x : {kC1X, kC2X})
        for (double y : {kTop, kBottom})
            sc::dot(p, {x, y});
    for (double x : {kInputX, kOutputX})
        for (double y : {kTop, kBottom})
            sc::terminal(p, {x, y});
    sc::ground(p, {(kC1X + kC2X) / 2, kBottom});
}

// These are the drawing labels' texts before any result. invalidData sets them back from the same
// constants, so after a fault the drawing reads exactly as it did at the start.
const QString kInput = QStringLiteral("INPUT"), kOutput = QStringLiteral("OUTPUT"), kC1 = QStringLiteral("C1"),
              kC2 = QStringLiteral("C2");
// Only marked for translation here. Each use wraps it in tr(), so it is translated in the
// frmpinetwork context.
const char *const kInductance = QT_TRANSLATE_NOOP("frmpinetwork", "INDUTTANZA");

} // namespace

frmpinetwork::frmpinetwork()
    : PiNetworkWindow(Kind::OnDemand, tr("RETE PASSA BASSO A PI GRECO COME ADATTATORE D' IMPEDENZA"),
                      {9000, 6500})
{
    QLabel *lblinput = label("lblinput", tr("IMPEDENZA IN ENTRATA in OHM"));
    txtinput = field("txtinput");
    input(txtinput, lblinput, Unit("Ω"), {0, HUGE_VAL});
    QLabel *lblout = label("lblout", tr(" IMPEDENZA D'USCITA  in OHM"));
    // Output impedance and Q start filled in (50 and 12.3); input impedance and frequency start
    // empty.
    txtout = field("txtout", Text(QStringLiteral("50")));
    input(txtout, lblout, Unit("Ω"), {0, HUGE_VAL});
    QLabel *lblq = label("lblq", tr("FATTORE DI MERITO Q  da ca 8 a 15"));
    txtq = field("txtq", Text(QStringLiteral("12.3")));
    input(txtq, lblq, Unit(), {0, HUGE_VAL});
    QLabel *lblfrequenza = label("lblfrequenza", tr("FREQUENZA DI LAVORO in MHz"));
    txtfrequenza = field("txtfrequenza");
    input(txtfrequenza, lblfrequenza, Unit("MHz"), {0, HUGE_VAL});

    Drawing *drwrete = drawing("drwrete", kNetwork, paintNetwork);
    drwrete->setShows(tr("Rete a π"));
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter, right = Qt::AlignRight | Qt::AlignVCenter;
    lblzin = result("lblzin", Unit("Ω"), kInput, {}, drwrete);
    // lblzin is left-aligned from 150 twips left of the input terminal. lblzout's rectangle ends
    // 150 past the output terminal (5700 - 1650 + 1800 = 5850) and is right-aligned, so the two
    // labels mirror each other below the bottom rail.
    drwrete->place(lblzin, QRect(int(kInputX) - 150, int(kBottom) + 150, 1800, 300), left);
    lblzout = result("lblzout", Unit("Ω"), kOutput, {}, drwrete);
    drwrete->place(lblzout, QRect(int(kOutputX) - 1650, int(kBottom) + 150, 1800, 300), right);
    lbll = result("lbll", Unit("µH"), tr(kInductance), {}, drwrete);
    drwrete->place(lbll, QRect(int(kC1X) + 600, int(kTop) - 450, int(kC2X - kC1X) - 1200, 300));
    lblc1 = result("lblc1", Unit("pF"), kC1, {}, drwrete);
    // Both capacitor labels are centred on the capacitors' vertical midpoint (1250 - 150 = 1100).
    // lblc1 starts 230 right of C1, and lblc2 ends 230 left of C2 (4800 - 1780 + 1550 = 4570).
    drwrete->place(lblc1, QRect(int(kC1X) + 230, int(kTop + kBottom) / 2 - 150, 1550, 300), left);
    lblc2 = result("lblc2", Unit("pF"), kC2, {}, drwrete);
    drwrete->place(lblc2, QRect(int(kC2X) - 1780, int(kTop + kBottom) / 2 - 150, 1550, 300), right);

    Frame1 = frame("Frame1");
    lblprimoc = result("lblprimoc", Unit("pF"), {}, {}, Frame1);
    lblsecondoc = result("lblsecondoc", Unit("pF"), {}, {}, Frame1);
    lblbobina = result("lblbobina", Unit("µH"), {}, {}, Frame1);
    lblbw = result("lblbw", Unit("kHz"), {}, {}, Frame1);
    // Each sample text uses the same wording calculate later puts in the label, with the widest
    // figure pattern in place of the value.
    reserve(lblprimoc, {tr("IL PRIMO CONDENSATORE E' pF %1").arg(QStringLiteral("999.999.999,99"))});
    reserve(lblsecondoc, {tr("IL SECONDO CONDENSATORE E' pF %1").arg(QStringLiteral("999.999.999,99"))});
    reserve(lblbobina, {tr("L'INDUTTANZA E' 999.999.999,999  µHENRY")});
    reserve(lblbw, {tr("LA BANDA PASSANTE E'  KHz  %1").arg(QStringLiteral("999999999,9"))});
    // The frame stays hidden until the first successful calculation shows it.
    hide({Frame1});

    QLabel *Label1 = note("Label1", tr(
        "IL FATTORE DI MERITO Q DEVE ESSERE DI CIRCA 12 PER I 28 MHz E CRESCERE IN PROPORZIONE FINO A 12,5 PER "
        "I 7 MHz; SOLO PER GLI 80 METRI CONVIENE ARRIVARE A 14."));
    QLabel *Label2 = note("Label2", tr(
        "IL CALCOLO E'  VALIDO PER UNA IMPEDENZA INPUT MAGGIORE DELL'IMPEDENZA OUTPUT, TUTTAVIA IL CIRCUITO E' "
        "REVERSIBILE E OGNI PORTA PUO' DIVENTARE TANTO ENTRATA QUANTO USCITA"));
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdchiamabobine = button("cmdchiamabobine", tr("COSTRUZIONE BOBINA"));
    cmdchiamaimpanodica =
        button("cmdchiamaimpanodica", tr("CALCOLO IMPEDENZA CIRCUITO ANODICO DELLA VALVOLA"));
    cmdchiudi = button("cmdchiudi", tr("CHIUDI"));

    Frame1->setLayout(column({lblprimoc, lblsecondoc, lblbobina, lblbw}));
    // The results go under the inputs, beside the network and its notes: no band waits for them.
    setBody(row({column({row({grid({{lblinput, txtinput}, {lblout, txtout}, {lblq, txtq}, {lblfrequenza, txtfrequenza}}),
                              nullptr}),
                         Frame1, nullptr}),
                 column({drwrete, Label1, Label2, nullptr})}),
            {nullptr, {cmdcalcola, cmdchiamabobine, cmdchiamaimpanodica, cmdchiudi}});

    // An edit hides the result frame, as at the start, and the drawing names its parts again.
    results({Frame1}, {txtinput, txtout, txtq, txtfrequenza}, OnEdit::Hide);
    results({lblprimoc, lblsecondoc, lblbobina, lblbw, lblzin, lblzout, lbll, lblc1, lblc2},
            {txtinput, txtout, txtq, txtfrequenza}, OnEdit::Restore);
    onClick(cmdcalcola, [this] { calculate(); });
    // An arithmetic fault during the calculation goes to invalidData instead of leaving partial
    // results on screen.
    onArithmeticFault([this] { invalidData(); });
    onClick(cmdchiamabobine, [this] { openCompanion(QStringLiteral("frmbobine"), OpenMode::Modeless, QPoint(180, 180)); });
    onClick(cmdchiamaimpanodica, [this] {
        openCompanion(QStringLiteral("frmimpanodica"), OpenMode::Modeless, QPoint(180, 180));
    });
    exitButton(cmdchiudi);
}

void frmpinetwork::calculate()
{
    // An empty optional means the inputs gave no network. calculate then returns at once and
    // changes nothing shown.
    const std::optional<pinetwork::Network> pi = readNetwork(txtinput, txtout, txtq, txtfrequenza);
    if (!pi)
        return;
    const QString C1 = formatFixedDigits(pi->C1, 2), C2 = formatFixedDigits(pi->C2, 2);
    const QString L = formatFixed(pi->L, 3);
    // Lvalue is read back from the three-decimal text, so the choice between µH and nH follows the
    // figure shown, not the raw value. A value printed as 0.999 switches to nanohenry, while one
    // that rounds up to 1.000 stays in µH.
    const double Lvalue = readBack(L);
    // Bandwidth in kHz is 1000·f/Q, rounded to one decimal. For example, f = 14 and Q = 12.3 give
    // 14000 / 12.3 = 1138.2.
    const double B = roundedFixed(1000 * pi->f / pi->Q, 1);

    // m_frequency is set only after a network was read, so circuit() always pairs the shown labels
    // with the frequency they were computed at.
    m_frequency = pi->f;
    show({Frame1});
    // In the nanohenry branch both the frame and the drawing label switch unit together, keeping
    // the two displays consistent.
    if (Lvalue < 1) {
        const QString nano = formatPatternDigits(1000 * pi->L, QStringLiteral("0"));
        put(lblbobina, {1000 * pi->L, Unit("nH")}, tr("L'INDUTTANZA E' ") + nano + tr(" nanoHENRY"));
        put(lbll, {1000 * pi->L, Unit("nH")}, nano + tr(" nanoH"));
    } else {
        put(lblbobina, {pi->L, Unit("µH")}, tr("L'INDUTTANZA E' ") + L + tr("  µHENRY"));
        put(lbll, {pi->L, Unit("µH")}, L + QStringLiteral("µH"));
    }
    // Each capacitance goes to the worded frame line and, in short form, to its label on the
    // drawing.
    put(lblprimoc, pi->C1, tr("IL PRIMO CONDENSATORE E' pF %1").arg(C1));
    put(lblsecondoc, pi->C2, tr("IL SECONDO CONDENSATORE E' pF %1").arg(C2));
    put(lblc1, pi->C1, C1 + QStringLiteral(" pF"));
    put(lblc2, pi->C2, C2 + QStringLiteral(" pF"));
    put(lblzin, pi->Rin, formatGeneral(pi->Rin) + tr(" OHM"));
    put(lblzout, pi->Rout, formatGeneral(pi->Rout) + tr(" OHM"));
    put(lblbw, B, tr("LA BANDA PASSANTE E'  KHz  %1").arg(formatGeneral(B)));
}

// Inputs that leave no network: no result of them stays, and the drawing
// names its parts again.
void frmpinetwork::invalidData()
{
    // Hides the frame and puts the part names back, matching the state of a freshly opened window.
    hide({Frame1});
    lblzin->setText(kInput);
    lblzout->setText(kOutput);
    lbll->setText(tr(kInductance));
    lblc1->setText(kC1);
    lblc2->setText(kC2);
    message(invalidDataMessage(), txtinput);
}

std::optional<Circuit> frmpinetwork::circuit() const
{
    // C1 across the input 1, the coil from 1 to the output 2, C2 across the
    // output; the source is the input resistance, the load the output one.
    std::optional<Circuit> c = matchingCircuit(this, lblzin, lblzout, m_frequency);
    // With no matching circuit from the shown impedances and frequency there is nothing to fill
    // with parts.
    if (!c)
        return std::nullopt;
    // Nodes: 0 is the common rail, 1 the input, 2 the output. C1 is between 1 and 0, L1 between 1
    // and 2, and C2 between 2 and 0. Any label that yields no part makes the whole circuit empty.
    const std::optional<std::vector<CircuitPart>> parts = partsShown(this, {{"C1", lblc1, 1, 0}, {"L1", lbll, 1, 2}, {"C2", lblc2, 2, 0}});
    if (!parts)
        return std::nullopt;
    c->parts = *parts;
    return c;
}

} // namespace zf

// Registers the window by name, the same kind of name that openCompanion uses to open other
// windows.
ZF_REGISTER_WINDOW(frmpinetwork)
