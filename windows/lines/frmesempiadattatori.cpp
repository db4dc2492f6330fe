#include "windows/lines/frmesempiadattatori.h"

#include "calc/checked.h"
#include "calc/drawing.h"
#include "calc/grouping.h"
#include "calc/layout.h"
#include "calc/legends.h"
#include "calc/numbers.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"
#include "windows/lines/cabledelay.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace zf {

namespace {

// How the two quarter-wave sections are joined.
enum class Arrangement {
    ParallelUnbalanced,  // side by side, to an unbalanced antenna
    Series,              // as one balanced line of twice the impedance
    ParallelBalanced,    // side by side, to a balanced antenna
};

// One arrangement, in twips: the two sections side by side, their joints at
// both ends, the antenna's terminals on top and the downlead below.
constexpr QSize kPicture(3500, 4300);
constexpr double kLeftX = 800, kRightX = 1400, kMiddleX = (kLeftX + kRightX) / 2;
constexpr double kCable = 160, kBraid = kCable / 2, kBare = 120;
constexpr double kSectionTop = 950, kSectionBottom = 2650;
constexpr double kTerminalY = 600, kFeedTop = 3050, kFeedBottom = 3700;
constexpr double kDimensionX = 1900;
const QColor kSectionJacket(170, 60, 50), kFeedJacket(60, 60, 60);

void paintArrangement(QPainter &p, Arrangement how)
{
    namespace s = schematic;
    const double topTip = kSectionTop - kBare, bottomTip = kSectionBottom + kBare;
    const double feedTip = kFeedTop - kBare, braidJoin = kFeedTop - 60;
    p.save();
    p.setBrush(kSectionJacket);
    schematic::coaxCable(p, {kLeftX, kSectionTop}, {kLeftX, kSectionBottom}, kCable, kBare);
    schematic::coaxCable(p, {kRightX, kSectionTop}, {kRightX, kSectionBottom}, kCable, kBare);
    p.setBrush(kFeedJacket);
    schematic::coaxCable(p, {kMiddleX, kFeedTop}, {kMiddleX, kFeedBottom}, kCable, kBare);
    p.restore();
    s::terminal(p, {kMiddleX, kFeedBottom + kBare});

    // The braids of the two sections are bonded at both ends in every arrangement.
    s::wire(p, {{kLeftX + kBraid, kSectionTop}, {kRightX - kBraid, kSectionTop}});
    s::wire(p, {{kLeftX + kBraid, kSectionBottom}, {kRightX - kBraid, kSectionBottom}});

    // The antenna's side.
    if (how == Arrangement::Series) {
        // The two inner conductors are the balanced pair.
        s::wire(p, {{kLeftX, topTip}, {kLeftX, kTerminalY}});
        s::wire(p, {{kRightX, topTip}, {kRightX, kTerminalY}});
        s::terminal(p, {kRightX, kTerminalY});
    } else {
        s::wire(p, {{kRightX, topTip}, {kLeftX, topTip}, {kLeftX, kTerminalY}});
        if (how == Arrangement::ParallelUnbalanced) {
            s::wire(p, {{kLeftX - kBraid, kSectionTop}, {kLeftX - 400, kSectionTop}});
            s::ground(p, {kLeftX - 400, kSectionTop});
        } else {
            const double x = kRightX + 400;
            s::wire(p, {{kRightX + kBraid, kSectionTop}, {x, kSectionTop}, {x, kTerminalY}});
            s::terminal(p, {x, kTerminalY});
        }
    }
    s::terminal(p, {kLeftX, kTerminalY});

    // The downlead's side.
    if (how == Arrangement::Series) {
        // One inner conductor to the downlead's, the other to its braid.
        s::wire(p, {{kLeftX, bottomTip}, {kMiddleX, bottomTip}, {kMiddleX, feedTip}});
        s::wire(p, {{kRightX, bottomTip}, {kRightX, braidJoin}, {kMiddleX + kBraid, braidJoin},
                    {kMiddleX + kBraid, kFeedTop}});
    } else {
        s::wire(p, {{kLeftX, bottomTip}, {kRightX, bottomTip}});
        s::wire(p, {{kMiddleX, bottomTip}, {kMiddleX, feedTip}});
        s::dot(p, {kMiddleX, bottomTip});
        s::wire(p, {{kLeftX - kBraid, kSectionBottom}, {kLeftX - kBraid, braidJoin}, {kMiddleX - kBraid, braidJoin},
                    {kMiddleX - kBraid, kFeedTop}});
        s::wire(p, {{kRightX + kBraid, kSectionBottom}, {kRightX + kBraid, braidJoin}, {kMiddleX + kBraid, braidJoin},
                    {kMiddleX + kBraid, kFeedTop}});
    }

    p.save();
    p.setPen(QPen(Qt::darkBlue, 15));
    s::dimension(p, {kDimensionX, kSectionTop}, {kDimensionX, kSectionBottom});
    p.setPen(QPen(Qt::darkBlue, 10, Qt::DotLine));
    const double from = kRightX + (how == Arrangement::ParallelBalanced ? 460 : kBraid + 60);
    p.drawLine(QPointF(from, kSectionTop), QPointF(kDimensionX + 80, kSectionTop));
    p.drawLine(QPointF(kRightX + kBraid + 60, kSectionBottom), QPointF(kDimensionX + 80, kSectionBottom));
    p.restore();
}

} // namespace

