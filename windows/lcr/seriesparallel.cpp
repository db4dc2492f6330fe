/*
 * Draws two-part networks in series and in parallel, and builds the window that computes a pair's
 * impedance both ways. The network helpers split a line equally among the parts, add terminals at
 * mid-height and give the centres and letter boxes for the labels. declareControls creates the
 * fields, results and buttons. declareQuantities then gives them units and ranges through the
 * fields it stored, and pairInSeriesAndParallel turns the given values into a series circuit and a
 * parallel one.
 */
#include "windows/lcr/seriesparallel.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/schematic.h"
#include "windows/lcr/resonantcircuit.h"

#include <QCoreApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace zf {

namespace network {

namespace {

namespace sc = schematic;

// Twips from the edge to a terminal, to the ends of a series row, to the
// junctions of a parallel connection; and from the axis to a branch.
const double kTerminal = 150, kSeriesEnd = 400, kJunction = 650, kBranch = 350;
// From a part's axis to the middle of its letter: clear of the tallest body.
const int kLetterGap = 330, kLetterHeight = 300;

// The parts one after the other from a to b, each in an equal share.
void row(QPainter &p, QPointF a, QPointF b, const std::vector<NetworkPart> &parts)
{
    // Example: from x 400 to 2500 with two parts the step is 1050, so the parts run 400–1450 and
    // 1450–2500.
    const QPointF step = (b - a) / double(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i)
        paintPart(p, parts[i], a + step * double(i), a + step * double(i + 1));
}

QPointF rowCentre(QPointF a, QPointF b, int index, int count)
{
    // Gives the centre of the index-th equal share: on 400–2500, index 0 of 2 lies at 925 and
    // index 1 at 1975.
    return a + (b - a) * ((index + 0.5) / count);
}

// The terminals and the wires from them to the network, whose ends are at x.
void terminals(QPainter &p, QSizeF size, double left, double right)
{
    // Both terminals sit at mid-height, 150 twips in from each edge, wired to the network's ends
    // at left and right.
    const double y = size.height() / 2;
    sc::wire(p, {QPointF(kTerminal, y), QPointF(left, y)});
    sc::wire(p, {QPointF(right, y), QPointF(size.width() - kTerminal, y)});
    sc::terminal(p, QPointF(kTerminal, y));
    sc::terminal(p, QPointF(size.width() - kTerminal, y));
}

} // namespace

void paintSeries(QPainter &p, QSizeF size, const std::vector<NetworkPart> &parts)
{
    const double y = size.height() / 2;
    // On the 2900 by 1800 pair drawing, the row runs from x 400 to 2500 at y 900.
    row(p, QPointF(kSeriesEnd, y), QPointF(size.width() - kSeriesEnd, y), parts);
    terminals(p, size, kSeriesEnd, size.width() - kSeriesEnd);
}

void paintParallel(QPainter &p, QSizeF size, const std::vector<NetworkPart> &top,
                   const std::vector<NetworkPart> &bottom)
{
    // Example: on 2900 by 1800 the junctions are at x 650 and 2250, and the branches at y 550 and
    // 1250.
    const double y = size.height() / 2, left = kJunction, right = size.width() - kJunction;
    row(p, QPointF(left, y - kBranch), QPointF(right, y - kBranch), top);
    row(p, QPointF(left, y + kBranch), QPointF(right, y + kBranch), bottom);
    // Each junction joins the two branches with an upright wire, and its dot sits on the middle
    // line where the terminal wire arrives.
    for (double x : {left, right}) {
        sc::wire(p, {QPointF(x, y - kBranch), QPointF(x, y + kBranch)});
        sc::dot(p, QPointF(x, y));
    }
    terminals(p, size, left, right);
}

QPointF seriesCentre(QSizeF size, int index, int count)
{
    const double y = size.height() / 2;
    return rowCentre(QPointF(kSeriesEnd, y), QPointF(size.width() - kSeriesEnd, y), index, count);
}

QPointF topCentre(QSizeF size, int index, int count)
{
    const double y = size.height() / 2 - kBranch;
    // With one part, the centre is the middle of the branch: x 1450 on the pair drawing.
    return rowCentre(QPointF(kJunction, y), QPointF(size.width() - kJunction, y), index, count);
}

QPointF bottomCentre(QSizeF size, int index, int count)
{
    const double y = size.height() / 2 + kBranch;
    return rowCentre(QPointF(kJunction, y), QPointF(size.width() - kJunction, y), index, count);
}

QRect above(QPointF centre, int width)
{
    // The box's middle is 330 twips above the axis, clear of the part's body. For the series
    // centre (925, 900) the box spans y 420 to 720, centred on x 925.
    return QRect(int(centre.x()) - width / 2, int(centre.y()) - kLetterGap - kLetterHeight / 2, width, kLetterHeight);
}

QRect below(QPointF centre, int width)
{
    // Mirrors above: the box's middle is 330 twips below the axis.
    return QRect(int(centre.x()) - width / 2, int(centre.y()) + kLetterGap - kLetterHeight / 2, width, kLetterHeight);
}

} // namespace network

