/*
 * Draws one arm of a trap dipole and declares the controls that the two-band trap dipole windows
 * share: the two frequency inputs, the arm picture with its legends, the result labels, the note
 * area and the buttons. A window calls the declare methods in the order the user meets the
 * controls, and frequencyRows then puts the two inputs into a grid. At each calculation,
 * reactances turns the trap's L and C into a Reactances value that showReactances puts on its
 * labels. showLengths fills A and B, and showNote reveals the note in the room that declareResults
 * kept for it.
 */
#include "windows/antennas/trapdipole.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/legends.h"
#include "calc/numbers.h"
#include "calc/schematic.h"
#include "calc/twips.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace zf {

// The inner wire runs from the feed insulator to the trap, `trap` draws the trap's own symbol, and
// then come the outer wire and the end insulator. The dimensions for A and B sit at the fixed
// heights kToTrapY and kWholeY, and the pens are set between save and restore so that the caller's
// pen comes back unchanged.
void traparm::paint(QPainter &p, double wireY, double coaxEnd, double trapTop,
                    void (*trap)(QPainter &p, QPointF in, QPointF out))
{
    namespace s = schematic;
    s::antennaConductor(p, {kFeedX + 110, wireY}, {kTrapIn, wireY});
    // The feed insulator spans 110 twips each side of kFeedX, and the coax drops from the point it
    // returns down to `coaxEnd`.
    s::coax(p, s::dipoleFeedPoint(p, {kFeedX - 110, wireY}, {kFeedX + 110, wireY}), {kFeedX, coaxEnd});
    trap(p, {kTrapIn, wireY}, {kTrapOut, wireY});
    s::antennaConductor(p, {kTrapOut, wireY}, {kArmEnd, wireY});
    s::insulatorEnd(p, {kArmEnd, wireY}, {kArmEnd + 300, wireY});
    p.save();
    p.setPen(QPen(Qt::darkBlue, 15));
    s::dimension(p, {kFeedX, kToTrapY}, {kTrapIn, kToTrapY});
    s::dimension(p, {kFeedX, kWholeY}, {kArmEnd, kWholeY});
    p.setPen(QPen(Qt::darkBlue, 10, Qt::DotLine));
    // Each dotted extension line runs from the drawing it measures to 80 twips past its dimension
    // line, so it crosses the arrow's end.
    p.drawLine(QPointF(kFeedX, wireY - 180), QPointF(kFeedX, kWholeY - 80));
    p.drawLine(QPointF(kTrapIn, trapTop), QPointF(kTrapIn, kToTrapY - 80));
    p.drawLine(QPointF(kArmEnd, wireY - 100), QPointF(kArmEnd, kWholeY - 80));
    p.restore();
}

namespace {

using namespace traparm;

// The arm with an LC trap.
const QSize kPicture(6300, 2400);
const double kWireY = 1300;
// At 920 twips, this is 380 above the wire.
const double kTrapY = kWireY - 380;  // the capacitor across the trap's coil

// trapTop is 60 above the capacitor, so A's extension line starts clear of the trap symbol.
void paintArm(QPainter &p) { traparm::paint(p, kWireY, kWireY + 1000, kTrapY - 60, schematic::trapLC); }

} // namespace

void TrapDipoleWindow::declareFrequencies()
{
    lblf1 = label("lblf1", tr("FREQUENZA PIU' ALTA in MHz"));
    txtF1 = field("txtF1");
    input(txtF1, lblf1, Unit("MHz"), {0, HUGE_VAL});
    lblf2 = label("lblf2", tr("FREQUENZA PIU' BASSA in MHz"));
    txtF2 = field("txtF2");
    input(txtF2, lblf2, Unit("MHz"), {0, HUGE_VAL});
}

QGridLayout *TrapDipoleWindow::frequencyRows() { return grid({{lblf1, txtF1}, {lblf2, txtF2}}); }

Drawing *TrapDipoleWindow::declareArm()
{
    Drawing *drw = drawing("drwbraccio", kPicture, paintArm);
    drw->setShows(tr("Braccio del dipolo con la trappola"));
    const Legends legend(this, drw, &TrapDipoleWindow::label);
    // (3000 + 3640) / 2 = 3320, so the 400-wide L and C legends span 3120 to 3520, centred on the
    // trap.
    const double trapMiddle = (kTrapIn + kTrapOut) / 2;
    legend("Label2", tr("L"), {trapMiddle - 200, kWireY + 110, 400, 260});
    legend("Label3", tr("C"), {trapMiddle - 200, kTrapY - 440, 400, 260});
    // A is centred between feed and trap: (600 + 3000) / 2 − 400 = 1400, 800 wide, just below its
    // dimension line.
    legend("Label4", tr("  A"), {(kFeedX + kTrapIn) / 2 - 400, kToTrapY + 20, 800, 260});
    // B is centred on the outer part: (3640 + 5700) / 2 − 400 = 4270.
    legend("Label5", tr("  B"), {(kTrapOut + kArmEnd) / 2 - 400, kWholeY + 20, 800, 260});
    legend("Label7", tr("coax"), {kFeedX + 180, kWireY + 450, 800, 260}, Qt::AlignLeft | Qt::AlignVCenter);
    legend("Label8", tr("punto di alimentazione radiatore"), {kFeedX + 180, kWireY + 800, 4500, 260},
           Qt::AlignLeft | Qt::AlignVCenter);
    return drw;
}

