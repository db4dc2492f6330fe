#include "windows/lcr/frmfiltronotch.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace zf {

namespace {

namespace sc = schematic;

// The twin T in twips: r1, r2 on the upper path with c3 from their junction to
// ground, c1, c2 on the lower path with R3 from theirs; the two paths join at
// the input and at the output. The notch is deep only with R/2 and 2C in the
// shunt arms: then both paths turn the phase by 90° at the notch frequency,
// in opposite senses, and their currents cancel at the output.
const QSize kTwinT(6000, 3250);
const double kRPath = 600, kCPath = 2000, kTerminalY = 1300;
const double kInput = 150, kOutput = 5850, kJoinIn = 1000, kJoinOut = 5000, kMiddle = 3000;
const double kC3Ground = 1300, kR3Ground = 2900;

void paintTwinT(QPainter &p)
{
    sc::resistor(p, QPointF(kJoinIn, kRPath), QPointF(kMiddle, kRPath));
    sc::resistor(p, QPointF(kMiddle, kRPath), QPointF(kJoinOut, kRPath));
    sc::capacitor(p, QPointF(kJoinIn, kCPath), QPointF(kMiddle, kCPath));
    sc::capacitor(p, QPointF(kMiddle, kCPath), QPointF(kJoinOut, kCPath));
    sc::capacitor(p, QPointF(kMiddle, kRPath), QPointF(kMiddle, kC3Ground));
    sc::ground(p, QPointF(kMiddle, kC3Ground));
    sc::resistor(p, QPointF(kMiddle, kCPath), QPointF(kMiddle, kR3Ground));
    sc::ground(p, QPointF(kMiddle, kR3Ground));
    for (double x : {kJoinIn, kJoinOut}) {
        sc::wire(p, {QPointF(x, kRPath), QPointF(x, kCPath)});
        sc::dot(p, QPointF(x, kTerminalY));
    }
    sc::dot(p, QPointF(kMiddle, kRPath));
    sc::dot(p, QPointF(kMiddle, kCPath));
    sc::wire(p, {QPointF(kInput, kTerminalY), QPointF(kJoinIn, kTerminalY)});
    sc::wire(p, {QPointF(kJoinOut, kTerminalY), QPointF(kOutput, kTerminalY)});
    sc::terminal(p, QPointF(kInput, kTerminalY));
    sc::terminal(p, QPointF(kOutput, kTerminalY));
}

// Room for a legend centred above or below a point, or beside it on the right.
QRect above(double x, double y) { return QRect(int(x) - 750, int(y) - 450, 1500, 300); }
QRect beside(double x, double y) { return QRect(int(x) + 280, int(y) - 150, 1500, 300); }

} // namespace

frmfiltronotch::frmfiltronotch()
    : AudioRcWindow(Kind::OnDemand, tr("FILTRO NOTCH PASSIVO PER BASSA FREQUENZA"), {6800, 6000})
{
    QLabel *lblfrequenza = label("lblfrequenza", tr("FREQUENZA DA ELIMINARE in Hz"));
    txtfrequenza = field("txtfrequenza");
    input(txtfrequenza, lblfrequenza, Unit("Hz"), {audiorc::kLowest, audiorc::kHighest});
    QLabel *lblvalori = note("lblvalori", tr(" FREQUENZE  AMMISSIBILI : da 10 Hz a 100 kHz"));

    Drawing *drwnotch = drawing("drwnotch", kTwinT, paintTwinT);
    drwnotch->setShows(tr("Filtro a doppio T"));
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const double rCentre1 = (kJoinIn + kMiddle) / 2, rCentre2 = (kMiddle + kJoinOut) / 2;
    lblr1 = result("lblr1", Unit("kΩ"), QStringLiteral("R"), {}, drwnotch);
    drwnotch->place(lblr1, above(rCentre1, kRPath));
    lblr2 = result("lblr2", Unit("kΩ"), QStringLiteral("R"), {}, drwnotch);
    drwnotch->place(lblr2, above(rCentre2, kRPath));
    lblc3 = result("lblc3", Unit("nF"), QStringLiteral("2C"), {}, drwnotch);
    drwnotch->place(lblc3, beside(kMiddle, (kRPath + kC3Ground) / 2), left);
    lblc1 = result("lblc1", Unit("nF"), QStringLiteral("C"), {}, drwnotch);
    drwnotch->place(lblc1, above(rCentre1, kCPath));
    lblc2 = result("lblc2", Unit("nF"), QStringLiteral("C"), {}, drwnotch);
    drwnotch->place(lblc2, above(rCentre2, kCPath));
    lblR3 = result("lblR3", Unit("kΩ"), QStringLiteral("R/2"), {}, drwnotch);
    drwnotch->place(lblR3, beside(kMiddle, (kCPath + kR3Ground) / 2), left);
    drwnotch->place(label({}, tr("INPUT"), {}, drwnotch), QRect(0, int(kTerminalY) + 100, 950, 300));
    drwnotch->place(label({}, tr("OUTPUT"), {}, drwnotch),
                    QRect(int(kJoinOut) + 50, int(kTerminalY) + 100, 950, 300));

    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdesci = button("cmdesci", tr("E S C I"));

    QBoxLayout *circuit = column({drwnotch});
    circuit->setAlignment(drwnotch, Qt::AlignHCenter);
    setBody(column({row({lblfrequenza, txtfrequenza, nullptr}), lblvalori, circuit}), {nullptr, {cmdcalcola, cmdesci}});

    // An edit empties the legends, which do not go back to their letters.
    results({lblr1, lblr2, lblR3, lblc1, lblc2, lblc3}, {txtfrequenza});
    onClick(cmdcalcola, [this] { calculateCells(txtfrequenza, {lblr1, lblr2}, {lblc1, lblc2}, lblR3, lblc3); });
    exitButton(cmdesci);
}

std::optional<Circuit> frmfiltronotch::circuit() const
{
    // The resistors' path from the input 1 through 3 to the output 2, with 2C
    // from 3 to the ground; the capacitors' path through 4, with R/2 from 4.
    std::optional<Circuit> c = drivenCircuit(lblr1);
    const auto parts = partsShown(this, {{"R1", lblr1, 1, 3}, {"R2", lblr2, 3, 2}, {"C3", lblc3, 3, 0},
                                         {"C1", lblc1, 1, 4}, {"C2", lblc2, 4, 2}, {"R3", lblR3, 4, 0}});
    if (!c || !parts)
        return std::nullopt;
    c->parts = *parts;
    return c;
}

} // namespace zf

ZF_REGISTER_WINDOW(frmfiltronotch)