frmesempiadattatori::frmesempiadattatori()
    : CalculatorWindow(Kind::Live,
                       tr("ADATTATORI D'IMPEDENZA IN CAVO COASSIALE DI LUNGHEZZA PARI A 1/4 LAMBDA"),
                       {11000, 7400})
{
    Frame1 = frame("Frame1", tr(" TIPO DI SPEZZONE"));
    Option1 = &options("Option1", {inRegionalFormat(tr("52 OHM fatt.vel. 0.66"), QLatin1Char('.')),
                                         inRegionalFormat(tr("75 OHM fatt.vel. 0.8"), QLatin1Char('.'))},
                       Frame1, [this](int i) { optionClick(i); });
    QLabel *lblfrequenza = label("lblfrequenza", tr("FREQUENZA in MHz"));
    txtfrequenza = field("txtfrequenza");
    input(txtfrequenza, lblfrequenza, Unit("MHz"), {0, HUGE_VAL});

    Frame2 = frame("Frame2");
    lblzant1 = result("lblzant1", Unit("Ω"), {}, {}, Frame2);
    lblzant2 = result("lblzant2", Unit("Ω"), {}, {}, Frame2);
    lblzant3 = result("lblzant3", Unit("Ω"), {}, {}, Frame2);

    // Each picture with its legends: the antenna's side, the section's length,
    // the downlead's side and the downlead itself.
    const Arrangement arrangements[3] = {Arrangement::ParallelUnbalanced, Arrangement::Series,
                                         Arrangement::ParallelBalanced};
    const QString antennaSide[3] = {tr("SBILANCIATO"), tr("BILANCIATO"),
                                    tr("BILANCIATO")};
    const QString shown[3] = {tr("Due tratti in parallelo, antenna sbilanciata"), tr("Due tratti in serie, antenna bilanciata"),
                              tr("Due tratti in parallelo, antenna bilanciata")};
    Drawing *pictures[3];
    QLabel *lengths[3];
    for (int i = 0; i < 3; ++i) {
        const Arrangement how = arrangements[i];
        Drawing *d = drawing(Id(QStringLiteral("drwesempio%1").arg(i + 1)), kPicture,
                             [how](QPainter &p) { paintArrangement(p, how); });
        d->setShows(shown[i]);
        const Legends legend(this, d, &frmesempiadattatori::label), value(this, d, &frmesempiadattatori::result);
        const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
        legend(Id(QStringLiteral("lbllatoantenna%1").arg(i + 1)), antennaSide[i], {0, 150, 2300, 300}, Qt::AlignCenter);
        lengths[i] = value(Id(QStringLiteral("lbllunghezza%1").arg(i + 1)), tr("1/4 LAMBDA"),
                           QRect(int(kDimensionX) + 100, int(kSectionTop + kSectionBottom) / 2 - 150, 1500, 300), left);
        quantity(lengths[i], Unit("m"));
        legend(Id(QStringLiteral("lbllatodiscesa%1").arg(i + 1)), tr("SBILANCIATO"),
               {kMiddleX + 250, 3200, 2150, 300}, left);
        legend(Id(QStringLiteral("lbldiscesa%1").arg(i + 1)), tr("CAVO DISCESA 52 OHM"),
               {kMiddleX + 250, 3520, 2150, 300}, left);
        pictures[i] = d;
    }
    lbllunghezza1 = lengths[0];
    lbllunghezza2 = lengths[1];
    lbllunghezza3 = lengths[2];

    QLabel *Label7 = hint("Label7", tr("USARE IL PUNTO PER SEPARARE I DECIMALI"));
    cmdchiamacavi = button("cmdchiamacavi", tr("CAVI COASSIALI"));
    cdmesci = button("cdmesci", tr("C H I U D I"));

    Frame1->setLayout(column({(*Option1)[0], (*Option1)[1]}));
    // The impedances stand over the middle of their pictures.
    auto *impedances = grid({{lblzant1, lblzant2, lblzant3}});
    for (int c = 0; c < 3; ++c) {
        impedances->setColumnStretch(c, 1);
        impedances->itemAtPosition(0, c)->setAlignment(Qt::AlignCenter);
    }
    Frame2->setLayout(impedances);
    for (QLabel *l : {lblzant1, lblzant2, lblzant3})
        l->setAlignment(Qt::AlignCenter);
    setBody(column({row({Frame1, lblfrequenza, txtfrequenza, nullptr}), Frame2,
                    row({pictures[0], pictures[1], pictures[2]})}),
            {Label7, {cmdchiamacavi, cdmesci}});
    hide({Frame2});

    results({Frame2}, {txtfrequenza}, OnEdit::Hide);
    // The sections go back to their names, the drawing as it opens.
    results({lbllunghezza1, lbllunghezza2, lbllunghezza3}, {txtfrequenza}, OnEdit::Restore);
    onChange(txtfrequenza, [this] { recompute(); });
    onClick(cmdchiamacavi, [this] { openCompanion(QStringLiteral("frmcaviRG"), OpenMode::Modeless); });
    exitButton(cdmesci);
}

