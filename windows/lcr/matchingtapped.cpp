/*
 * Holds the window shared by the tapped-divider matching networks. The constructor builds the Q,
 * frequency and input/output resistance fields, a drawing of the tank beside its tapped divider,
 * and result labels placed over that drawing. calculate checks the inputs and works out the tank's
 * bandwidth, capacitance, inductance, turns ratio and Qp. It passes that Tank to the subclass's
 * showElements, then writes both resistances. circuit later rebuilds a Circuit from the text the
 * labels show, using the frequency saved by calculate. m_coilsTapped is set once in the
 * constructor and chooses, in every method, which element kind is the tank and which is the
 * divider.
 */
#include "windows/lcr/matchingtapped.h"

#include "calc/circuitdesign.h"
#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/schematic.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace zf {

namespace {

namespace sc = schematic;

// The drawing, in twips: the input across the whole tank on the left, the
// output between the tap and the lower rail on the right.
const QSize kCircuit(5800, 2750);
constexpr int kMargin = 900;
// kTap lies between the two rails and sets the height of the tap wire that carries the output.
const double kTop = 400, kBottom = 2200, kTap = 1300;
const double kInputX = 300, kTankX = 1700, kDividerX = 3500, kOutputX = 5400;

void paintElement(QPainter &p, bool coil, QPointF a, QPointF b)
{
    if (coil)
        sc::coil(p, a, b, 4);
    else
        sc::capacitor(p, a, b);
}

// With coilsTapped the tank is a capacitor and the divider two coils; otherwise the tank is a coil
// and the divider two capacitors. The upper rail stops at the divider, the lower rail runs on to
// the output, and the tap wire joins the divider's midpoint to the output.
void paintCircuit(QPainter &p, bool coilsTapped)
{
    sc::wire(p, {{kInputX, kTop}, {kDividerX, kTop}});
    sc::wire(p, {{kInputX, kBottom}, {kOutputX, kBottom}});
    sc::wire(p, {{kDividerX, kTap}, {kOutputX, kTap}});
    if (coilsTapped)
        sc::capacitor(p, {kTankX, kTop}, {kTankX, kBottom});
    else
        sc::coil(p, {kTankX, kTop}, {kTankX, kBottom}, 5);
    paintElement(p, coilsTapped, {kDividerX, kTop}, {kDividerX, kTap});
    paintElement(p, coilsTapped, {kDividerX, kTap}, {kDividerX, kBottom});
    for (QPointF junction : {QPointF(kTankX, kTop), QPointF(kTankX, kBottom), QPointF(kDividerX, kTap),
                             QPointF(kDividerX, kBottom)})
        sc::dot(p, junction);
    for (QPointF end : {QPointF(kInputX, kTop), QPointF(kInputX, kBottom), QPointF(kOutputX, kTap),
                        QPointF(kOutputX, kBottom)})
        sc::terminal(p, end);
    // The ground sits on the lower rail at x 4500, between the divider (3500) and the output
    // terminals (5400).
    sc::ground(p, {4500, kBottom});
    // The element names stay; the values are written beside them.
    p.save();
    p.setPen(Qt::darkBlue);
    sc::text(p, {kTankX + 200, kTap + 80}, coilsTapped ? QStringLiteral("C") : QStringLiteral("L"));
    sc::text(p, {kDividerX + 220, (kTop + kTap) / 2 + 80}, coilsTapped ? QStringLiteral("L1") : QStringLiteral("C1"));
    sc::text(p, {kDividerX + 220, (kTap + kBottom) / 2 + 80}, coilsTapped ? QStringLiteral("L2") : QStringLiteral("C2"));
    p.restore();
}

} // namespace

