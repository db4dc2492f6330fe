/*
 * Provides the shared base for the line windows, plus the drawing and formula helpers they use.
 * LineGeometryWindow lays prompts and fields out in a grid and runs a calculation from a button,
 * turning a Rejected exception or an arithmetic fault into cleared results and an invalid-data
 * message. LineImpedanceWindow::build assembles the usual form of fields, drawing, one impedance
 * result and two buttons, then routes the calculate button to the subclass's calculate. The
 * overhead functions hold formulas for wires above earth, and linesection draws dimension marks on
 * section drawings.
 */
#include "windows/lines/linegeometry.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/narrowdimension.h"
#include "calc/numbers.h"
#include "calc/schematic.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace zf {

namespace {
// Thrown by reject(): the message to show, empty for the window's own.
struct Rejected {
    QString wording;
};
} // namespace

LineGeometryWindow::LineGeometryWindow(const QString &caption, QSize clientTwips, QString invalidWording)
    : CalculatorWindow(Kind::OnDemand, caption, clientTwips), m_invalidWording(std::move(invalidWording))
{
}

// Builds one label and one field per prompt, one grid row each, and appends each field to m_fields
// in prompt order.
QGridLayout *LineGeometryWindow::promptsAndFields(std::initializer_list<Prompt> prompts)
{
    QGridLayout *g = grid({});
    int row = 0;
    for (const Prompt &prompt : prompts) {
        QLabel *l = label(prompt.label, prompt.text);
        QLineEdit *f = field(prompt.field);
        input(f, l, prompt.unit, prompt.range);
        m_fields.push_back(f);
        g->addWidget(l, row, 0);
        g->addWidget(f, row, 1);
        ++row;
    }
    return g;
}

void LineGeometryWindow::calculateOn(QPushButton *button, std::vector<QLabel *> outcome, std::function<void()> calculate)
{
    // The result labels are captured by value, so the fault handler and the click handler clear
    // the same set. Each then shows the message, which points at the first input.
    auto refuseWith = [this, outcome](const QString &wording) {
        for (QLabel *l : outcome)
            l->clear();
        message(invalidDataMessage(wording), firstInput());
    };
    // A value beyond any number is refused as a rejected geometry is.
    onArithmeticFault([this, refuseWith] { refuseWith(m_invalidWording); });
    onClick(button, [this, calculate, refuseWith] {
        // A Rejected thrown anywhere within calculate ends it here. An empty wording falls back to
        // the window's own.
        try {
            calculate();
        } catch (const Rejected &r) {
            refuseWith(r.wording.isEmpty() ? m_invalidWording : r.wording);
        }
    });
}

// This throws, so the caller's remaining statements do not run. It is caught only by the handler
// calculateOn installs. Unlike refuse, which just shows the message, it also clears the result
// labels.
void LineGeometryWindow::reject(const QString &wording) { throw Rejected{wording}; }

void LineGeometryWindow::refuse(const QString &prompt) { message(invalidDataMessage(prompt), firstInput()); }

QString impedanceText(const QString &ohms)
{
    return QCoreApplication::translate("linegeometry", "L'IMPEDENZA E' DI  :  %1  OHM").arg(ohms);
}

void LineImpedanceWindow::build(std::initializer_list<Prompt> prompts, QSize drawingTwips,
                                std::function<void(QPainter &)> paint, QLabel *note, QLabel *bottom)
{
    QGridLayout *inputs = promptsAndFields(prompts);
    Drawing *Picture1 = drawing("Picture1", drawingTwips, std::move(paint));
    Picture1->setShows(QCoreApplication::translate("linegeometry", "Sezione della linea"));
    lblimpedenza = result("lblimpedenza", Unit("Ω"));
    reserve(lblimpedenza, {impedanceText(QStringLiteral("99.999.999,99"))});
    QPushButton *cmdcalcola = calculateCommand("cmdcalcola", QCoreApplication::translate("linegeometry", "CALCOLA"));
    QPushButton *cmdesci = button("cmdesci", QCoreApplication::translate("linegeometry", "E S C I"));

    setBody(row({column({inputs, lblimpedenza, note ? Cell(note) : Cell(nullptr), nullptr}), Picture1}),
            {bottom, {cmdcalcola, cmdesci}});

    // Every field clears the impedance.
    if (prompts.size() == 2)
        results({lblimpedenza}, {input(0), input(1)});
    else
        results({lblimpedenza}, {input(0), input(1), input(2)});
    calculateOn(cmdcalcola, {lblimpedenza}, [this] { calculate(); });
    exitButton(cmdesci);
}

