/*
 * Decides where the keyboard focus goes in a calculator window and what keys do there. nextTabStop
 * walks the window's focus chain for usable controls; focusNextPrevChild and
 * moveFocusWithoutSelecting use it to step past hidden or disabled controls. While
 * focusNextPrevChild runs a Tab move it sets m_tabbing, which OptionFocusFilter reads to tell
 * whether a Tab brought the focus to an option and should select it. The calculate buttons
 * recorded by setCalculateButton let Enter in a field press the right one, and focusAfterMessage
 * places the focus once a message box closes.
 */
#include "calc/focuspolicy.h"

#include "calc/declarations.h"

#include <QCoreApplication>
#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace zf {

namespace {

// An option is selected by the focus only when a Tab, Shift-Tab or arrow key
// brings it there; focus coming back from another window or leaving a hidden
// control selects nothing, and a mouse press leaves that to the click itself.
class OptionFocusFilter : public QObject
{
public:
    OptionFocusFilter(QWidget *window, FocusPolicy *policy, const std::vector<QRadioButton *> &group)
        : QObject(window), m_window(window), m_policy(policy), m_group(group) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *option = qobject_cast<QRadioButton *>(watched);
        if (!option)
            return false;  // being destroyed
        if (event->type() == QEvent::FocusIn) {
            const auto reason = static_cast<QFocusEvent *>(event)->reason();
            // tabbing() is true only inside focusNextPrevChild's move, so a Tab reason set by any
            // other call selects nothing here.
            if (m_policy->tabbing() && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
                && !option->isChecked())
                option->setChecked(true);
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            const bool back = key == Qt::Key_Up || key == Qt::Key_Left;
            if (back || key == Qt::Key_Down || key == Qt::Key_Right) {
                moveWithinGroup(option, back);
                // Consumed, so the button's own arrow handling never runs on top of this move.
                return true;
            }
        }
        return false;
    }

private:
    // The arrows go round the group's usable options and select the one reached.
    void moveWithinGroup(QRadioButton *from, bool back)
    {
        const auto n = int(m_group.size());
        const int at = int(std::find(m_group.begin(), m_group.end(), from) - m_group.begin());
        for (int step = 1; step < n; ++step) {
            // The double modulo keeps a backward index in range: with 4 options, going back from
            // index 0 gives ((-1 % 4) + 4) % 4 = 3.
            QRadioButton *candidate = m_group[std::size_t(((back ? at - step : at + step) % n + n) % n)];
            if (candidate->isVisibleTo(m_window) && candidate->isEnabled()) {
                // focusControl checks the candidate as well as focusing it, so the option reached
                // is selected.
                m_policy->focusControl(candidate);
                return;
            }
        }
    }

    QWidget *m_window;
    FocusPolicy *m_policy;
    std::vector<QRadioButton *> m_group;
};

class EnterPressesButton : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // The cast relies on the filter being installed only by pressOnEnter, on a button.
                static_cast<QAbstractButton *>(watched)->click();
                return true;
            }
        }
        return false;
    }
};

bool isEnter(const QKeyEvent *event)
{
    // The keypad's Enter carries the keypad modifier, which is ignored; any other modifier makes
    // the key not an Enter.
    return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
           && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool isFocusableControl(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractButton *>(w)
           || qobject_cast<const QComboBox *>(w);
}

} // namespace

QWidget *FocusPolicy::nextTabStop(QWidget *from, bool forward) const
{
    QWidget *w = from ? from : m_window;
    // The guard bounds the walk if the chain never comes back to its start.
    for (int guard = 0; guard < 10000; ++guard) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        // Starting from the window itself, a full circle ends back at the window.
        if (w == from || (w == m_window && from == nullptr))
            break;
        if (w != m_window && isFocusableControl(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled()
            && w->isVisibleTo(m_window))
            return w;
    }
    return nullptr;
}

