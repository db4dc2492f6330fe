/*
 * Records, for each window, the declared input fields and result labels with their units, and the
 * last number written to each result. valueShown hands that number back only while the label still
 * shows the text written with it, so readers never parse screen text. The free functions reach
 * these records from any control through its top-level calculator window.
 */
#include "calc/quantities.h"

#include "calc/calculatorwindow.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace zf {

QString InputDeclaration::promptShown() const
{
    // A live label is read with its whitespace collapsed; otherwise the fixed text is used.
    return prompt ? prompt->text().simplified() : promptText;
}

void Quantities::declareInput(QLineEdit *field, QLabel *prompt, const QString &promptText, Unit unit, Range range)
{
    // A label becomes the field's buddy; only when there is none does the text serve as its
    // accessible name.
    if (prompt)
        prompt->setBuddy(field);
    else if (!promptText.isEmpty())
        field->setAccessibleName(promptText);
    // Inputs are not deduplicated; input() returns the first match for a field.
    m_inputs.push_back({field, prompt, promptText, std::move(unit), range});
}

void Quantities::declareResult(QLabel *label, Unit unit)
{
    // Declaring a result again changes only its unit and keeps the last value and text.
    if (ResultQuantity *r = find(label)) {
        r->unit = std::move(unit);
        return;
    }
    m_results.push_back({label, std::move(unit), 0, {}});
}

void Quantities::setInputUnit(QLineEdit *field, Unit unit)
{
    for (InputDeclaration &d : m_inputs)
        if (d.field == field)
            d.unit = std::move(unit);
}

bool Quantities::noteNumber(QLabel *label, double value, const std::optional<Unit> &unit, const QString &text)
{
    ResultQuantity *r = find(label);
    if (!r || r->unit.isText())
        return false;
    // Without a unit, the declared or last-chosen unit stays.
    if (unit)
        r->unit = *unit;
    r->value = value;
    r->written = text;
    return true;
}

bool Quantities::noteText(QLabel *label)
{
    const ResultQuantity *r = find(label);
    return r && r->unit.isText();
}

const InputDeclaration *Quantities::input(const QLineEdit *field) const
{
    auto it = std::find_if(m_inputs.begin(), m_inputs.end(), [field](const InputDeclaration &d) { return d.field == field; });
    return it == m_inputs.end() ? nullptr : &*it;
}

const ResultQuantity *Quantities::result(const QLabel *label) const
{
    auto it = std::find_if(m_results.begin(), m_results.end(), [label](const ResultQuantity &r) { return r.label == label; });
    return it == m_results.end() ? nullptr : &*it;
}

ResultQuantity *Quantities::find(const QLabel *label)
{
    return const_cast<ResultQuantity *>(result(label));
}

std::optional<double> Quantities::valueShown(const QLabel *label) const
{
    const ResultQuantity *r = result(label);
    // A label whose text has changed since the write, such as one cleared by an edit, yields
    // nothing.
    if (!r || r->unit.isText() || r->written.isEmpty() || label->text() != r->written)
        return std::nullopt;
    return r->value;
}

const Quantities *quantitiesOf(const QWidget *control)
{
    const auto *window = dynamic_cast<const CalculatorWindow *>(control->window());
    return window ? &window->quantities() : nullptr;
}

QLabel *declaredPrompt(const QWidget *control)
{
    const Quantities *quantities = quantitiesOf(control);
    const auto *field = qobject_cast<const QLineEdit *>(control);
    const InputDeclaration *declared = quantities && field ? quantities->input(field) : nullptr;
    // The QPointer gives null once the prompt label has been destroyed.
    return declared ? declared->prompt.data() : nullptr;
}

} // namespace zf
