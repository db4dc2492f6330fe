#include "windows/antennas/frmantcollineare.h"
#include "windows/antennas/antennadimension.h"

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

#include <cmath>

namespace zf {

namespace {

// Per option: the cable's impedance as shown and its velocity factor.
struct Cable {
    const char *caption, *impedance;
    double velocity;
};
const Cable kCables[2] = {
    {QT_TRANSLATE_NOOP("frmantcollineare", "IMPEDENZA 50 OHM"), QT_TRANSLATE_NOOP("frmantcollineare", " 50 OHM"), 0.66},
    {QT_TRANSLATE_NOOP("frmantcollineare", "IMPEDENZA 75 OHM"), QT_TRANSLATE_NOOP("frmantcollineare", " 75 OHM"), 0.8},
};

// The collinear, in twips, from the top: a quarter wave in air (a), the
// cable sections b, c and d joined crosswise, the feed point with its balun
// and down lead, and the lower quarter wave in air (e).
const QSize kCollinear(5300, 7200);
constexpr double kAxis = 2700, kDimension = 2300;
// Where each section starts and ends.
constexpr double kA[2] = {400, 1500}, kB[2] = {1500, 2300}, kC[2] = {2600, 4100}, kD[2] = {4400, 5100},
                 kE[2] = {5300, 6400};
const QRectF kBalun(3300, 4925, 600, 550);
constexpr double kDownLead = 3600, kDownLeadEnd = 7000;

void paintCollinear(QPainter &p)
{
    namespace s = schematic;
    s::antennaConductor(p, {kAxis, kA[0]}, {kAxis, kA[1]});
    s::dot(p, {kAxis, kA[1]});
    s::coax(p, {kAxis, kB[0]}, {kAxis, kB[1]});
    s::coaxCrossover(p, {kAxis, kB[1]}, {kAxis, kC[0]});
    s::coax(p, {kAxis, kC[0]}, {kAxis, kC[1]});
    s::coaxCrossover(p, {kAxis, kC[1]}, {kAxis, kD[0]});
    s::coax(p, {kAxis, kD[0]}, {kAxis, kD[1]});
    s::antennaConductor(p, {kAxis, kE[0]}, {kAxis, kE[1]});
    // The feed point: the cable above and the lower quarter wave, each to the balun.
    s::wire(p, {{kAxis, kD[1]}, {kBalun.left(), kD[1]}});
    s::wire(p, {{kAxis, kE[0]}, {kBalun.left(), kE[0]}});
    s::dot(p, {kAxis, kD[1]});
    s::dot(p, {kAxis, kE[0]});
    s::balunBox(p, kBalun);
    s::coax(p, {kDownLead, kBalun.bottom()}, {kDownLead, kDownLeadEnd});
    for (const double *section : {kA, kB, kC, kD, kE})
        antennadimension::height(p, kDimension, section[0], section[1], kAxis - 100, kAxis - 100);
}

QRect legendBeside(const double section[2])
{
    return QRectF(100, (section[0] + section[1]) / 2 - 150, kDimension - 220, 300).toRect();
}

} // namespace

frmantcollineare::frmantcollineare()
    : CalculatorWindow(Kind::Live, tr("ANTENNA VERTICALE COLLINEARE IN CAVO COASSIALE"), {8000, 7800})
{
    // The 50 Ohm cable comes first in the tab order, so the window opens with it.
    Frame1 = frame("Frame1", tr("  IMPEDENZA CAVO "));
    Option1 = &options("Option1", {tr(kCables[0].caption), tr(kCables[1].caption)},
                       Frame1, [this](int i) { optionClick(i); });
    QLabel *lblfrequenza = label("lblfrequenza", tr("FREQUENZA IN MHz :"));
    txtfrequenza = field("txtfrequenza", {}, Tip(tr("SEPARARE I DECIMALI CON IL PUNTO")));
    input(txtfrequenza, lblfrequenza, Unit("MHz"), {0, HUGE_VAL});

    Drawing *drwantenna = drawing("drwantenna", kCollinear, paintCollinear);
    drwantenna->setShows(tr("Antenna verticale collineare in cavo coassiale"));
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter, right = Qt::AlignRight | Qt::AlignVCenter;
    const Legends value(this, drwantenna, &frmantcollineare::result);
    const Legends caption(this, drwantenna, &frmantcollineare::label);
    lbla = value("lbla", {}, legendBeside(kA), right);
    lblb = value("lblb", {}, legendBeside(kB), right);
    lblc = value("lblc", {}, legendBeside(kC), right);
    lbld = value("lbld", {}, legendBeside(kD), right);
    lble = value("lble", {}, legendBeside(kE), right);
    for (QLabel *length : {lbla, lblb, lblc, lbld, lble})
        quantity(length, Unit("cm"));
    caption("Label2", tr("BALUN"), QRectF(kBalun.right() + 120, kBalun.center().y() - 150, 1200, 300), left);
    caption("Label3", tr("DISCESA"), QRect(int(kDownLead) + 180, 5950, 1500, 300), left);
    // The cable's impedance, named by the option chosen.
    lbldiscesa = result("lbldiscesa", Unit::text(), {}, {}, drwantenna);
    drwantenna->place(lbldiscesa, QRect(int(kDownLead) + 180, 6250, 1500, 300), left);

    lblhelp = note("lblhelp", tr("I TERMINALI DELLE CONNESSIONI DEVONO ESSERE TENUTI  ESTREMAMENTE CORTI"));
    cmdesci = button("cmdesci", tr("E S C I"));

    Frame1->setLayout(column({(*Option1)[0], (*Option1)[1]}));
    // Little text for a tall antenna: the inputs above, the note on the
    // connections beside them when the lengths show, the drawing underneath.
    setBody(column({row({column({row({lblfrequenza, txtfrequenza, nullptr}), Frame1}), lblhelp}),
                    row({nullptr, drwantenna, nullptr}), nullptr}),
            {nullptr, {cmdesci}});
    hide({lbla, lblb, lblc, lbld, lble, lblhelp});

    // Every keystroke hides the lengths first: a frequency that cannot be used shows none.
    // The note on the connections goes with the lengths.
    results({lbla, lblb, lblc, lbld, lble, lblhelp}, {txtfrequenza}, OnEdit::Hide);
    onChange(txtfrequenza, [this] { recompute(); });
    exitButton(cmdesci);
}

void frmantcollineare::optionClick(int index)
{
    if (write(txtfrequenza, {}))
        recompute();  // the emptied field shows what it shows when typed empty
    hide({lbla, lblb, lblc, lbld, lble});
    m_velocity = toSingle(kCables[index].velocity);
    lbldiscesa->setText(tr(kCables[index].impedance));
}

void frmantcollineare::recompute()
{
    const double f = read(txtfrequenza);
    if (f <= 0) {
        hide({lbla, lblb, lblc, lbld, lble});
        return;
    }
    const double V = m_velocity;
    const QString cm = tr(" cm.");
    const std::pair<QLabel *, double> lengths[] = {
        {lbla, 7500 / f}, {lblb, 7500 / f * V}, {lblc, 15000 / f * V}, {lbld, 7500 / f * V}, {lble, 7500 / f}};
    for (const auto &[legend, length] : lengths) {
        const QString text = formatFixed(length, 1) + cm;
        // Far below any use a length no longer fits its place: hidden, not cut.
        if (antennadimension::fits(legend, text)) {
            put(legend, length, text);
            show({legend});
        }
    }
    show({lblhelp});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmantcollineare)