namespace {

// Each drawing of a pair, in twips.
const QSizeF kPairDrawing(2900, 1800);

} // namespace

QLayout *SeriesParallelWindow::configurations(const PartPair &pair)
{
    // The series lambda keeps its own copy of the two parts and the parallel one a copy of the
    // pair, so painting does not depend on this call's locals.
    const std::vector<NetworkPart> inSeries{pair.first, pair.second};
    // The drawings are sized with the whole-twip form of kPairDrawing, while their painting uses
    // kPairDrawing itself.
    const QSize size = kPairDrawing.toSize();
    QLabel *seriesCaption = label("lblserie", QCoreApplication::translate("seriesparallel", "CONFIGURAZIONE SERIE"));
    Drawing *series = drawing("drwserie", size, [inSeries](QPainter &p) {
        network::paintSeries(p, kPairDrawing, inSeries);
    });
    QLabel *parallelCaption = label("lblparallelo",
        QCoreApplication::translate("seriesparallel", "CONFIGURAZIONE PARALLELO"));
    Drawing *parallel = drawing("drwparallelo", size, [pair](QPainter &p) {
        network::paintParallel(p, kPairDrawing, {pair.first}, {pair.second});
    });
    series->setShows(QCoreApplication::translate("seriesparallel", "Configurazione serie"));
    parallel->setShows(QCoreApplication::translate("seriesparallel", "Configurazione parallelo"));
    // The letters, named after the drawing and the letter they show.
    const QString letters[2] = {pair.firstLetter, pair.secondLetter};
    for (int i = 0; i < 2; ++i) {
        // Gives names such as lblserieR when the first letter is R, so the series and parallel
        // letters are named apart.
        QLabel *l = label(Id(QStringLiteral("lblserie") + letters[i]), letters[i], {}, series);
        series->place(l, network::above(network::seriesCentre(kPairDrawing, i, 2)));
    }
    QLabel *top = label(Id(QStringLiteral("lblparallelo") + letters[0]), letters[0], {}, parallel);
    // The top letter goes above the top branch and the bottom letter below the bottom branch,
    // outside the space between the branches.
    parallel->place(top, network::above(network::topCentre(kPairDrawing, 0, 1)));
    QLabel *bottom = label(Id(QStringLiteral("lblparallelo") + letters[1]), letters[1], {}, parallel);
    parallel->place(bottom, network::below(network::bottomCentre(kPairDrawing, 0, 1)));
    QGridLayout *both = grid({{seriesCaption, parallelCaption}, {series, parallel}});
    // Centres each caption over its drawing in the grid's column.
    for (QLabel *caption : {seriesCaption, parallelCaption})
        both->setAlignment(caption, Qt::AlignHCenter);
    return both;
}

ImpedancePairWindow::ImpedancePairWindow(const QString &caption, QSize clientTwips)
    : SeriesParallelWindow(Kind::OnDemand, caption, clientTwips)
{
}

