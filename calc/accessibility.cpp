#include "calc/accessibility.h"

#include "calc/quantities.h"

#include "calc/calculatorwindow.h"
#include "calc/copying.h"
#include "calc/declarations.h"
#include "calc/drawing.h"

#include <QCoreApplication>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <limits>

namespace zf::accessibility {

namespace {

const char *const kPrompt = "zfPrompt";

QString promptOf(const QWidget *control)
{
    const auto *prompt = qvariant_cast<QLabel *>(control->property(kPrompt));
    return prompt ? prompt->text().simplified() : QString();
}

// A result reads as its prompt and its value.
class ResultInterface : public QAccessibleWidget
{
public:
    explicit ResultInterface(QLabel *result) : QAccessibleWidget(result, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        const auto *label = static_cast<const QLabel *>(widget());
        if (t == QAccessible::Name) {
            const QString prompt = promptOf(label);
            const QString value = label->text().simplified();
            return prompt.isEmpty() ? value : value.isEmpty() ? prompt : prompt + QLatin1Char(' ') + value;
        }
        if (t == QAccessible::Value)
            return label->text();
        return QAccessibleWidget::text(t);
    }
};

// A value's text with the unit declared for it, where the text is a bare
// number ("48,63" in ohms reads "48,63 Ω"); a text that says more ("LA
// CAPACITA' E' 12 microFARAD") says its unit its own way.
QString withUnit(const QLabel *value, const QString &text)
{
    const Quantities *quantities = quantitiesOf(value);
    const ResultQuantity *declared = quantities ? quantities->result(value) : nullptr;
    if (!declared || !declared->unit.isNumber() || !quantities->valueShown(value))
        return text;
    static const QRegularExpression bareNumber(QStringLiteral("^[-+\\x{2212}]?[0-9][0-9.,' \\x{00a0}]*(E[-+]?[0-9]+)?$"),
                                               QRegularExpression::CaseInsensitiveOption);
    const QString &symbol = declared->unit.symbol();
    return symbol.isEmpty() || !bareNumber.match(text.trimmed()).hasMatch() ? text : text + QLatin1Char(' ') + symbol;
}

// A name as said before a value: a prompt's closing colon is the sentence's.
QString nameBeforeValue(QString name)
{
    name = name.simplified();
    while (name.endsWith(QLatin1Char(':')) || name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    return name;
}

QString spoken(const QString &name, const QString &value)
{
    const QString plain = nameBeforeValue(name);
    return plain.isEmpty() ? value : plain + QStringLiteral(": ") + value;
}

// A value on a drawing as said: its part, what it is there, its value and unit.
QString spokenDrawingValue(const QLabel *label)
{
    for (const copying::NamedValue &value : copying::valuesOnScreen(label->window()))
        if (value.label == label) {
            QString name = nameBeforeValue(value.name);
            const QString what = Drawing::valueDescription(label);
            if (!what.isEmpty())
                name = name.isEmpty() ? what : name + QStringLiteral(", ") + what;
            return spoken(name, withUnit(label, value.text));
        }
    return label->text().simplified();  // a caption, or empty
}

// A legend or a value on a drawing, named as it is said.
class DrawingValueInterface : public QAccessibleWidget
{
public:
    explicit DrawingValueInterface(QLabel *value) : QAccessibleWidget(value, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        const auto *label = static_cast<const QLabel *>(widget());
        if (t == QAccessible::Name)
            return spokenDrawingValue(label);
        if (t == QAccessible::Value)
            return label->text();
        return QAccessibleWidget::text(t);
    }
};

// Says a text once, as a notification: Orca speaks a notification when it
// comes to show (its state "showing" set), whatever has the focus, and the
// focus stays where the user typed. Qt 6.4, which Debian ships, has no
// announcement event (that comes with 6.8), and moving the focus to the first
// result would say that one result only and take the user out of the field.
class Announcement : public QWidget
{
public:
    explicit Announcement(QWidget *window) : QWidget(window)
    {
        setObjectName(QStringLiteral("zfannuncio"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 0, 0);
    }
    const QString &said() const { return m_said; }
    void say(const QString &text)
    {
        hide();
        m_said = text;
        show();
    }

private:
    QString m_said;
};

class AnnouncementInterface : public QAccessibleWidget
{
public:
    explicit AnnouncementInterface(Announcement *a) : QAccessibleWidget(a, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name || t == QAccessible::Description)
            return static_cast<const Announcement *>(widget())->said();
        return QAccessibleWidget::text(t);
    }
};

// A drawing is a graphic named by what it shows (its window's caption where
// it does not say), and described by the legends on it; a picture the user
// clicks to choose is a button named by its title.
class DrawingInterface : public QAccessibleWidget
{
public:
    explicit DrawingInterface(Drawing *drawing)
        : QAccessibleWidget(drawing, drawing->isClickable() ? QAccessible::Button : QAccessible::Graphic)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        const QWidget *drawing = widget();
        if (t == QAccessible::Name) {
            const QString named = QAccessibleWidget::text(t);  // its own name, or its prompt's
            if (!named.isEmpty())
                return named;
            // A drawing inside another (one of the forms it shows in turn) reads as that one.
            for (const QWidget *w = drawing; w && !w->isWindow(); w = w->parentWidget())
                if (const auto *d = dynamic_cast<const Drawing *>(w); d && !d->shows().isEmpty())
                    return d->shows();
            return QCoreApplication::translate("accessibility", "Disegno: ") + drawing->window()->windowTitle().simplified();
        }
        if (t == QAccessible::Description) {
            QStringList legends;
            for (const QLabel *legend : drawing->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
                if (legend->isVisibleTo(drawing) && !legend->text().trimmed().isEmpty())
                    legends << spokenDrawingValue(legend);
            return legends.join(QStringLiteral("; "));
        }
        return QAccessibleWidget::text(t);
    }
};

// On Linux Qt names a list by the entry chosen, so that the prompt reaches a
// screen reader only through a relation, and a list that a choice names
// "RG 6" has lost what it asks: a list is named by its prompt, like a field,
// and the entry chosen is its value.
class ListInterface : public QAccessibleWidget
{
public:
    explicit ListInterface(QComboBox *list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override
    {
        const auto *list = static_cast<const QComboBox *>(widget());
        if (t == QAccessible::Name) {
            const QString named = QAccessibleWidget::text(t);  // its own name, or its prompt's
            return named.isEmpty() ? list->currentText() : named;
        }
        if (t == QAccessible::Value)
            return list->currentText();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString &action) override
    {
        if (action == showMenuAction() || action == pressAction())
            static_cast<QComboBox *>(widget())->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }
};

// A calculator window, the finder and the help are dialogs; Qt names a window
// by its caption.
class WindowInterface : public QAccessibleWidget
{
public:
    explicit WindowInterface(QWidget *window) : QAccessibleWidget(window, QAccessible::Dialog) {}
};

QAccessibleInterface *interfaceFor(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    // Windows of the program's own that are plain widgets, with no class of
    // Qt's that would say what they are.
    if (dynamic_cast<CalculatorWindow *>(widget)
        || (widget->isWindow() && widget->metaObject() == &QWidget::staticMetaObject
            && (widget->windowType() == Qt::Window || widget->windowType() == Qt::Dialog)))
        return new WindowInterface(widget);
    if (auto *drawing = dynamic_cast<Drawing *>(widget))
        return new DrawingInterface(drawing);
    if (auto *announcement = dynamic_cast<Announcement *>(widget))
        return new AnnouncementInterface(announcement);
    if (auto *label = qobject_cast<QLabel *>(widget); label && dynamic_cast<Drawing *>(label->parentWidget()))
        return new DrawingValueInterface(label);
    if (auto *label = qobject_cast<QLabel *>(widget); label && controls::isResult(label))
        return new ResultInterface(label);
    // The lists of the calculator windows (not those inside Qt's own dialogs).
    if (auto *list = qobject_cast<QComboBox *>(widget); list && dynamic_cast<CalculatorWindow *>(list->window()))
        return new ListInterface(list);
    return nullptr;
}

// The rectangle of a control in its window.
QRect placeIn(const QWidget *window, const QWidget *control)
{
    return QRect(control->mapTo(window, QPoint(0, 0)), control->size());
}

// A label that can be a prompt: a plain caption with text, not a result, a
// note or a legend on a drawing.
bool canPrompt(const QLabel *label)
{
    return !controls::isResult(label) && !label->text().trimmed().isEmpty()
           && !dynamic_cast<const Drawing *>(label->parentWidget()) && label->pixmap().isNull();
}

// What names a control: its prompt, the nearest label on its left on the
// same line, else the nearest caption just above it, else the nearest label
// on its right (a unit written after it) that is no paragraph. In a table of fields, where other
// fields stand between, the row's and the column's captions name it together.
struct Prompt {
    QLabel *label = nullptr;
    QString text;
    bool onItsLine = false;  // the label stands on the control's left
};

Prompt findPrompt(const QWidget *window, const QWidget *control, const QList<QLabel *> &labels,
                  const QList<QRect> &controls, const QSet<const QLabel *> &rowPrompts = {})
{
    const QRect at = placeIn(window, control);
    const auto between = [&](const QRect &label) {
        const QRect span = label.united(at);
        return std::any_of(controls.begin(), controls.end(), [&](const QRect &other) {
            return other != at && span.contains(other.center()) && !label.contains(other.center());
        });
    };
    struct Nearest {
        QLabel *label = nullptr;
        int gap = std::numeric_limits<int>::max();
        void offer(QLabel *l, int g)
        {
            if (g < gap) {
                gap = g;
                label = l;
            }
        }
    } left, right, above, row, column;
    for (QLabel *label : labels) {
        if (label == control)
            continue;
        const QRect l = placeIn(window, label);
        const bool clear = !between(l);
        const bool sameLine = l.top() <= at.bottom() && l.bottom() >= at.top();
        const bool sameColumn = l.left() < at.right() && l.right() > at.left();
        if (sameLine && l.right() <= at.left() + 2) {
            row.offer(label, at.left() - l.right());
            if (clear)
                left.offer(label, at.left() - l.right());
        }
        // A paragraph beside a control explains; only a short label there, a
        // unit written after it, names it.
        if (sameLine && clear && !label->wordWrap() && l.left() >= at.right() - 2)
            right.offer(label, l.left() - at.right());
        // A label that prompts a field on its own line heads no column.
        if (sameColumn && !label->wordWrap() && !rowPrompts.contains(label) && l.bottom() <= at.top() + 2) {
            column.offer(label, at.top() - l.bottom());
            if (clear && at.top() - l.bottom() <= l.height())
                above.offer(label, at.top() - l.bottom());
        }
    }
    if (left.label)
        return {left.label, {}, true};
    if (row.label && column.label)
        return {nullptr, row.label->text().simplified() + QLatin1Char(' ') + column.label->text().simplified()};
    return {above.label ? above.label : right.label, {}};
}

} // namespace

QString spokenCaption(const QString &caption)
{
    QString plain = caption;
    plain.remove(QLatin1Char('&'));  // the access key's mark
    QStringList words;
    qsizetype letterCount = 0;
    static const QRegularExpression wideGap(QStringLiteral("\\s{2,}"));  // compiled once: every button asks
    for (const QString &spaced : plain.trimmed().split(wideGap)) {
        const QStringList letters = spaced.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const bool spelt = letters.size() >= 2 && std::all_of(letters.begin(), letters.end(), [](const QString &l) {
            return l.size() == 1 && l.front().isLetter();
        });
        if (!spelt)
            return caption;
        letterCount += letters.size();
        const QString word = letters.join(QString()).toLower();
        words << word.front().toUpper() + word.mid(1);
    }
    // Two letters alone may be initials ("L C").
    return letterCount >= 3 ? words.join(QLatin1Char(' ')) : caption;
}

QString drawingValueSpoken(const QLabel *value) { return spokenDrawingValue(value); }

QString resultsSpoken(const QWidget *window)
{
    QStringList said;
    for (const copying::NamedValue &value : copying::valuesOnScreen(window)) {
        if (dynamic_cast<const Drawing *>(value.label->parentWidget())) {
            said << spokenDrawingValue(value.label);
            continue;
        }
        const QString prompt = promptOf(value.label);
        said << spoken(prompt.isEmpty() ? value.name : prompt, withUnit(value.label, value.text));
    }
    return said.join(QStringLiteral("; "));
}

namespace {

// The window's announcement, if it has one (a class without meta-object,
// which findChild would not tell from any widget).
Announcement *announcementOf(const QWidget *window)
{
    for (QObject *child : window->children())
        if (auto *announcement = dynamic_cast<Announcement *>(child))
            return announcement;
    return nullptr;
}

} // namespace

void announce(QWidget *window, const QString &text)
{
    if (text.isEmpty())
        return;
    Announcement *announcement = announcementOf(window);
    if (!announcement)
        announcement = new Announcement(window);
    announcement->say(text);
    QAccessibleEvent named(announcement, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
}

QString lastAnnouncement(const QWidget *window)
{
    const Announcement *announcement = announcementOf(window);
    return announcement ? announcement->said() : QString();
}

void bindPrompt(QWidget *result, QLabel *prompt) { result->setProperty(kPrompt, QVariant::fromValue(prompt)); }

QLabel *boundPrompt(const QWidget *result) { return qvariant_cast<QLabel *>(result->property(kPrompt)); }

void install()
{
    static bool installed = false;
    if (!std::exchange(installed, true))
        QAccessible::installFactory(interfaceFor);
}

void namePrompted(QWidget *window)
{
    QList<QLabel *> prompts;
    for (QLabel *label : window->findChildren<QLabel *>())
        if (canPrompt(label))
            prompts << label;
    // Fields and lists (a list's own line edit is the list's).
    const auto isInput = [](const QWidget *w) {
        return (qobject_cast<const QLineEdit *>(w) && !qobject_cast<const QComboBox *>(w->parentWidget()))
               || qobject_cast<const QComboBox *>(w);
    };
    QList<QRect> inputs;
    QList<QWidget *> named;  // the inputs and the pictures the user clicks to choose
    for (QWidget *w : window->findChildren<QWidget *>()) {
        const auto *picture = dynamic_cast<const Drawing *>(w);
        if (isInput(w))
            inputs << placeIn(window, w);
        if (isInput(w) || (picture && picture->isClickable()))
            named << w;
    }
    QSet<const QLabel *> rowPrompts;
    for (const QWidget *w : named)
        if (const Prompt p = findPrompt(window, w, prompts, inputs); p.onItsLine)
            rowPrompts.insert(p.label);
    QList<QWidget *> results;
    for (QWidget *w : window->findChildren<QLabel *>())
        if (controls::isResult(w))
            results << w;
    for (QWidget *control : named + results) {
        const bool isResult = controls::isResult(control);
        const Prompt prompt = findPrompt(window, control, prompts, inputs, rowPrompts);
        if (isResult) {
            if (prompt.label && !control->property(kPrompt).isValid())
                control->setProperty(kPrompt, QVariant::fromValue(prompt.label));
            continue;
        }
        if (!control->accessibleName().isEmpty())
            continue;
        // A field declared with its prompt is named by it, wherever it stands.
        if (QLabel *declared = declaredPrompt(control); declared && declared->buddy() == control)
            continue;
        if (prompt.label) {
            // Qt names a control by a buddy among its siblings, following the
            // prompt's text as an option changes it; a prompt elsewhere, or
            // one that names several fields, names it as it reads now.
            if (!prompt.label->buddy() && prompt.label->parentWidget() == control->parentWidget())
                prompt.label->setBuddy(control);
            else
                control->setAccessibleName(prompt.label->text().simplified());
        } else if (!prompt.text.isEmpty()) {
            control->setAccessibleName(prompt.text);
        } else if (!control->toolTip().isEmpty()) {
            control->setAccessibleName(control->toolTip().simplified());
        }
    }
}

} // namespace zf::accessibility
