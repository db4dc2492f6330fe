#include "calc/copying.h"

#include "calc/quantities.h"

#include "calc/declarations.h"
#include "calc/drawing.h"

#include <QCoreApplication>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

#include <algorithm>
#include <optional>
#include <tuple>
#include <vector>

namespace zf::copying {

namespace {

// The name of the part a value on a drawing belongs to, kept from its caption.
const char *const kPartName = "zfPartName";
// A legend that a calculation has written: a value from then on.
const char *const kDrawingValue = "zfDrawingValue";

// The value as shown, whole: what a paste must read back.
QString wholeText(const QLabel *l) { return l->text(); }

void copyOne(const QLabel *l)
{
    QGuiApplication::clipboard()->setText(l->hasSelectedText() ? l->selectedText() : wholeText(l));
}

const Qt::TextInteractionFlags kSelectable = Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard;

// A label that is selectable, or that can take the focus at all, keeps a text
// document that it lays out anew at every write, which makes a window of many
// results slow to open and to calculate: a value becomes selectable, and takes
// the focus on a click, only once the user reaches it.
void makeSelectableNow(QLabel *l)
{
    if (l->textInteractionFlags() != kSelectable) {
        l->setTextInteractionFlags(kSelectable);
        l->setFocusPolicy(Qt::ClickFocus);
    }
}

// Ctrl+C on a focused value copies it even when nothing of it is selected.
// A press of the mouse, which comes before the label sees it, makes the
// value selectable and gives it the focus, as a click would have done.
class CopyKey : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
            auto *label = static_cast<QLabel *>(watched);
            makeSelectableNow(label);
            if (!label->hasFocus())
                label->setFocus(Qt::MouseFocusReason);
            return false;
        }
        // The focus given some other way (a screen reader's focus action).
        if (event->type() == QEvent::FocusIn) {
            makeSelectableNow(static_cast<QLabel *>(watched));
            return false;
        }
        if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (key->matches(QKeySequence::Copy)) {
                if (event->type() == QEvent::KeyPress)
                    copyOne(static_cast<QLabel *>(watched));
                event->accept();
                return true;
            }
        }
        return false;
    }
};

const Drawing *drawingOf(const QWidget *w)
{
    for (const QWidget *p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (auto *d = dynamic_cast<const Drawing *>(p))
            return d;
    return nullptr;
}

QString shown(const QLabel *l) { return l->text().simplified(); }

bool isValue(const QLabel *l) { return controls::isResult(l) || l->property(kDrawingValue).toBool(); }

// A value label that shows a value now: a legend that shows its part's name
// again holds none.
bool holdsValue(const QLabel *l)
{
    return isValue(l) && !shown(l).isEmpty() && l->isVisibleTo(l->window())
           && (!drawingOf(l) || shown(l) != l->property(kPartName).toString());
}

struct Placed {
    const QWidget *widget;
    QRect at;     // in the window's coordinates
    QRect group;  // where its drawing is, or `at` itself
};

// The nearest of `candidates` on the left of `at` on the same line, or, when
// `orAbove`, else the nearest above it.
std::optional<Placed> nearest(const std::vector<Placed> &candidates, const QRect &at, bool orAbove)
{
    std::optional<Placed> left, above;
    for (const Placed &c : candidates) {
        const QRect &r = c.at;
        if (r.right() <= at.left() && r.top() < at.bottom() && r.bottom() > at.top()) {
            if (!left || r.right() > left->at.right())
                left = c;
        } else if (orAbove && r.bottom() <= at.top() && r.left() < at.right() && r.right() > at.left()) {
            if (!above || r.bottom() > above->at.bottom())
                above = c;
        }
    }
    return left ? left : above;
}

// Top to bottom, left to right; the values of one drawing together, so that
// parts of the same name on two drawings are not mixed.
bool readingOrder(const Placed &a, const Placed &b)
{
    auto key = [](const Placed &p) {
        return std::tuple(p.group.top(), p.group.left(), p.at.top(), p.at.left());
    };
    return key(a) < key(b);
}

QString line(const std::optional<Placed> &prompt, const QString &value)
{
    if (!prompt)
        return value;
    return shown(static_cast<const QLabel *>(prompt->widget)) + QLatin1Char(' ') + value;
}

} // namespace

void makeCopyable(QLabel *l, std::function<void()> copyAll)
{
    if (!l->property(kPartName).isValid())
        l->setProperty(kPartName, shown(l));
    // Selectable by keyboard once a click has put the focus there; no Tab
    // stops there.
    l->installEventFilter(new CopyKey(l));
    l->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(l, &QWidget::customContextMenuRequested, l, [l, copyAll = std::move(copyAll)](const QPoint &at) {
        QMenu menu(l);
        menu.addAction(QCoreApplication::translate("copying", "Copia"), l, [l] { copyOne(l); });
        menu.addAction(QCoreApplication::translate("copying", "Copia tutti i risultati"), l, copyAll);
        menu.exec(l->mapToGlobal(at));
    });
}

void namePart(QLabel *value, const QString &part) { value->setProperty(kPartName, part.simplified()); }

void noteWritten(QLabel *label)
{
    if (controls::isResult(label) || label->property(kDrawingValue).toBool() || !drawingOf(label))
        return;
    label->setProperty(kDrawingValue, true);
    makeCopyable(label, [label] { copyResults(label->window()); });
}

