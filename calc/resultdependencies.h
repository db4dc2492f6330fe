#pragma once

// Results and the fields they depend on. A window declares once which results
// depend on which fields and what editing one of those fields does to them;
// results on screen always belong to the inputs on screen. An edit is the
// user's (`textEdited`): what a handler writes into a field with
// CalculatorWindow::write is none, and leaves the results alone. On every edit the
// results that depend on the field are dealt with first, then the window's own
// Change handlers run in the order they were given. A result that a window
// calculating on demand does not declare depends on every field. A choice in a
// list or an option group deals with every result before its Click runs, but
// those that a field's own Change handler writes. When a handler that read some
// fields meets a fault, every result that depends on them is emptied: a value
// of inputs that cannot exist is never left on screen (see faultpolicy.h).

#include <QLabel>
#include <QPointer>
#include <QString>

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <vector>

class QLineEdit;
class QLabel;
class QWidget;

namespace zf {

// What editing a field does to a result that depends on it.
enum class OnEdit {
    Clear,      // the result is emptied
    Hide,       // the result is hidden
    Recompute,  // the field's own Change handler writes the result anew
    Restore,    // the result goes back to the caption it had when declared
};

// The results of a window, declared once with the fields they depend on.
struct ResultDeclaration {
    QWidget *result;
    std::vector<QLineEdit *> fields;
    OnEdit onEdit;
    QString designCaption;  // what Restore puts back
};

class ResultDependencies
{
public:
    // `runChange` runs a Change handler of `field` as the window runs its handlers.
    using ChangeRunner = std::function<void(const std::function<void()> &handler, const QLineEdit *field)>;
    // `window` calculates on demand unless `live`: its undeclared results
    // depend on every field.
    ResultDependencies(QWidget *window, bool live, ChangeRunner runChange)
        : m_window(window), m_live(live), m_runChange(std::move(runChange)) {}

    void declare(std::initializer_list<QWidget *> results, std::initializer_list<QLineEdit *> dependOn, OnEdit onEdit);
    void onChange(QLineEdit *field, std::function<void()> handler);
    // Once the window is built: every field of a window calculating on demand
    // empties its undeclared results, whether or not it has a Change handler.
    void connectEveryField();
    // After a fault: the results that depend on these fields are emptied
    // (hidden, or back to their caption, as declared), whatever `onEdit` says.
    void emptyResultsOf(const std::vector<const QLineEdit *> &fields) const;
    // Before the Click of a list or an option group runs, once the window is open.
    void emptyBeforeChoice() const;

    const std::vector<ResultDeclaration> &declared() const { return m_declared; }

private:
    void connectField(QLineEdit *field);
    void applyEdit(const QLineEdit *field) const;
    static void empty(const ResultDeclaration &d);
    // The window's result labels that no declaration names: once the window
    // is open, the same at every edit, so looked for once.
    std::vector<QLabel *> undeclaredResults() const;

    QWidget *m_window;
    bool m_live;
    bool m_opened = false;  // the window is built and has taken its first focus
    ChangeRunner m_runChange;
    std::vector<ResultDeclaration> m_declared;
    std::map<const QLineEdit *, std::vector<std::function<void()>>> m_changeHandlers;
    mutable std::optional<std::vector<QPointer<QLabel>>> m_undeclared;
};

} // namespace zf
