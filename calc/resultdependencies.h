#pragma once

// Results and the fields they depend on. A window declares once which results
// depend on which fields and what editing one of those fields does to them.
// On every edit the declared results are dealt with first, then the window's
// own Change handlers run in the order they were given. When a handler that
// read some fields meets a fault, every result that depends on them is
// emptied, even one declared to be kept: a value of inputs that cannot exist
// is never left on screen (see faultpolicy.h).

#include <QString>

#include <functional>
#include <initializer_list>
#include <map>
#include <vector>

class QLineEdit;
class QObject;
class QWidget;

namespace zf {

// What editing a field does to a result that depends on it.
enum class OnEdit {
    Clear,      // the result is emptied
    Hide,       // the result is hidden
    Keep,       // the field has no clearing handler: the result stays until the next calculation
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
    ResultDependencies(QObject *window, ChangeRunner runChange)
        : m_window(window), m_runChange(std::move(runChange)) {}

    void declare(std::initializer_list<QWidget *> results, std::initializer_list<QLineEdit *> dependOn, OnEdit onEdit);
    void onChange(QLineEdit *field, std::function<void()> handler);
    // After a fault: the results that depend on these fields are emptied
    // (hidden, or back to their caption, as declared), whatever `onEdit` says.
    void emptyResultsOf(const std::vector<const QLineEdit *> &fields) const;

    const std::vector<ResultDeclaration> &declared() const { return m_declared; }

private:
    void connectField(QLineEdit *field);
    void applyEdit(const QLineEdit *field) const;

    QObject *m_window;
    ChangeRunner m_runChange;
    std::vector<ResultDeclaration> m_declared;
    std::map<const QLineEdit *, std::vector<std::function<void()>>> m_changeHandlers;
};

} // namespace zf
