#include "calc/faultpolicy.h"

#include "calc/focuspolicy.h"
#include "calc/numbers.h"
#include "calc/resultdependencies.h"

#include <QLabel>
#include <QWidget>

#include <utility>

namespace zf {

void FaultPolicy::emptyResultsOf(const Running &running) const
{
    for (QLabel *l : running.written)
        l->clear();
    m_results.emptyResultsOf(running.read);  // after the above: a declared caption wins
}

void FaultPolicy::run(const std::function<void()> &handler, Trigger trigger, const QLineEdit *changed)
{
    Running running;
    if (changed)
        running.read.push_back(changed);
    struct Restore {
        Running *&slot;
        Running *outer;
        ~Restore() { slot = outer; }
    } restore{m_running, std::exchange(m_running, &running)};
    try {
        handler();
    } catch (const ArithmeticFault &) {
        if (m_reaction) {
            try {
                m_reaction();
            } catch (...) {
                message(internalErrorMessage(), nullptr);
            }
            return;
        }
        // A value that cannot exist is never shown: its results stay empty.
        emptyResultsOf(running);
        if (trigger == Trigger::Click && !m_silent)
            message(invalidDataMessage(), nullptr);
    } catch (...) {
        emptyResultsOf(running);
        message(internalErrorMessage(), nullptr);
    }
}

void FaultPolicy::noteRead(const QLineEdit *field)
{
    if (m_running)
        m_running->read.push_back(field);
}

void FaultPolicy::noteWritten(QLabel *label)
{
    if (m_running)
        m_running->written.push_back(label);
}

void FaultPolicy::message(const Message &m, QWidget *focus)
{
    ++m_messagesShown;
    present(m_window, m);
    // Closing the box leaves no window active; taking the activation back
    // makes the focus given below reach the keyboard.
    if (m_window->isVisible())
        m_window->activateWindow();
    if (focus)
        m_focus.focusAfterMessage(focus);
}

bool FaultPolicy::dataPresent(std::initializer_list<double> inputs, MissingRule rule, QWidget *focus,
                              const Message &missing)
{
    // The product's sign, taken factor by factor so that an underflow of tiny
    // values is not mistaken for a missing one.
    bool zero = false;
    bool negative = false;
    for (double x : inputs) {
        zero = zero || x == 0;
        negative = negative != (x < 0);
    }
    if (zero || (negative && rule == MissingRule::NonPositive)) {
        message(missing, focus);
        return false;
    }
    return !negative;
}

} // namespace zf
