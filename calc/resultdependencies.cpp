#include "calc/resultdependencies.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace zf {

void ResultDependencies::declare(std::initializer_list<QWidget *> results, std::initializer_list<QLineEdit *> dependOn,
                                 OnEdit onEdit)
{
    for (QWidget *r : results) {
        auto *label = qobject_cast<QLabel *>(r);
        m_declared.push_back({r, std::vector<QLineEdit *>(dependOn), onEdit, label ? label->text() : QString()});
    }
    for (QLineEdit *f : dependOn)
        connectField(f);
}

void ResultDependencies::onChange(QLineEdit *field, std::function<void()> handler)
{
    connectField(field);
    m_changeHandlers[field].push_back(std::move(handler));
}

// One connection per field: the declared results are dealt with first, then
// the window's own Change handlers run in the order they were given.
void ResultDependencies::connectField(QLineEdit *field)
{
    if (m_changeHandlers.count(field))
        return;
    m_changeHandlers[field];
    QObject::connect(field, &QLineEdit::textChanged, m_window, [this, field] {
        applyEdit(field);
        const auto handlers = m_changeHandlers[field];  // a handler may add another
        for (const auto &handler : handlers)
            m_runChange(handler, field);
    });
}

void ResultDependencies::applyEdit(const QLineEdit *field) const
{
    for (const ResultDeclaration &d : m_declared) {
        if (std::find(d.fields.begin(), d.fields.end(), field) == d.fields.end())
            continue;
        if (d.onEdit == OnEdit::Clear) {
            if (auto *l = qobject_cast<QLabel *>(d.result))
                l->clear();
        } else if (d.onEdit == OnEdit::Hide) {
            d.result->hide();
        } else if (d.onEdit == OnEdit::Restore) {
            if (auto *l = qobject_cast<QLabel *>(d.result))
                l->setText(d.designCaption);
        }
    }
}

void ResultDependencies::emptyResultsOf(const std::vector<const QLineEdit *> &fields) const
{
    for (const ResultDeclaration &d : m_declared) {
        const bool concerned = std::any_of(d.fields.begin(), d.fields.end(), [&](const QLineEdit *f) {
            return std::find(fields.begin(), fields.end(), f) != fields.end();
        });
        if (!concerned)
            continue;
        if (d.onEdit == OnEdit::Hide)
            d.result->hide();
        else if (auto *l = qobject_cast<QLabel *>(d.result))
            l->setText(d.onEdit == OnEdit::Restore ? d.designCaption : QString());
    }
}

} // namespace zf
