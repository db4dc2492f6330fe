#include "calc/evaluation.h"

#include "calc/accessibility.h"
#include "calc/calculatorwindow.h"
#include "calc/declarations.h"
#include "calc/drawing.h"
#include "calc/numberfield.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>

#include <algorithm>
#include <map>

namespace zf {

struct Evaluator::Assignment {
    enum class Order { Option, Picture, List, Field };
    Order order;
    QWidget *control;
    QString value;  // a field's text, as the field takes it
    int index = 0;  // a list's entry
};

namespace {

QString said(const char *source) { return QCoreApplication::translate("evaluation", source); }

// What a value of this unit is, for a result that has nothing else to name
// it, with its own name to tell it from others of its kind: "Tensione (led)".
QString quantityNamedBy(const Unit &unit, QString objectName)
{
    if (objectName.startsWith(QLatin1String("lbl")))
        objectName.remove(0, 3);
    const QString own = objectName.isEmpty() ? QString() : QStringLiteral(" (") + objectName + QLatin1Char(')');
    static const std::pair<const char *, const char *> kNames[] = {
        {"V", QT_TRANSLATE_NOOP("evaluation", "Tensione")},     {"A", QT_TRANSLATE_NOOP("evaluation", "Corrente")},
        {"Ω", QT_TRANSLATE_NOOP("evaluation", "Impedenza")},   {"W", QT_TRANSLATE_NOOP("evaluation", "Potenza")},
        {"Hz", QT_TRANSLATE_NOOP("evaluation", "Frequenza")},   {"F", QT_TRANSLATE_NOOP("evaluation", "Capacità")},
        {"H", QT_TRANSLATE_NOOP("evaluation", "Induttanza")},   {"m", QT_TRANSLATE_NOOP("evaluation", "Lunghezza")},
        {"s", QT_TRANSLATE_NOOP("evaluation", "Tempo")},        {"dB", QT_TRANSLATE_NOOP("evaluation", "Livello")},
    };
    for (const auto &[symbol, name] : kNames)
        if (unit.siSymbol() == QString::fromUtf8(symbol) || unit.symbol() == QString::fromUtf8(symbol))
            return said(name) + own;
    return said(QT_TRANSLATE_NOOP("evaluation", "Risultato")) + own;
}

// The picture a value stands on, by what it shows ("Rete a T"); a picture
// inside another reads as that one.
QString drawingShowing(const QLabel *value)
{
    QString shows;
    for (const QWidget *w = value->parentWidget(); w && !w->isWindow(); w = w->parentWidget())
        if (const auto *d = dynamic_cast<const Drawing *>(w); d && !d->shows().isEmpty())
            shows = d->shows();
    return shows;
}

// "Option1(2)" is option 2 of the group Option1.
const QRegularExpression &indexedName()
{
    static const QRegularExpression re(QStringLiteral("^(.+)\\((\\d+)\\)$"));
    return re;
}

// The options of the window, by group, each by its index.
std::map<QString, std::map<int, QRadioButton *>> optionGroups(const QWidget *window)
{
    std::map<QString, std::map<int, QRadioButton *>> groups;
    for (QRadioButton *option : window->findChildren<QRadioButton *>()) {
        const QRegularExpressionMatch m = indexedName().match(option->objectName());
        if (m.hasMatch())
            groups[m.captured(1)][m.captured(2).toInt()] = option;
        else if (!option->objectName().isEmpty())
            groups[option->objectName()][0] = option;
    }
    return groups;
}

// The fields the user types into (a list's own line edit is the list's).
bool isField(const QLineEdit *field)
{
    return !qobject_cast<const QComboBox *>(field->parentWidget()) && !field->isReadOnly();
}

bool holdsNumbers(const QLineEdit *field)
{
    const auto *numberField = qobject_cast<const NumberField *>(field);
    return !numberField || numberField->holdsNumbers();
}

QString promptOf(const CalculatorWindow *window, const QLineEdit *field)
{
    if (const InputDeclaration *d = window->quantities().input(field))
        return d->promptShown();
    return field->accessibleName();
}

// A value as a number field takes it: the point is the decimal separator,
// and so is the regional decimal comma.
QString asFieldText(const QString &value)
{
    QString text = value.trimmed();
    if (regional().decimalSeparator == QLatin1String(","))
        text.replace(QLatin1Char(','), QLatin1Char('.'));
    return text;
}

// What a result that names itself in its own text calls itself: the words
// before the "=" or ":" that the value follows ("RETURN LOSS = 13,98",
// "Reattanza XL=XC = 316,23 Ohm"), those after a value that comes first,
// up to a comma ("26,9 spire in aria, filo …"), or those before a value that
// ends it ("inductance in µH    1.03").
QString nameInText(const QString &shown)
{
    const QString text = shown.simplified();
    const auto startsWithNumber = [](const QString &t) {
        return !t.isEmpty() && (t.front().isDigit() || ((t.front() == QLatin1Char('-') || t.front() == QChar(0x2212))
                                                         && t.size() > 1 && t[1].isDigit()));
    };
    for (qsizetype i = 0; i < text.size(); ++i)
        if ((text[i] == QLatin1Char('=') || text[i] == QLatin1Char(':')) && i > 0
            && startsWithNumber(text.mid(i + 1).trimmed()))
            return text.left(i).trimmed();
    if (startsWithNumber(text)) {
        static const QRegularExpression leadingValue(QStringLiteral("^[-\\x{2212}]?[0-9.,']+\\s*"));
        const QString rest = text.mid(leadingValue.match(text).capturedLength());
        const qsizetype comma = rest.indexOf(QLatin1Char(','));
        return (comma < 0 ? rest : rest.left(comma)).trimmed();
    }
    static const QRegularExpression trailingValue(QStringLiteral("\\s[-\\x{2212}]?[0-9][0-9.,']*$"));
    if (const QRegularExpressionMatch m = trailingValue.match(text); m.hasMatch())
        return text.left(m.capturedStart()).trimmed();
    return {};
}

} // namespace

Evaluator::Evaluator(const QString &form)
{
    loadWindowLibrary();
    if (!registeredWindows().contains(form)) {
        m_error = said(QT_TRANSLATE_NOOP("evaluation", "finestra sconosciuta: %1")).arg(form);
        return;
    }
    try {
        m_window = buildHiddenWindow(form);
        // Laid out once as it opens; as nothing is shown, the layouts need not
        // follow each control shown or hidden (which costs most of a calculation).
        for (QLayout *layout : m_window->findChildren<QLayout *>())
            layout->setEnabled(false);
    } catch (...) {
        m_error = said(QT_TRANSLATE_NOOP("evaluation", "la finestra %1 non si costruisce")).arg(form);
    }
}

Evaluator::~Evaluator() = default;

QString Evaluator::caption() const { return m_window ? m_window->windowTitle().simplified() : QString(); }

std::vector<InputDescription> Evaluator::inputs() const
{
    std::vector<InputDescription> described;
    if (!m_window)
        return described;
    for (const auto &[name, options] : optionGroups(m_window.get())) {
        InputDescription d{name, InputDescription::Kind::Options, {}, {}, {}, false, {}, options.begin()->first};
        for (const auto &[index, option] : options)
            d.choices << option->text().simplified();
        described.push_back(d);
    }
    for (QComboBox *list : m_window->findChildren<QComboBox *>()) {
        if (list->objectName().isEmpty())
            continue;
        InputDescription d{list->objectName(), InputDescription::Kind::List, list->accessibleName(), {}, {}, false, {}, 0};
        for (int i = 0; i < list->count(); ++i)
            d.choices << list->itemText(i);
        described.push_back(d);
    }
    // (Drawing has no meta-object of its own: it is told from other widgets by its type.)
    for (QWidget *w : m_window->findChildren<QWidget *>()) {
        if (const auto *picture = dynamic_cast<const Drawing *>(w); picture && picture->isClickable())
            described.push_back({picture->objectName(), InputDescription::Kind::Picture, picture->accessibleName(),
                                 {}, {}, false, {QStringLiteral("1")}, 0});
    }
    for (QLineEdit *field : m_window->findChildren<QLineEdit *>()) {
        if (!isField(field) || field->objectName().isEmpty())
            continue;
        InputDescription d{field->objectName(), InputDescription::Kind::Field, promptOf(m_window.get(), field),
                           {}, {}, holdsNumbers(field), {}, 0};
        if (const InputDeclaration *q = m_window->quantities().input(field)) {
            d.unit = q->unit;
            d.range = q->range;
        }
        described.push_back(d);
    }
    return described;
}

QString Evaluator::set(const QString &input, const QString &value)
{
    if (!m_window)
        return m_error;
    const auto replace = [this](Assignment a) {
        auto same = std::find_if(m_assignments.begin(), m_assignments.end(),
                                 [&](const Assignment &b) { return b.control == a.control; });
        if (same != m_assignments.end())
            *same = std::move(a);
        else
            m_assignments.push_back(std::move(a));
    };
    if (auto *field = m_window->findChild<QLineEdit *>(input); field && isField(field)) {
        const QString text = holdsNumbers(field) ? asFieldText(value) : value;
        if (holdsNumbers(field) && !text.isEmpty() && !readsWhole(text))
            return said(QT_TRANSLATE_NOOP("evaluation", "%1=%2: non è un numero")).arg(input, value);
        replace({Assignment::Order::Field, field, text});
        return {};
    }
    if (auto *list = m_window->findChild<QComboBox *>(input)) {
        int index = list->findText(value);
        if (index < 0)
            index = list->findText(value.simplified(), Qt::MatchFixedString);
        if (index < 0)
            return said(QT_TRANSLATE_NOOP("evaluation", "%1=%2: l'elenco non ha questa voce")).arg(input, value);
        replace({Assignment::Order::List, list, {}, index});
        return {};
    }
    const auto groups = optionGroups(m_window.get());
    if (auto group = groups.find(input); group != groups.end()) {
        bool whole = false;
        const int index = value.trimmed().toInt(&whole);
        auto option = group->second.find(index);
        if (!whole || option == group->second.end())
            return said(QT_TRANSLATE_NOOP("evaluation", "%1=%2: il gruppo non ha questa opzione")).arg(input, value);
        // One assignment per group, whichever option it chooses.
        for (auto it = m_assignments.begin(); it != m_assignments.end();)
            it = (it->order == Assignment::Order::Option && it->value == input) ? m_assignments.erase(it) : it + 1;
        m_assignments.push_back({Assignment::Order::Option, option->second, input});
        return {};
    }
    if (auto *picture = dynamic_cast<Drawing *>(m_window->findChild<QWidget *>(input)); picture && picture->isClickable()) {
        if (value.trimmed() != QLatin1String("1"))
            return said(QT_TRANSLATE_NOOP("evaluation", "%1=%2: un disegno si sceglie con 1")).arg(input, value);
        replace({Assignment::Order::Picture, picture, {}});
        return {};
    }
    return said(QT_TRANSLATE_NOOP("evaluation", "%1 non ha l'ingresso %2")).arg(m_window->formName(), input);
}

std::vector<NamedCircuit> Evaluator::circuits() const { return circuitsOf(m_window.get()); }

QString Evaluator::circuitTitle() const { return m_window ? zf::circuitTitle(m_window.get()) : QString(); }

Evaluation Evaluator::evaluate()
{
    Evaluation evaluation;
    if (!m_window)
        return evaluation;
    const MessagePresenter previous =
        setMessagePresenter([&evaluation](QWidget *, const Message &m) { evaluation.messages.push_back(m); });

    std::stable_sort(m_assignments.begin(), m_assignments.end(),
                     [](const Assignment &a, const Assignment &b) { return a.order < b.order; });
    std::vector<QLineEdit *> typed;
    for (const Assignment &a : m_assignments) {
        switch (a.order) {
        case Assignment::Order::Option:
            static_cast<QRadioButton *>(a.control)->setChecked(true);
            break;
        case Assignment::Order::Picture:
            static_cast<Drawing *>(a.control)->choose();
            break;
        case Assignment::Order::List: {
            auto *list = static_cast<QComboBox *>(a.control);
            // Chosen again where it is already shown, as a user's choice runs its Click.
            if (list->currentIndex() == a.index)
                emit list->activated(a.index);
            else
                list->setCurrentIndex(a.index);
            break;
        }
        case Assignment::Order::Field:
            typed.push_back(static_cast<QLineEdit *>(a.control));
            replaceAsTyped(typed.back(), a.value);  // an edit, as the user's typing is
            break;
        }
    }
    const Quantities &quantities = m_window->quantities();
    // A label on a drawing becomes a value when a calculation first writes it;
    // the window's other labels are results from the start or never. A sweep
    // evaluates a thousand times: the labels are sorted out once.
    if (m_valueLabels.empty())
        for (QLabel *label : m_window->findChildren<QLabel *>()) {
            bool onDrawing = false;
            for (const QWidget *p = label->parentWidget(); p && !p->isWindow() && !onDrawing; p = p->parentWidget())
                onDrawing = dynamic_cast<const Drawing *>(p) != nullptr;
            if (onDrawing || quantities.result(label) || controls::isResult(label))
                m_valueLabels.push_back(label);
        }
    auto isValue = [&quantities](const QLabel *label) {
        return quantities.result(label) || controls::isResult(label) || label->property("zfDrawingValue").toBool();
    };
    // What the results show before the command: after the edits, captions and
    // empty labels, which a refusal leaves as they are.
    std::vector<std::pair<QPointer<QLabel>, QString>> before;
    for (QLabel *label : m_valueLabels)
        if (isValue(label))
            before.emplace_back(label, label->text());
    if (m_window->kind() != CalculatorWindow::Kind::Live) {
        // The command that Enter in each field typed presses, each once, in the
        // window's order: a window calculated in steps (a first result, then
        // the next from it) takes its steps as a user does.
        // (A later step's command may be usable only once the first has run.)
        bool pressed = false;
        for (QAbstractButton *b : m_window->calculateButtons())
            if (std::any_of(typed.begin(), typed.end(),
                            [&](const QLineEdit *field) { return m_window->calculateButton(field) == b; })) {
                b->click();
                pressed = true;
            }
        if (!pressed)
            for (QAbstractButton *b : m_window->calculateButtons())
                if (b->isVisibleTo(m_window.get()) && b->isEnabled()) {
                    b->click();
                    break;
                }
    }

    if (m_window->kind() != CalculatorWindow::Kind::Live)
        evaluation.calculationWrote =
            std::any_of(before.begin(), before.end(), [](const auto &shown) {
                return !shown.first || shown.first->text() != shown.second;
            });
    for (QLabel *label : m_valueLabels) {
        const ResultQuantity *declared = quantities.result(label);
        const QString text = label->text();
        if (!isValue(label) || text.trimmed().isEmpty() || !label->isVisibleTo(m_window.get()))
            continue;
        EvaluatedResult r{label->objectName(), text, quantities.valueShown(label), {}};
        if (declared)
            r.unit = declared->unit;
        evaluation.results.push_back(r);
    }
    setMessagePresenter(previous);
    return evaluation;
}

void Evaluator::takeInputsFrom(const CalculatorWindow &live)
{
    if (!m_window)
        return;
    for (const auto &[group, options] : optionGroups(&live))
        for (const auto &[index, option] : options)
            if (option->isChecked())
                set(group, QString::number(index));
    for (const QComboBox *list : live.findChildren<QComboBox *>())
        if (!list->objectName().isEmpty() && list->currentIndex() >= 0)
            set(list->objectName(), list->currentText());
    // The picture the user chose last, which shows the fields that follow.
    const Drawing *chosen = nullptr;
    for (const QWidget *w : live.findChildren<QWidget *>())
        if (const auto *picture = dynamic_cast<const Drawing *>(w);
            picture && picture->isClickable() && picture->property("zfChosen").isValid()
            && (!chosen || picture->property("zfChosen").toULongLong() > chosen->property("zfChosen").toULongLong()))
            chosen = picture;
    if (chosen && !chosen->objectName().isEmpty())
        set(chosen->objectName(), QStringLiteral("1"));
    for (const QLineEdit *field : live.findChildren<QLineEdit *>())
        if (isField(field) && !field->objectName().isEmpty()) {
            // As the user typed it: with the regional separator, which set() takes.
            if (auto *own = m_window->findChild<QLineEdit *>(field->objectName()); own && isField(own))
                set(field->objectName(), field->text());
        }
}

std::vector<ResultDescription> Evaluator::numericResults() const
{
    std::vector<ResultDescription> described;
    if (!m_window)
        return described;
    for (const ResultQuantity &r : m_window->quantities().results()) {
        if (!r.unit.isNumber() || r.label->objectName().isEmpty())
            continue;
        // A value on a drawing, or in a table, by the name the window gives its part,
        // on a drawing with the drawing's ("R1, Rete a T"): the same part name
        // stands on each of a window's drawings, and the prompt on its left is the
        // table's row alone.
        QString prompt;
        if (const QString part = r.label->property("zfPartName").toString().simplified();
            std::any_of(part.begin(), part.end(), [](QChar c) { return c.isLetter(); })) {
            prompt = part;
            if (const QString shows = drawingShowing(r.label); !shows.isEmpty())
                prompt += QStringLiteral(", ") + shows;
        }
        if (const QLabel *bound = accessibility::boundPrompt(r.label); bound && prompt.isEmpty())
            prompt = bound->text().simplified();
        if (prompt.isEmpty())
            prompt = nameInText(r.label->text());
        while (prompt.endsWith(QLatin1Char(':')) || prompt.endsWith(QLatin1Char('=')) || prompt.endsWith(QLatin1Char(' ')))
            prompt.chop(1);
        if (prompt.isEmpty())
            prompt = quantityNamedBy(r.unit, r.label->objectName());
        described.push_back({r.label->objectName(), prompt, r.unit});
    }
    return described;
}

QStringList calculatorForms()
{
    loadWindowLibrary();
    return registeredWindows();
}

} // namespace zf