TappedWindow::TappedWindow(const Design &design)
    : CalculatorWindow(Kind::OnDemand, design.caption, {8000, 6000})
{
    QLabel *lblinputq = label("lblinputq", design.promptQ);
    txtq = field("txtq");
    input(txtq, lblinputq, Unit(), {10, HUGE_VAL});
    QLabel *lblfrequenza = label("lblfrequenza", QCoreApplication::translate("matchingtapped", "FREQUENZA in MHz"));
    txtfrequenza = field("txtfrequenza");
    input(txtfrequenza, lblfrequenza, Unit("MHz"), {0, HUGE_VAL});
    QLabel *lblin = label("lblin", QCoreApplication::translate("matchingtapped", "IMPEDENZA INPUT in OHM"));
    txtin = field("txtin");
    input(txtin, lblin, Unit("Ω"), {0, HUGE_VAL});
    QLabel *lblout = label("lblout", QCoreApplication::translate("matchingtapped", "IMPEDENZA OUTPUT in OHM"));
    txtout = field("txtout");
    input(txtout, lblout, Unit("Ω"), {0, HUGE_VAL});

    // The member is read later by circuit(). The paint lambda captures its own copy, because it
    // runs at paint time.
    const bool coilsTapped = design.divider == Divider::Coils;
    m_coilsTapped = coilsTapped;
    // The circuit is drawn right of a margin that holds, with the room
    // between the input terminals, an input resistance of many digits.
    Drawing *drwcircuito = drawing("drwcircuito", kCircuit + QSize(kMargin, 0), [coilsTapped](QPainter &p) {
        // Shifting the painter keeps every circuit coordinate as in kCircuit while the picture is
        // kMargin wider on the left.
        p.translate(kMargin, 0);
        paintCircuit(p, coilsTapped);
    });
    drwcircuito->setShows(QCoreApplication::translate("matchingtapped", "Circuito accordato con le prese"));
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter, right = Qt::AlignRight | Qt::AlignVCenter;
    auto value = [&](Id name, QRect twips, Qt::Alignment alignment) {
        QLabel *l = result(std::move(name), {}, {}, drwcircuito);
        drwcircuito->place(l, twips.translated(kMargin, 0), alignment);
        return l;
    };
    // The rect starts at -kMargin, which the translate in value() moves to 0. It is 900 + 1700 -
    // 250 = 2350 wide, so it fills the margin and stops 250 twips short of the tank at x 1700.
    lblz1 = value("lblz1", QRect(-kMargin, int(kTap) - 150, kMargin + int(kTankX) - 250, 300), left);
    // Under the tap's wire, from the divider to the picture's edge.
    lblz2 = value("lblz2", QRect(int(kDividerX) + 150, int(kTap) + 100, kCircuit.width() - int(kDividerX) - 150, 300),
                  right);
    // Spans 200 to 3200, so it is centred on the tank's x of 1700, just below the lower rail.
    tankLegend = value(design.tank, QRect(int(kTankX) - 1500, int(kBottom) + 150, 3000, 300), Qt::AlignCenter);
    // Between the tank and the divider, clear of the tank's letter.
    const int between = int(kDividerX - kTankX) - 450;
    upperLegend = value(design.upper, QRect(int(kTankX) + 150, int(kTop + kTap) / 2 - 150, between, 300), right);
    lowerLegend = value(design.lower, QRect(int(kTankX) + 150, int(kTap + kBottom) / 2 - 150, between, 300), right);
    quantity(lblz1, Unit("Ω"));
    quantity(lblz2, Unit("Ω"));
    // The divider's halves are of one kind, the tank element of the other.
    const Unit coil("µH"), capacitor("pF");
    quantity(tankLegend, coilsTapped ? capacitor : coil);
    quantity(upperLegend, coilsTapped ? coil : capacitor);
    quantity(lowerLegend, coilsTapped ? coil : capacitor);
    // Copied after the names the drawing paints beside the parts.
    partName(lblz1, QStringLiteral("INPUT"));
    partName(lblz2, QStringLiteral("OUTPUT"));
    partName(tankLegend, coilsTapped ? QStringLiteral("C") : QStringLiteral("L"));
    partName(upperLegend, coilsTapped ? QStringLiteral("L1") : QStringLiteral("C1"));
    partName(lowerLegend, coilsTapped ? QStringLiteral("L2") : QStringLiteral("C2"));

    QLabel *Label1 = note("Label1", QCoreApplication::translate("matchingtapped", "FORMULE EMPIRICHE APPROSSIMATE"));
    QLabel *Label2 = note("Label2",
        QCoreApplication::translate("matchingtapped", "FORMULE UTILI :   Q=Fo/Bw   Q=Fo/(F2 - F1)"));
    QLabel *Label3 = note("Label3", QCoreApplication::translate("matchingtapped", 
        "IL CIRCUITO ABBASSA UN'IMPEDENZA, QUINDI L'IMPEDENZA D'INGRESSO E' SEMPRE MAGGIORE DI QUELLA D'USCITA. "
        "E' REVERSIBILE E LE FORMULE VALGONO FINO ALLE HF QUANDO Q E' 10 O PIU'."));
    QLabel *Label4 = hint("Label4",
        QCoreApplication::translate("matchingtapped", "SEPARARE GLI EVENTUALI DECIMALI CON IL PUNTO"));
    cmdcalcola = calculateCommand("cmdcalcola", QCoreApplication::translate("matchingtapped", "C A L C O L A"));
    cmdchiamabobine = button("cmdchiamabobine",
        QCoreApplication::translate("matchingtapped", "APRE COSTRUZIONE BOBINE"));
    cmdesci = button("cmdesci", QCoreApplication::translate("matchingtapped", "E S C I"));

    setBody(column({row({column({grid({{lblinputq, txtq}, {lblfrequenza, txtfrequenza}, {lblin, txtin}, {lblout, txtout}}),
                                 Label1, Label2, nullptr}),
                         nullptr, drwcircuito}),
                    Label3}),
            {Label4, {cmdcalcola, cmdchiamabobine, cmdesci}});

    // The element legends are tied to the frequency without OnEdit::Restore, and to the other
    // three inputs with it. The two resistance labels are restored on an edit of any of the four
    // inputs.
    results({tankLegend, upperLegend, lowerLegend}, {txtfrequenza});
    results({lblz1, lblz2}, {txtq, txtfrequenza, txtin, txtout}, OnEdit::Restore);
    results({tankLegend, upperLegend, lowerLegend}, {txtq, txtin, txtout}, OnEdit::Restore);
    onClick(cmdcalcola, [this] { calculate(); });
    onClick(cmdchiamabobine, [this] { openCompanion(QStringLiteral("frmbobine"), OpenMode::Modeless); });
    exitButton(cmdesci);
}

