#include "calc/resultdependencies.h"

#include "calc/declarations.h"

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QLineEdit>
#include <QSet>

#include <algorithm>

namespace zf {

namespace {
const char *const kDesignFont = "zfDesignFont";
const char *const kDesignPalette = "zfDesignPalette";
} // namespace

void ResultDependencies::declare(std::initializer_list<QWidget *> results, std::initializer_list<QLineEdit *> dependOn,
                                 OnEdit onEdit)
{
    m_undeclared.reset();  // a declaration after the opening is looked for again
    for (QWidget *r : results) {
        auto *label = qobject_cast<QLabel *>(r);
        m_declared.push_back({r, std::vector<QLineEdit *>(dependOn), onEdit, label ? label->text() : QString()});
        // A legend that shows a value in the result style goes back to its
        // caption in the caption's own font and colour.
        if (label && onEdit == OnEdit::Restore) {
            label->setProperty(kDesignFont, label->font());
            label->setProperty(kDesignPalette, label->palette());
        }
    }
    for (QLineEdit *f : dependOn)
        connectField(f);
}

void ResultDependencies::onChange(QLineEdit *field, std::function<void()> handler)
{
    connectField(field);
    m_changeHandlers[field].push_back(std::move(handler));
}

void ResultDependencies::connectEveryField()
{
    m_opened = true;
    if (m_live)
        return;
    for (QLineEdit *f : m_window->findChildren<QLineEdit *>())
        if (!f->isReadOnly() && !qobject_cast<QComboBox *>(f->parentWidget()))
            connectField(f);
}

// One connection per field: the results that depend on it are dealt with
// first, then the window's own Change handlers run in the order they were
// given. Only the user's edits count (typing, pasting, dropping, an input
// method, undoing): a handler's own write into a field leaves alone what it
// has written, whether before or after.
void ResultDependencies::connectField(QLineEdit *field)
{
    if (m_changeHandlers.count(field))
        return;
    m_changeHandlers[field];
    QObject::connect(field, &QLineEdit::textEdited, m_window, [this, field] {
        applyEdit(field);
        const auto handlers = m_changeHandlers[field];  // a handler may add another
        for (const auto &handler : handlers)
            m_runChange(handler, field);
    });
}

void ResultDependencies::empty(const ResultDeclaration &d)
{
    if (d.onEdit == OnEdit::Hide)
        d.result->hide();
    else if (auto *l = qobject_cast<QLabel *>(d.result)) {
        l->setText(d.onEdit == OnEdit::Restore ? d.designCaption : QString());
        if (d.onEdit == OnEdit::Restore) {
            // Set only where a handler changed them: setting them costs a
            // resolution through every child, on each keystroke.
            const QFont font = l->property(kDesignFont).value<QFont>();
            const QPalette palette = l->property(kDesignPalette).value<QPalette>();
            if (l->font() != font)
                l->setFont(font);
            if (l->palette() != palette)
                l->setPalette(palette);
        }
    }
}

std::vector<QLabel *> ResultDependencies::undeclaredResults() const
{
    if (m_undeclared) {
        std::vector<QLabel *> alive;
        for (const QPointer<QLabel> &l : *m_undeclared)
            if (l)
                alive.push_back(l);
        return alive;
    }
    std::vector<QLabel *> found;
    // Asked at every edit: the declared results are looked up, not searched.
    QSet<const QWidget *> declared;
    declared.reserve(qsizetype(m_declared.size()));
    for (const ResultDeclaration &d : m_declared)
        declared.insert(d.result);
    for (QLabel *l : m_window->findChildren<QLabel *>())
        if (!declared.contains(l) && controls::isResult(l))
            found.push_back(l);
    if (m_opened)
        m_undeclared.emplace(found.begin(), found.end());
    return found;
}

void ResultDependencies::applyEdit(const QLineEdit *field) const
{
    for (const ResultDeclaration &d : m_declared)
        if (d.onEdit != OnEdit::Recompute && std::find(d.fields.begin(), d.fields.end(), field) != d.fields.end())
            empty(d);
    if (!m_live)
        for (QLabel *l : undeclaredResults())
            l->clear();
}

void ResultDependencies::emptyResultsOf(const std::vector<const QLineEdit *> &fields) const
{
    for (const ResultDeclaration &d : m_declared)
        if (std::any_of(d.fields.begin(), d.fields.end(), [&](const QLineEdit *f) {
                return std::find(fields.begin(), fields.end(), f) != fields.end();
            }))
            empty(d);
}

void ResultDependencies::emptyBeforeChoice() const
{
    // The choices the window makes while it opens find no result of earlier inputs.
    if (!m_opened)
        return;
    for (const ResultDeclaration &d : m_declared)
        if (d.onEdit != OnEdit::Recompute)
            empty(d);
    for (QLabel *l : undeclaredResults())
        l->clear();
}

} // namespace zf
