#pragma once

#include "calc/calculatorwindow.h"

#include <QPointF>
#include <QString>

#include <functional>
#include <vector>

class QGridLayout;
class QPainter;

namespace zf {

// A prompt and the field it asks for, with the field's unit and useful range.
struct Prompt {
    Id label;
    QString text;
    Id field;
    Unit unit;
    Range range;
};

// The windows that give a line's constants from its cross-section: every
// message sends the focus to the first field, and a geometry that cannot exist
// leaves no result.
class LineGeometryWindow : public CalculatorWindow
{
protected:
    // An empty `invalidWording` is the standard invalid-data message.
    LineGeometryWindow(const QString &caption, QSize clientTwips, QString invalidWording = {});

    // The prompts with their fields, in tab order.
    QGridLayout *promptsAndFields(std::initializer_list<Prompt> prompts);
    using CalculatorWindow::input;
    QLineEdit *input(int index) const { return m_fields.at(std::size_t(index)); }
    QLineEdit *firstInput() const { return m_fields.front(); }

    // Runs `calculate` on a click of the button: a rejected geometry (or a value
    // no number can hold) empties `outcome` and shows the invalid-data message.
    void calculateOn(QPushButton *button, std::vector<QLabel *> outcome, std::function<void()> calculate);
    // Stops the calculation: the inputs give no line that can exist. The
    // message is `wording`, or the window's own invalid-data wording.
    [[noreturn]] static void reject(const QString &wording = {});
    // One of the window's own checks failed: its message, the results stay.
    void refuse(const QString &prompt);

private:
    std::vector<QLineEdit *> m_fields;
    QString m_invalidWording;
};

// The text of the impedance result of the single-result windows.
QString impedanceText(const QString &ohms);

// The seven windows whose only result is the line's impedance, with the
// cross-section beside the inputs.
class LineImpedanceWindow : public LineGeometryWindow
{
protected:
    using LineGeometryWindow::LineGeometryWindow;

    // `note` (may be null) under the result; `bottom` the hint, or the note
    // that takes its place, above the buttons.
    void build(std::initializer_list<Prompt> prompts, QSize drawingTwips, std::function<void(QPainter &)> paint,
               QLabel *note, QLabel *bottom);
    virtual void calculate() = 0;
    // `ohms` as computed, `shown` as the window writes it.
    void showImpedance(double ohms, const QString &shown);

    QLabel *lblimpedenza = nullptr;
};

// Overhead lines, per metre, sizes in millimetres.
namespace overhead {
// The capacitance in pF of a wire `d` thick, `h` above the earth (4h > d).
double capacitanceToEarth(double h, double d);
// The inductance in µH of a two-wire loop whose log10(2D / d) is `logRatio`.
double loopInductance(double logRatio);
// The inductance in µH of a wire `d` thick, `h` above the earth, the earth
// the return (4h > d).
double inductanceOverEarth(double h, double d);
// The capacitance in pF between two wires `d` thick, `D` apart, `h` above
// the earth; not positive where no such line exists.
double pairCapacitanceAboveEarth(double D, double h, double d);
// The micro sign and the unit of the inductance.
QString microhenryPerMetre();
} // namespace overhead

// Drawing helpers shared by the cross-sections, in twips.
namespace linesection {

// A dimension from a to b in the drawing's blue, `name` centred at `nameAt`.
void dimension(QPainter &p, QPointF a, QPointF b, const QString &name, QPointF nameAt);
// A dotted extension line from the object to its dimension.
void extension(QPainter &p, QPointF from, QPointF to);
// The diameter of a round conductor marked `above` twips over its top.
void diameter(QPainter &p, QPointF centre, double radius, const QString &name, double above = 250);
// The diameter of a round conductor marked across its middle, the arrows
// pointing in from outside, the name on the left.
void diameterAcross(QPainter &p, QPointF centre, double radius, const QString &name);
// A name written centred at `at`.
void name(QPainter &p, QPointF at, const QString &text);

} // namespace linesection

} // namespace zf