void ImpedancePairWindow::declareControls(const PartPair &pair, const PartField &first, const PartField &second,
                                          std::initializer_list<ExtraResult> extra,
                                          std::optional<QPoint> coilDesignerAt)
{
    QLayout *drawings = configurations(pair);
    QLabel *Label1 = label("Label1", first.prompt);
    first.field = field(first.name);
    QLabel *Label2 = label("Label2", second.prompt);
    second.field = field(second.name);
    QLabel *Label3 = label("Label3", QCoreApplication::translate("seriesparallel", "FREQUENZA  in MHz "));
    txtf = field("txtf");
    // Kept for declareQuantities and pairInSeriesAndParallel, so declareQuantities must be called
    // after this method.
    m_firstField = first.field;
    m_secondField = second.field;
    m_prompts[0] = Label1;
    m_prompts[1] = Label2;
    m_prompts[2] = Label3;
    lblimpserie = result("lblimpserie");
    lblimpparallelo = result("lblimpparallelo");
    lblfases = result("lblfases");
    lblfasep = result("lblfasep");
    std::vector<QLabel *> shown{lblimpserie, lblimpparallelo, lblfases, lblfasep};
    // The extra results follow the four standard ones, and each caller's ExtraResult gets its
    // label written back.
    for (const ExtraResult &r : extra)
        shown.push_back(r.label = result(r.name));
    QPushButton *cmdcalcola = calculateCommand("cmdcalcola", QCoreApplication::translate("seriesparallel", "CALCOLA"));
    std::vector<QPushButton *> buttons{cmdcalcola};
    // The coil-design button appears only when a position is given, and it comes before the exit
    // button.
    if (coilDesignerAt) {
        QPushButton *cmdchiamabobine = button("cmdchiamabobine",
            QCoreApplication::translate("seriesparallel", "Costruzione bobine"));
        coilDesignerButton(cmdchiamabobine, *coilDesignerAt);
        buttons.push_back(cmdchiamabobine);
    }
    QPushButton *cmdchiudi = button("cmdchiudi", QCoreApplication::translate("seriesparallel", "C H I U D I"));
    buttons.push_back(cmdchiudi);

    QBoxLayout *resultColumn = column({});
    for (QLabel *l : shown)
        resultColumn->addWidget(l);
    setBody(column({drawings, row({grid({{Label1, first.field}, {Label2, second.field}, {Label3, txtf}}), nullptr}),
                    resultColumn}),
            {nullptr, buttons});

    // Each result, the extra ones included, is tied to all three inputs.
    for (QLabel *l : shown)
        results({l}, {first.field, second.field, txtf});
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdchiudi);
}

void ImpedancePairWindow::declareQuantities(Unit firstUnit, Range firstRange, Unit secondUnit, Range secondRange)
{
    // The two parts take the ranges their window gives, while the frequency may be any value from
    // 0 upwards.
    input(m_firstField, m_prompts[0], std::move(firstUnit), firstRange);
    input(m_secondField, m_prompts[1], std::move(secondUnit), secondRange);
    input(txtf, m_prompts[2], Unit("MHz"), {0, HUGE_VAL});
    quantity(lblimpserie, Unit("Ω"));
    quantity(lblimpparallelo, Unit("Ω"));
    quantity(lblfases, Unit("°"));
    quantity(lblfasep, Unit("°"));
}

std::vector<NamedCircuit> ImpedancePairWindow::pairInSeriesAndParallel(CircuitPart::Kind first,
                                                                       CircuitPart::Kind second) const
{
    // Any kind other than a resistor or an inductor is named C.
    const auto letter = [](CircuitPart::Kind kind) {
        return kind == CircuitPart::Kind::Resistor   ? QStringLiteral("R")
               : kind == CircuitPart::Kind::Inductor ? QStringLiteral("L")
                                                     : QStringLiteral("C");
    };
    // In series from the input 1 through 3 to the output 2; in parallel both from 1 to 2.
    const std::optional<CircuitPart> a = partGiven(this, first, letter(first), m_firstField, lblimpserie, 1, 3);
    // Both parts depend on the series impedance shown, so neither circuit is given until the
    // series result is on screen.
    const std::optional<CircuitPart> b = partGiven(this, second, letter(second), m_secondField, lblimpserie, 3, 2);
    const std::optional<double> f = valueGiven(this, txtf);
    if (!a || !b || !f)
        return {};
    // In parallel, each part goes straight from node 1 to node 2, and node 3 is not used.
    CircuitPart parallelA = *a, parallelB = *b;
    parallelA.to = 2;
    parallelB.from = 1;
    // A resonance of 0 fails around's positive check, so only the design frequency is set and each
    // circuit's band stays as Circuit has it.
    return {{QStringLiteral("SERIE"), resonant::inSeries({*a, *b}, *f, 0)},
            {QStringLiteral("PARALLELO"), resonant::inSeries({parallelA, parallelB}, *f, 0)}};
}

} // namespace zf
