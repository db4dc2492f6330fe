#pragma once

// A calculator's own calculation, run without its window on screen: the
// window is built as it opens but never shown, its inputs are given values
// as a user gives them (the options first, then the lists, then the fields),
// its calculate command is pressed where it has one, and every result that
// would be on screen is read back with its value, unit and text, or the
// window's message where it refuses. No dialog opens, nothing is painted and
// no event loop runs. One evaluator keeps its window, so that evaluating it
// again (another value of one input) costs only the calculation.

#include "calc/circuitdesign.h"
#include "calc/messages.h"
#include "calc/quantity.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class QLabel;

namespace zf {

class CalculatorWindow;

struct EvaluatedResult {
    QString name;                 // the control's object name
    QString text;                 // as the window shows it
    std::optional<double> value;  // in `unit`; none for a text
    Unit unit;
};

struct Evaluation {
    std::vector<EvaluatedResult> results;  // those on screen, in the window's order
    std::vector<Message> messages;         // the messages the window showed
    // Whether the calculate command changed what a result shows: a window that
    // refuses its inputs may leave its legends showing their captions.
    bool calculationWrote = true;
    // The window showed a message and no result: it refused the inputs.
    bool refused() const { return !messages.empty() && (results.empty() || !calculationWrote); }
};

// What a calculator can be given.
struct InputDescription {
    enum class Kind { Field, Options, List, Picture };  // a picture the user clicks to choose
    QString name;     // a field's or a list's object name, an option group's base name
    Kind kind;
    QString prompt;   // as it reads at opening
    Unit unit;        // a field's
    Range range;      // a field's useful range
    bool numeric = true;  // false for a field that takes a free text
    QStringList choices;  // an option group's (by index) or a list's entries
    int firstIndex = 0;   // an option group's first index
};

// A result a calculator declares as a number.
struct ResultDescription {
    QString name;    // the label's object name
    QString prompt;  // what names it on screen, as it reads now
    Unit unit;
};

class Evaluator
{
public:
    // Builds the window of `form`; `error()` says why where it cannot be.
    explicit Evaluator(const QString &form);
    ~Evaluator();
    Evaluator(const Evaluator &) = delete;
    Evaluator &operator=(const Evaluator &) = delete;

    const QString &error() const { return m_error; }
    QString caption() const;
    std::vector<InputDescription> inputs() const;

    // Gives an input its value: a field a number (the point, or the regional
    // decimal comma), an option group the index of its option, a list the
    // text of an entry, a picture the user clicks to choose 1. Returns what
    // is wrong, or an empty text.
    QString set(const QString &input, const QString &value);

    // Gives every input the value it has in `live`, an open window of the
    // same form: its fields' texts, its options and its lists' entries.
    void takeInputsFrom(const CalculatorWindow &live);

    // Applies the values given, presses the calculate command and reads the results.
    Evaluation evaluate();

    // The circuits the window has designed from its results (circuitdesign.h),
    // and the title of their netlist.
    std::vector<NamedCircuit> circuits() const;
    QString circuitTitle() const;
    // The results the window declares as numbers, in its order; named as
    // they read after the last evaluation.
    std::vector<ResultDescription> numericResults() const;

private:
    struct Assignment;
    std::unique_ptr<CalculatorWindow> m_window;
    std::vector<Assignment> m_assignments;
    QString m_error;
    // The labels that are or may become values (results, and labels on a
    // drawing), in the window's order: found once, read at every evaluation.
    std::vector<QLabel *> m_valueLabels;
};

// The forms of every calculator, loading the windows' library.
QStringList calculatorForms();

} // namespace zf