void LineImpedanceWindow::showImpedance(double ohms, const QString &shown)
{
    put(lblimpedenza, ohms, impedanceText(shown));
}

namespace overhead {

// Worked: h = 5000 and d = 5 give 4h/d = 4000, log10 ≈ 3.602, and 24.2/3.602 ≈ 6.72.
double capacitanceToEarth(double h, double d) { return 1000 * 0.0242 / std::log10(4 * h / d); }

// Worked: a log ratio of 2 gives (18.42 + 1)/10 = 1.942.
double loopInductance(double logRatio) { return (9.21 * logRatio + 1) / 10; }

// The earth mirrors the wire 2h below it: half of a two-wire line 2h wide.
double inductanceOverEarth(double h, double d) { return loopInductance(std::log10(4 * h / d)) / 2; }

double pairCapacitanceAboveEarth(double D, double h, double d)
{
    // π ε0 in pF per metre; the wires' images 2h below raise it a little.
    constexpr double kPiEpsilon0 = 3.14159265358979 * 8.8541878128;
    // Worked: D = 300, h = 5000 and d = 3 give a spacing of 0.03, 2D/d = 200, a log argument of
    // about 199.9, and a result of about 5.25.
    const double spacing = D / (2 * h);
    return kPiEpsilon0 / std::log((2 * D / d) / std::sqrt(1 + spacing * spacing));
}

QString microhenryPerMetre()
{
    return QStringLiteral(" ") + QChar(0xB5) + QCoreApplication::translate("linegeometry", "H PER METRO");
}

} // namespace overhead

namespace linesection {

namespace {
const QColor kDimension(Qt::darkBlue);
}

void dimension(QPainter &p, QPointF a, QPointF b, const QString &text, QPointF nameAt)
{
    p.save();
    p.setPen(QPen(kDimension, 15));
    schematic::dimension(p, a, b);
    p.restore();
    name(p, nameAt, text);
}

void extension(QPainter &p, QPointF from, QPointF to)
{
    p.save();
    p.setPen(QPen(kDimension, 10, Qt::DotLine));
    p.drawLine(from, to);
    p.restore();
}

namespace {
// Two arrows pointing in at the two sides of a conductor, from outside.
void arrowsIn(QPainter &p, QPointF centre, double radius, double y)
{
    p.save();
    p.setPen(QPen(kDimension, 15));
    schematic::narrowDimension(p, QPointF(centre.x(), y), radius, 300);
    p.restore();
}
} // namespace

// Draws the arrows at the conductor's own height and puts the name 450 left of its left edge.
void diameterAcross(QPainter &p, QPointF centre, double radius, const QString &text)
{
    arrowsIn(p, centre, radius, centre.y());
    name(p, QPointF(centre.x() - radius - 450, centre.y()), text);
}

void diameter(QPainter &p, QPointF centre, double radius, const QString &text, double above)
{
    // The dimension line sits above the conductor's top by the given amount. The extension lines
    // run 60 past it, and the name sits 170 above it.
    const double y = centre.y() - radius - above;
    for (double side : {-radius, radius})
        extension(p, centre + QPointF(side, 0), QPointF(centre.x() + side, y - 60));
    // A small conductor leaves no room for the arrows between its sides: they point in from outside.
    arrowsIn(p, centre, radius, y);
    p.save();
    p.setPen(QPen(kDimension, 15));
    p.drawLine(QPointF(centre.x() - radius, y), QPointF(centre.x() + radius, y));
    p.restore();
    name(p, QPointF(centre.x(), y - 170), text);
}

void name(QPainter &p, QPointF at, const QString &text)
{
    p.save();
    QFont f = p.font();
    f.setPixelSize(200);  // the painter's units are twips
    f.setBold(true);
    p.setFont(f);
    p.setPen(kDimension);
    // The text is centred in a 1000 by 300 box around the given point.
    p.drawText(QRectF(at.x() - 500, at.y() - 150, 1000, 300), Qt::AlignCenter, text);
    p.restore();
}

} // namespace linesection

} // namespace zf
