#pragma once

// The fault and message policy. Every handler of a window runs guarded, so
// that no fault leaves it:
// - an arithmetic fault (the conversions raise it; nonNegative, positive and
//   checkFinite raise it for a value that cannot exist) empties what the
//   handler wrote and every result that depends on a field it read, even a
//   result declared to be kept, and shows the invalid-data message after a
//   click in a window that calculates on demand; a live window (one that
//   calculates as the user types) stays silent, and so does every Change;
// - a window whose design answers the fault otherwise gives its own reaction
//   (`setArithmeticFaultReaction`), which replaces all of the above;
// - any other exception empties the same results and shows the
//   internal-error message.
// After a message the focus goes to the field the message names, with the
// cursor at the end of its text and nothing selected.

#include "calc/messages.h"

#include <functional>
#include <initializer_list>
#include <vector>

class QLabel;
class QLineEdit;
class QWidget;

namespace zf {

class FocusPolicy;
class ResultDependencies;

enum class Trigger { Click, Change };
enum class MissingRule { Zero, NonPositive };

class FaultPolicy
{
public:
    // `silent`: a live window, whose faults show no message.
    FaultPolicy(QWidget *window, FocusPolicy &focus, const ResultDependencies &results, bool silent)
        : m_window(window), m_focus(focus), m_results(results), m_silent(silent) {}

    void run(const std::function<void()> &handler, Trigger trigger, const QLineEdit *changed);
    void setArithmeticFaultReaction(std::function<void()> reaction) { m_reaction = std::move(reaction); }

    // What the running handler read and wrote, emptied again on a fault.
    void noteRead(const QLineEdit *field);
    void noteWritten(QLabel *label);

    // Shows a message; afterwards the focus moves to `focus` when given.
    void message(const Message &message, QWidget *focus);
    // How many messages the window has shown: a calculation that shows one
    // has said what it had to.
    int messagesShown() const { return m_messagesShown; }
    // The missing-data check: false (after the message, focus to `focus`) when
    // the inputs are missing; false silently for a negative product under the
    // zero rule.
    bool dataPresent(std::initializer_list<double> inputs, MissingRule rule, QWidget *focus, const Message &missing);

private:
    struct Running {
        std::vector<QLabel *> written;
        std::vector<const QLineEdit *> read;
    };
    void emptyResultsOf(const Running &running) const;

    QWidget *m_window;
    FocusPolicy &m_focus;
    const ResultDependencies &m_results;
    bool m_silent;
    std::function<void()> m_reaction;
    Running *m_running = nullptr;
    int m_messagesShown = 0;
};

} // namespace zf