// Example: Q = 20 and N = 2 give (1 + 400) / 4 - 1 = 99.25, whose square root is about 9.96. Once
// N² exceeds 1 + Q², the radicand goes negative and positive() is handed that value.
double TappedWindow::tapQ(const Tank &t)
{
    return std::sqrt(positive((1 + t.Q * t.Q) / (t.N * t.N) - 1));
}

void TappedWindow::calculate()
{
    Tank t{};
    t.Rin = read(txtin);
    t.Rout = read(txtout);
    t.f = read(txtfrequenza);
    t.Q = read(txtq);
    auto error = [](const QString &prompt) { return Message{prompt, errorTitle(), MessageIcon::None}; };
    // A zero or negative value in any of the four inputs counts as missing, and the focus goes to
    // txtin.
    if (!dataPresent({t.Q, t.f, t.Rout, t.Rin}, MissingRule::NonPositive, txtin, error(
        QCoreApplication::translate("matchingtapped", "MANCANO DATI"))))
        return;
    // Equal resistances are rejected too. They would give N = 1, and the network only steps an
    // impedance down.
    if (t.Rin <= t.Rout) {
        message(error(
            QCoreApplication::translate("matchingtapped", "Impedenza input sempre > impedenza output")), txtin);
        return;
    }
    // The note shown in the window says the formulas hold only for Q of 10 or more.
    if (t.Q < 10) {
        message(error(QCoreApplication::translate("matchingtapped", "FATTORE DI MERITO TROPPO BASSO")), txtq);
        return;
    }
    // Two negative inputs pass the checks, but no tank has a negative
    // resistance or frequency (nor, from them, a negative element).
    positive(t.Rout);
    positive(t.f);
    // Bandwidth in MHz. For example, f = 7 and Q = 20 give B = 0.35.
    t.B = t.f / t.Q;
    // C = 1 / (2π·Rin·B), with 6.28 standing for 2π; with B in MHz the result is in µF. Rin = 1000
    // and B = 0.35 give 1 / 2198 ≈ 4.55e-4 µF, about 455 pF.
    t.Ct = checkFinite(1 / (t.Rin * t.B * 6.28));
    // L = 1 / (C·(2πf)²). With the numbers above, (6.28 · 7)² ≈ 1932.5, so Lt ≈ 1 / 0.879 ≈ 1.14
    // µH.
    t.Lt = checkFinite(1 / (t.Ct * (t.f * 6.28) * (t.f * 6.28)));
    // Turns or capacitance ratio from the resistance ratio: 1000 / 50 gives N ≈ 4.47. With Q = 20,
    // Qp = 20 / 4.47 ≈ 4.47, below 10, which is the case tapQ serves.
    t.N = std::sqrt(t.Rin / t.Rout);
    t.Qp = t.Q / t.N;
    // Saved so that circuit() reports the frequency of the values on screen, not whatever the
    // field holds after later edits.
    m_frequency = t.f;
    showElements(t);
    put(lblz1, t.Rin, formatGeneral(t.Rin) + QCoreApplication::translate("matchingtapped", " Ohm"));
    put(lblz2, t.Rout, formatGeneral(t.Rout) + QCoreApplication::translate("matchingtapped", " Ohm"));
}

// Returns nothing if either resistance label or any element legend shows no usable value. Node 1
// is the top of the tank, node 2 the tap and node 0 the ground.
std::optional<Circuit> TappedWindow::circuit() const
{
    // The tank across the input 1, the divider from 1 through the tap 2 to
    // the ground, the output at the tap.
    std::optional<Circuit> c = matchingCircuit(this, lblz1, lblz2, m_frequency);
    if (!c)
        return std::nullopt;
    const std::optional<std::vector<CircuitPart>> parts = partsShown(this, {{m_coilsTapped ? "C" : "L", tankLegend, 1, 0},
                                                                           {m_coilsTapped ? "L1" : "C1", upperLegend, 1, 2},
                                                                           {m_coilsTapped ? "L2" : "C2", lowerLegend, 2, 0}});
    if (!parts)
        return std::nullopt;
    c->parts = *parts;
    return c;
}

} // namespace zf