void FocusPolicy::focusControl(QWidget *control)
{
    if (!control)
        return;
    if (auto *option = qobject_cast<QRadioButton *>(control); option && !option->isChecked())
        option->setChecked(true);
    // A plain focus call after the check, so the filter's FocusIn does not depend on tabbing()
    // here.
    control->setFocus(Qt::TabFocusReason);
}

void FocusPolicy::moveFocusWithoutSelecting(QWidget *from, bool forward)
{
    if (QWidget *next = nextTabStop(from, forward))
        next->setFocus(Qt::OtherFocusReason);
    else if (from)
        from->clearFocus();
}

bool FocusPolicy::focusNextPrevChild(bool next, const std::function<bool(bool)> &move)
{
    QWidget *current = m_window->focusWidget();
    // A focused control that has become hidden or disabled is left for the next usable one, and
    // the move counts as done.
    if (current && (!current->isVisible() || !current->isEnabled())) {
        moveFocusWithoutSelecting(current, next);
        return true;
    }
    m_tabbing = true;
    const bool moved = move(next);
    m_tabbing = false;
    return moved;
}

bool FocusPolicy::closesWindow(const QKeyEvent *event)
{
    // Only a bare Escape; with a modifier the key is left to the window.
    return event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier;
}

void FocusPolicy::watchOptions(const std::vector<QRadioButton *> &group)
{
    // One filter for the whole group, owned by the window, so it holds the order the arrows go
    // round.
    auto *filter = new OptionFocusFilter(m_window, this, group);
    for (QRadioButton *option : group)
        option->installEventFilter(filter);
}

void FocusPolicy::pressOnEnter(QAbstractButton *button) { button->installEventFilter(new EnterPressesButton(button)); }

void FocusPolicy::setCalculateButton(QAbstractButton *button, std::initializer_list<const QLineEdit *> fields)
{
    controls::markCalculateCommand(button);
    m_calculate.push_back({button, fields});
}

QAbstractButton *FocusPolicy::calculateButton(const QLineEdit *field) const
{
    const auto usable = [this](const QAbstractButton *b) {
        return b && b->window() == m_window && b->isVisibleTo(m_window) && b->isEnabled();
    };
    // Where the window names its calculate buttons, the captions say nothing.
    if (!m_calculate.empty()) {
        for (const NamedCalculate &named : m_calculate) {
            const auto &fields = named.fields;
            // The first recorded button whose fields are empty or include this field decides
            // alone; when that button is null or unusable no later entry is tried.
            if (fields.empty() || std::find(fields.begin(), fields.end(), field) != fields.end())
                return usable(named.button) ? named.button.data() : nullptr;
        }
        return nullptr;
    }
    QAbstractButton *found = nullptr;
    for (QPushButton *b : m_window->findChildren<QPushButton *>()) {
        if (!usable(b) || !controls::isCalculateCommand(b))
            continue;
        if (found)
            return nullptr;  // which one would be a guess
        found = b;
    }
    return found;
}

bool FocusPolicy::pressCalculateOnEnter(const QKeyEvent *event)
{
    if (!isEnter(event))
        return false;
    // A field of the window itself; the text of an editable list is the
    // list's own (Enter there confirms what was typed).
    auto *field = qobject_cast<QLineEdit *>(m_window->focusWidget());
    // The second test skips the line edit inside an editable combo box.
    if (!field || qobject_cast<QComboBox *>(field->parentWidget()))
        return false;
    QAbstractButton *calculate = calculateButton(field);
    if (!calculate)
        return false;
    calculate->click();
    // True tells the caller the key was used.
    return true;
}

void FocusPolicy::focusAfterMessage(QWidget *control)
{
    auto *field = qobject_cast<QLineEdit *>(control);
    if (!field) {
        focusControl(control);
        return;
    }
    // Not as the Tab key gives it, which would select the whole text.
    field->setFocus(Qt::OtherFocusReason);
    // Deselecting and putting the cursor at the end leaves the user's text as it was, ready to be
    // corrected.
    field->deselect();
    field->end(false);
}

} // namespace zf