std::vector<NamedValue> valuesOnScreen(const QWidget *window)
{
    auto place = [window](const QWidget *w) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); };
    auto placed = [&place](const QWidget *w) {
        const Drawing *drawing = drawingOf(w);
        return Placed{w, place(w), place(drawing ? static_cast<const QWidget *>(drawing) : w)};
    };
    // Prompts of results; the captions on drawings name their parts only.
    std::vector<Placed> values, prompts, captions;
    for (const QLabel *l : window->findChildren<QLabel *>()) {
        if (!l->isVisibleTo(window) || shown(l).isEmpty())
            continue;
        if (!isValue(l))
            (drawingOf(l) ? captions : prompts).push_back(placed(l));
        else if (holdsValue(l))
            values.push_back(placed(l));
    }
    std::sort(values.begin(), values.end(), readingOrder);
    const auto nameOf = [](const std::optional<Placed> &prompt) {
        return prompt ? shown(static_cast<const QLabel *>(prompt->widget)) : QString();
    };
    std::vector<NamedValue> named;
    for (const Placed &value : values) {
        const auto *l = static_cast<const QLabel *>(value.widget);
        const QString text = wholeText(l).simplified();
        const Drawing *drawing = drawingOf(l);
        const QString part = l->property(kPartName).toString();
        if (!drawing) {
            // A value in a table, named by the window, or else by its prompt.
            named.push_back({l, part.isEmpty() ? nameOf(nearest(prompts, value.at, false)) : part, text});
            continue;
        }
        if (!part.isEmpty()) {
            named.push_back({l, part, text});
            continue;
        }
        std::vector<Placed> ofThisDrawing;
        for (const Placed &c : captions)
            if (drawingOf(c.widget) == drawing)
                ofThisDrawing.push_back(c);
        named.push_back({l, nameOf(nearest(ofThisDrawing, value.at, true)), text});
    }
    return named;
}

QString resultsAsText(const QWidget *window)
{
    auto place = [window](const QWidget *w) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); };
    auto placed = [&place](const QWidget *w) {
        const Drawing *drawing = drawingOf(w);
        return Placed{w, place(w), place(drawing ? static_cast<const QWidget *>(drawing) : w)};
    };
    std::vector<Placed> prompts, inputs;
    for (const QLabel *l : window->findChildren<QLabel *>())
        if (l->isVisibleTo(window) && !shown(l).isEmpty() && !isValue(l) && !drawingOf(l))
            prompts.push_back(placed(l));
    for (const QLineEdit *f : window->findChildren<QLineEdit *>())
        if (f->isVisibleTo(window) && !f->text().trimmed().isEmpty() && !f->parentWidget()->inherits("QComboBox"))
            inputs.push_back(placed(f));
    std::sort(inputs.begin(), inputs.end(), readingOrder);

    QStringList lines{window->windowTitle().simplified()};
    for (const Placed &input : inputs) {
        const auto *field = static_cast<const QLineEdit *>(input.widget);
        // A field declared with its prompt is named by it, wherever it stands.
        if (const QLabel *declared = declaredPrompt(field); declared && !shown(declared).isEmpty())
            lines << shown(declared) + QLatin1Char(' ') + field->text().trimmed();
        else
            lines << line(nearest(prompts, input.at, true), field->text().trimmed());
    }
    for (const NamedValue &value : valuesOnScreen(window))
        lines << (value.name.isEmpty() ? value.text : value.name + QLatin1Char(' ') + value.text);
    return lines.join(QLatin1Char('\n'));
}

void focusNextValue(QWidget *window, bool forward)
{
    std::vector<Placed> values;
    for (const QLabel *l : window->findChildren<QLabel *>())
        if (holdsValue(l)) {
            const Drawing *drawing = drawingOf(l);
            const QRect at(l->mapTo(window, QPoint(0, 0)), l->size());
            values.push_back({l, at, drawing ? QRect(drawing->mapTo(window, QPoint(0, 0)), drawing->size()) : at});
        }
    if (values.empty())
        return;
    std::sort(values.begin(), values.end(), readingOrder);
    const auto focused = std::find_if(values.begin(), values.end(),
                                      [window](const Placed &p) { return p.widget == window->focusWidget(); });
    std::size_t next = 0;
    if (focused != values.end()) {
        const std::size_t at = std::size_t(focused - values.begin());
        next = forward ? (at + 1) % values.size() : (at + values.size() - 1) % values.size();
    } else if (!forward) {
        next = values.size() - 1;
    }
    auto *value = const_cast<QLabel *>(static_cast<const QLabel *>(values[next].widget));
    makeSelectableNow(value);
    value->setFocus(Qt::OtherFocusReason);
    // Selected whole: it shows where the keyboard is, and Ctrl+C copies it.
    value->setSelection(0, int(value->text().size()));
}

void copyResults(const QWidget *window) { QGuiApplication::clipboard()->setText(resultsAsText(window)); }

void showWindowMenu(QWidget *window, const QPoint &globalPos, const std::function<void()> &print,
                    const std::function<void()> &help, const std::function<void()> &plot,
                    const std::vector<MenuEntry> &own, const std::function<void()> &response)
{
    QMenu menu(window);
    menu.setObjectName(QStringLiteral("mnufinestra"));
    menu.addAction(QCoreApplication::translate("copying", "Copia i risultati"), window, [window] { copyResults(window); });
    for (const MenuEntry &entry : own)
        menu.addAction(entry.caption, window, entry.run);
    menu.addAction(QCoreApplication::translate("copying", "Stampa\u2026"), window, print);
    if (plot) {
        QAction *graph = menu.addAction(QCoreApplication::translate("copying", "Grafico\u2026"), window, plot);
        graph->setObjectName(QStringLiteral("mnugrafico"));
        graph->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    }
    if (response) {
        QAction *circuit = menu.addAction(QCoreApplication::translate("copying", "Risposta\u2026"), window, response);
        circuit->setObjectName(QStringLiteral("mnurisposta"));
        circuit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    }
    menu.addAction(QCoreApplication::translate("copying", "Guida  (F1)"), window, help);
    menu.exec(globalPos);
}

} // namespace zf::copying
