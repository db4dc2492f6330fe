#pragma once

// The quantities of a window: each number field with its prompt, unit and
// useful range, and each result with its unit and the last value written to
// it. The texts on screen are made from these values; a check, a plot or the
// command line reads the values.

#include "calc/quantity.h"

#include <QPointer>
#include <QString>

#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QWidget;

namespace zf {

struct InputDeclaration {
    QLineEdit *field;
    QPointer<QLabel> prompt;  // the label that names it, bound as its buddy
    QString promptText;       // where no label names it
    Unit unit;
    Range range;
    // The prompt as it reads now.
    QString promptShown() const;
};

struct ResultQuantity {
    QLabel *label;
    Unit unit;          // as declared, or as the last write chose
    double value = 0;   // the last value written, in `unit`
    QString written;    // the text written with it: the value holds while the label shows it
};

class Quantities
{
public:
    void declareInput(QLineEdit *field, QLabel *prompt, const QString &promptText, Unit unit, Range range);
    void declareResult(QLabel *label, Unit unit);
    // The unit of an input that changes with the window's state (an option).
    void setInputUnit(QLineEdit *field, Unit unit);

    // Records a write; false where the label is not declared as a result of
    // that kind (a number written into a text result, or the reverse).
    bool noteNumber(QLabel *label, double value, const std::optional<Unit> &unit, const QString &text);
    bool noteText(QLabel *label);

    const std::vector<InputDeclaration> &inputs() const { return m_inputs; }
    const std::vector<ResultQuantity> &results() const { return m_results; }
    const InputDeclaration *input(const QLineEdit *field) const;
    const ResultQuantity *result(const QLabel *label) const;
    // The value the label shows now, when it shows the one last written.
    std::optional<double> valueShown(const QLabel *label) const;

private:
    ResultQuantity *find(const QLabel *label);
    std::vector<InputDeclaration> m_inputs;
    std::vector<ResultQuantity> m_results;
};

// The quantities of the window that holds `control`, if it is a calculator window.
const Quantities *quantitiesOf(const QWidget *control);
// The prompt declared for a field or a result, or nullptr.
QLabel *declaredPrompt(const QWidget *control);

} // namespace zf