void TrapDipoleWindow::declareResults(const QString &advice, const QString &afterResults)
{
    lblA = result("lblA", Unit("m"));
    // The widest text the label can hold sizes it, so the layout does not shift when a result
    // arrives.
    reserve(lblA, {tr("La lunghezza del tratto A è di mt. : 9.999,999")});
    lblB = result("lblB", Unit("m"));
    reserve(lblB, {tr("La lunghezza totale B è di mt. : 9.999,999")});
    lblxl = result("lblxl", Unit("Ω"));
    reserve(lblxl, {tr("LA REATTANZA INDUTTIVA E'  99999,9 Ohm")});
    lblxc = result("lblxc", Unit("Ω"));
    reserve(lblxc, {tr("LA REATTANZA CAPACITIVA E'  99.999,9 Ohm")});
    lblreattanze = note("lblreattanze", advice);
    // The note lives in its own widget so that it can be hidden while its space stays in the
    // layout.
    m_noteArea = new QWidget(this);
    m_afterResults = afterResults;
    // Its text at the opening gives the room it keeps.
    lblnota = note("lblnota", afterResults, m_noteArea);
    quantity(lblnota, Unit::text());
    QBoxLayout *area = column({lblnota});
    // The zero margins place the note as if it sat straight in the window's layout.
    area->setContentsMargins(0, 0, 0, 0);
    m_noteArea->setLayout(area);
    QSizePolicy keep = m_noteArea->sizePolicy();
    // Without this, hiding the area would collapse its row, and showNote would push everything
    // around it.
    keep.setRetainSizeWhenHidden(true);
    m_noteArea->setSizePolicy(keep);
}

void TrapDipoleWindow::declareButtons()
{
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdchiamabobine = button("cmdchiamabobine", tr("costruzione della bobina"));
    cmdavviso = button("cmdavviso", tr("AVVISO"));
    cmdesci = button("cmdesci", tr("E S C I"));
    onClick(cmdchiamabobine, [this] {
        openCompanion(QStringLiteral("frmbobine"), OpenMode::Modeless, QPoint(180, 180), QPoint(4100, 2800));
    });
    noticeButton(cmdavviso);
    exitButton(cmdesci);
}

TrapDipoleWindow::Reactances TrapDipoleWindow::reactances(double inductance, double capacitance, double higher)
{
    // 6.28 stands for 2π: XL = 2πfL gives ohms for L in µH and f in MHz. For example, L = 2 µH at
    // 14 MHz gives 175.84, shown as 175.8.
    const double inductive = inductance * higher * 6.28;
    const double xl = roundedFixed(inductive, 1);
    // A capacitance shown as 0 leaves no reactance to give.
    const double xc = 159000 / (positive(capacitance) * higher);
    // The values returned are the unrounded ones, while the texts carry the one-decimal forms.
    return {inductive, xc, tr("LA REATTANZA INDUTTIVA E'  ") + formatGeneral(xl) + tr(" Ohm"),
            tr("LA REATTANZA CAPACITIVA E'  ") + formatFixed(xc, 1) + tr(" Ohm")};
}

void TrapDipoleWindow::showReactances(const Reactances &x)
{
    put(lblxl, x.inductiveOhm, x.inductive);
    put(lblxc, x.capacitiveOhm, x.capacitive);
    show({lblxl, lblxc});
}

void TrapDipoleWindow::showLengths(const QString &a, const QString &b)
{
    // Reading the numbers back from the shown texts keeps each label's value equal to what it
    // displays.
    showLengths(readBack(a), a, readBack(b), b);
}

void TrapDipoleWindow::showLengths(double a, const QString &aShown, double b, const QString &bShown)
{
    put(lblA, a, tr("La lunghezza del tratto A è di mt. : ") + aShown);
    put(lblB, b, tr("La lunghezza totale B è di mt. : ") + bShown);
}

void TrapDipoleWindow::showNote()
{
    // The text given at declaration is put again each time, before the area becomes visible.
    put(lblnota, m_afterResults);
    m_noteArea->show();
}

} // namespace zf
