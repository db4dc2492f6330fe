/*
 * Sizes a monoband rectangular loop from one frequency. The constructor lays out the frequency
 * field, a choice of velocity factor, and a drawing that carries the side lengths and the matching
 * section as legends. recompute fills these whenever the frequency changes. The chosen factor is
 * kept in m_velocity, which optionClick sets after clearing the frequency and hiding the results,
 * so the new factor is first used at the next frequency typed.
 */
#include "windows/antennas/frmlooprettangolare.h"

#include "calc/drawing.h"
#include "calc/grouping.h"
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
#include <QTimer>

#include <cmath>

namespace zf {

namespace {

// In twips: the rectangle lying down (long sides horizontal), fed in the
// middle of the bottom side; the 75 Ohm section hangs from the feed and joins
// the 50 Ohm line running to the transceiver.
constexpr double kLeft = 500, kRight = 5300, kTop = 900, kBottom = 2500, kGap = 120;
// kMidX comes to 2900, the feed point. The section's joint is 1400 twips under the bottom side,
// and from there the line runs right to kRigX, under the right side.
constexpr double kMidX = (kLeft + kRight) / 2, kJointY = 3900, kRigX = 5300;
const QSize kPicture(7400, 4500);

// The conductor is drawn in five strokes, round the rectangle from one side of the feed gap to the
// other. This leaves 2 × kGap = 240 twips open at the middle of the bottom side for the feed
// point. The dimension lines stand 250 twips off the top and right sides, with extension lines
// from 60 to 350 twips off the wire.
void paintRectangle(QPainter &p)
{
    namespace s = schematic;
    s::antennaConductor(p, {kMidX - kGap, kBottom}, {kLeft, kBottom});
    s::antennaConductor(p, {kLeft, kBottom}, {kLeft, kTop});
    s::antennaConductor(p, {kLeft, kTop}, {kRight, kTop});
    s::antennaConductor(p, {kRight, kTop}, {kRight, kBottom});
    s::antennaConductor(p, {kRight, kBottom}, {kMidX + kGap, kBottom});
    const QPointF feed = s::dipoleFeedPoint(p, {kMidX - kGap, kBottom}, {kMidX + kGap, kBottom});
    s::coax(p, feed, {kMidX, kJointY});
    s::coax(p, {kMidX, kJointY}, {kRigX, kJointY});
    s::terminal(p, {kRigX, kJointY});
    p.save();
    p.setPen(QPen(Qt::darkBlue, 15));
    s::dimension(p, {kLeft, kTop - 250}, {kRight, kTop - 250});
    s::dimension(p, {kRight + 250, kTop}, {kRight + 250, kBottom});
    for (double x : {kLeft, kRight})
        p.drawLine(QPointF(x, kTop - 60), QPointF(x, kTop - 350));
    for (double y : {kTop, kBottom})
        p.drawLine(QPointF(kRight + 60, y), QPointF(kRight + 350, y));
    p.restore();
}

} // namespace

frmlooprettangolare::frmlooprettangolare()
    : CalculatorWindow(Kind::Live, tr("ANTENNA  LOOP RETTANGOLARE MONOBANDA"), {9000, 7500})
{
    QGroupBox *Frame1 = frame("Frame1", tr(" FATTORE DI VELOCITA' DEL CAVO ADATTATORE"));
    Option1 = &options("Option1", {inRegionalFormat(tr("FATTORE DI VELOCITA' = 0.66"), QLatin1Char('.')),
                                         inRegionalFormat(tr("FATTORE DI VELOCITA' = 0.8"), QLatin1Char('.'))},
                       Frame1, [this](int i) { optionClick(i); });
    Frame1->setLayout(column({(*Option1)[0], (*Option1)[1]}));
    QLabel *Label1 = label("Label1", tr("FREQUENZA DI LAVORO IN MHz:"));
    txtfrequenza = field("txtfrequenza");
    input(txtfrequenza, Label1, Unit("MHz"), {0, HUGE_VAL});
    lblper = result("lblper", Unit("m"));
    reserve(lblper, {tr("IL PERIMETRO MISURA 99.999.999,99 mt.")});

    Drawing *drwloop = drawing("drwloop", kPicture, paintRectangle);
    drwloop->setShows(tr("Loop rettangolare"));
    // Every legend is 280 twips high. lblh spans y = 340 to 620, ending 30 twips above the top
    // dimension line at 650. lbll starts at x = 5630, 80 twips right of the vertical dimension
    // line at 5550.
    constexpr int legend = 280;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    lblh = result("lblh", Unit("m"), {}, {}, drwloop);
    drwloop->place(lblh, QRect(int(kMidX) - 1000, int(kTop) - 250 - legend - 30, 2000, legend));
    lbll = result("lbll", Unit("m"), {}, {}, drwloop);
    drwloop->place(lbll, QRect(int(kRight) + 330, int(kTop + kBottom) / 2 - legend / 2, 1750, legend), left);
    // lbladatt and the CAVO 75 OHM caption are both right-aligned at x = 2750, 150 twips left of
    // the section at 2900. One sits just under the section's midpoint at y = 3200, the other just
    // over it.
    lbladatt = result("lbladatt", Unit("m"), tr("ADATTAMENTO"), {}, drwloop);
    drwloop->place(lbladatt, QRect(int(kMidX) - 2100, int(kBottom + kJointY) / 2 + 40, 1950, legend),
                   Qt::AlignRight | Qt::AlignVCenter);
    const Legends caption(this, drwloop, &frmlooprettangolare::label);
    caption("Label2", tr("LA POLARIZZAZIONE E'  ORIZZONTALE"),
            QRect(int(kLeft) + 60, int(kTop + kBottom) / 2 - legend / 2, int(kRight - kLeft) - 120, legend), Qt::AlignCenter);
    caption("Label3", tr("CAVO 75 OHM"), QRect(int(kMidX) - 2100, int(kBottom + kJointY) / 2 - legend - 40, 1950, legend),
            Qt::AlignRight | Qt::AlignVCenter);
    caption("Label4", tr("CAVO 50 OHM AL RxTx"), QRect(int(kMidX) + 200, int(kJointY) + 120, 2800, legend), left);

    lblimp = note("lblimp", tr(
        "L'IMPEDENZA REALE DIPENDE DALLE DIMENSIONI, DAI MATERIALI E DALL'ALTEZZA DAL SUOLO. IN FASE DI TARATURA SI "
        "INTERVIENE SUL RETTANGOLO, SOPRATTUTTO SUI LATI CORTI. E' UTILE UN BALUN 1:1 NEL PUNTO DI ALIMENTAZIONE."));
    cmdesci = button("cmdesci", tr("E S C I"));

    // The velocity factor beside the drawing, above the note that the results bring.
    setBody(column({row({Label1, txtfrequenza, nullptr}), lblper, row({drwloop, column({Frame1, lblimp, nullptr})})}),
            {nullptr, {cmdesci}});
    tabOrder({(*Option1)[0], txtfrequenza, cmdesci});

    // Editing the frequency hides the lengths and the impedance note together.
    results({lblper, lbll, lblh, lbladatt, lblimp}, {txtfrequenza}, OnEdit::Hide);
    hide({lblper, lbll, lblh, lblimp});
    onChange(txtfrequenza, [this] { recompute(); });
    exitButton(cmdesci);
}

void frmlooprettangolare::optionClick(int index)
{
    // Every result is hidden, lbladatt included, because the matching length was worked out with
    // the factor being replaced.
    hide({lblper, lbll, lblimp, lblh, lbladatt});
    if (write(txtfrequenza, {}))
        recompute();  // the emptied field shows what it shows when typed empty
    // Index 0 is the first option, 0.66; any other index gives 0.8.
    m_velocity = index == 0 ? 0.66 : 0.8;
    focusControl(txtfrequenza);
    // At opening this Click runs while the option is being given the focus,
    // which it takes back afterwards: hand it on once that is done.
    QTimer::singleShot(0, this, [this] {
        // The focus moves only if it still rests on the selected option, so focus placed elsewhere
        // in the meantime is left alone. The check against zero keeps an unselected group from
        // being indexed.
        if (Option1->selected() >= 0 && focusWidget() == (*Option1)[Option1->selected()])
            focusControl(txtfrequenza);
    });
}

void frmlooprettangolare::recompute()
{
    const double f = read(txtfrequenza);
    if (f <= 0)
        return;
    // One wavelength round: short sides an eighth, long sides three eighths.
    const double perimeter = 300 / f;
    const QString mt = tr(" mt.");
    put(lblper, perimeter, tr("IL PERIMETRO MISURA ") + formatFixed(perimeter, 2) + mt);
    // lbll, drawn beside the short right side, takes the eighth; lblh, above the long top side,
    // takes the three eighths. Two of each, 2/8 + 6/8, make up the whole perimeter.
    put(lbll, perimeter / 8, formatFixed(perimeter / 8, 2) + mt);
    put(lblh, 3 * perimeter / 8, formatFixed(3 * perimeter / 8, 2) + mt);
    // A quarter of the free-space wavelength, shortened by the cable's velocity factor.
    const double matchingLength = m_velocity * (300 / f) / 4;
    put(lbladatt, matchingLength, formatFixed(matchingLength, 2) + mt);
    show({lblper, lbll, lblh, lbladatt, lblimp});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmlooprettangolare)