void frmesempiadattatori::optionClick(int index)
{
    if (write(txtfrequenza, {}))
        recompute();  // the emptied field shows what it shows when typed empty
    hide({Frame2});
    m_vf = index == 0 ? 0.66 : 0.8;
    m_zsec = Single(index == 0 ? 52 : 75);
}

void frmesempiadattatori::recompute()
{
    const double f = read(txtfrequenza);
    if (f <= 0)
        return;
    const double exactLength = m_vf * 75 / f;
    const double length = roundedFixed(exactLength, decimalsForDigits(exactLength, 2));
    // The feed is 52 Ohm; two sections side by side halve the cable's
    // impedance, two in series double it. The third arrangement shows the
    // first one's value.
    const double zsec = m_zsec;
    const int z1 = int(std::floor((zsec / 2) * (zsec / 2) / 52));
    const int z2 = int(std::floor((2 * zsec) * (2 * zsec) / 52));
    const int z3 = int(std::floor((zsec / 2) * (zsec / 2) / 52));
    m_frequency = f;
    put(lbllunghezza1, exactLength, formatGeneral(length) + tr(" mt."));
    put(lbllunghezza2, exactLength, lbllunghezza1->text());
    put(lbllunghezza3, exactLength, lbllunghezza1->text());
    show({lbllunghezza1, lbllunghezza2, lbllunghezza3, Frame2});
    put(lblzant1, z1, formatGeneral(z1) + tr(" OHM"));
    put(lblzant2, z2, formatGeneral(z2) + tr(" OHM"));
    put(lblzant3, z3, formatGeneral(z3) + tr(" OHM"));
}

std::vector<NamedCircuit> frmesempiadattatori::namedCircuits() const
{
    const std::optional<double> length = quantities().valueShown(lbllunghezza1);
    if (!length || !Frame2->isVisibleTo(this) || !(m_frequency > 0) || !(m_vf > 0))
        return {};
    const auto section = [&](const char *name, int from, int to) {
        CircuitPart line;
        line.kind = CircuitPart::Kind::Line;
        line.name = QString::fromLatin1(name);
        line.from = from;
        line.to = to;
        line.value = m_zsec;
        line.delay = cableDelay(*length, m_vf);
        return line;
    };
    // The 52 Ohm downlead drives each arrangement from 1; the antenna it
    // matches is the load at 2.
    const auto arrangement = [&](const QLabel *antenna, std::vector<CircuitPart> sections) -> std::optional<Circuit> {
        const std::optional<double> ohm = quantities().valueShown(antenna);
        if (!ohm || !(*ohm > 0))
            return std::nullopt;
        Circuit c;
        c.parts = std::move(sections);
        c.sourceImpedance = 52;
        c.loadImpedance = *ohm;
        c.designFrequency = m_frequency * 1e6;
        return c;
    };
    // Side by side, the two sections are two lines from 1 to 2 (the third
    // arrangement's balanced antenna changes nothing in the circuit). In
    // series, each inner conductor is a line against the bonded braids, the
    // ground here: the downlead drives 1 against 3, the antenna hangs
    // between 2 and 4.
    std::optional<Circuit> parallel = arrangement(lblzant1, {section("T1a", 1, 2), section("T1b", 1, 2)});
    std::optional<Circuit> series = arrangement(lblzant2, {section("T2a", 1, 2), section("T2b", 3, 4)});
    std::optional<Circuit> balancedParallel = arrangement(lblzant3, {section("T3a", 1, 2), section("T3b", 1, 2)});
    if (!parallel || !series || !balancedParallel)
        return {};
    series->inputReturn = 3;
    series->outputReturn = 4;
    return {{QStringLiteral("A1"), *parallel}, {QStringLiteral("A2"), *series}, {QStringLiteral("A3"), *balancedParallel}};
}

std::optional<Circuit> frmesempiadattatori::circuit() const
{
    return firstCircuit();
}

} // namespace zf

ZF_REGISTER_WINDOW(frmesempiadattatori)
