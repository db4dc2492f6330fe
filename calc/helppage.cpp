/*
 * Makes a help page's QTextBrowser readable by screen readers. makeReadable installs an
 * accessibility factory once and attaches a PartsOfPage object to the browser. For such a browser
 * the factory returns a PageInterface, which gives the plain text and cursor, and whose children
 * are the page's parts: headings, paragraphs, lists with items, tables with cells. PartsOfPage
 * builds those parts lazily from the document layout. It drops them, and every PartInterface
 * registered for them, whenever the contents change, because each PartInterface holds pointers
 * into that parts vector.
 */
#include "calc/helppage.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessibleWidget>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

#include <map>
#include <memory>

namespace zf::help {

namespace {

// The property name under which a browser keeps its PartsOfPage; the factory checks that it is
// present.
const char *const kParts = "zfHelpParts";

// simplified() trims the text and collapses runs of whitespace, so a block of blanks gives "" and
// callers skip it.
QString blockText(const QTextBlock &block) { return block.text().simplified(); }

// Joins the non-empty blocks of a cell with single spaces; the blocks "5,7", "" and "mm" give "5,7
// mm".
QString cellText(const QTextTableCell &cell)
{
    QStringList texts;
    for (QTextFrame::iterator it = cell.begin(); !it.atEnd(); ++it)
        if (const QTextBlock block = it.currentBlock(); block.isValid() && !blockText(block).isEmpty())
            texts << blockText(block);
    return texts.join(QLatin1Char(' '));
}

// Walks one frame in document order and appends its parts; any frame that is not a table is
// flattened into the same level by recursion. Consecutive items of one QTextList gather under one
// List part. A frame or a non-empty ordinary block closes the open list, but an empty block does
// not.
void addParts(const QTextDocument *document, QTextFrame *frame, std::vector<PagePart> &parts)
{
    QAbstractTextDocumentLayout *layout = document->documentLayout();
    const QTextList *openList = nullptr;
    for (QTextFrame::iterator it = frame->begin(); !it.atEnd(); ++it) {
        if (QTextFrame *child = it.currentFrame()) {
            openList = nullptr;
            auto *table = qobject_cast<QTextTable *>(child);
            if (!table) {
                addParts(document, child, parts);
                continue;
            }
            // The table's place is its frame's bounding rect; one Cell part per distinct cell is
            // added under it, row by row.
            PagePart part{QAccessible::Table, QString(), 0, layout->frameBoundingRect(table), {}};
            for (int row = 0; row < table->rows(); ++row)
                for (int column = 0; column < table->columns(); ++column) {
                    const QTextTableCell cell = table->cellAt(row, column);
                    // cellAt on a spanned position returns the spanning cell, whose row and column
                    // are its first ones. A cell covering (2,0) and (2,1) is added only at (2,0).
                    if (cell.row() != row || cell.column() != column)
                        continue;  // a cell spanning more than one
                    // The cell's place is the union of its blocks' rects; uniting a null QRectF
                    // with a rect gives that rect.
                    QRectF place;
                    for (QTextFrame::iterator c = cell.begin(); !c.atEnd(); ++c)
                        if (c.currentBlock().isValid())
                            place |= layout->blockBoundingRect(c.currentBlock());
                    part.parts.push_back({QAccessible::Cell, cellText(cell), 0, place, {}});
                }
            parts.push_back(std::move(part));
            continue;
        }
        const QTextBlock block = it.currentBlock();
        const QString text = blockText(block);
        if (text.isEmpty())
            continue;
        const QRectF place = layout->blockBoundingRect(block);
        if (const QTextList *list = block.textList()) {
            // A new List part starts when the list changes, or when the last part is not a list.
            // The empty check guards back().
            if (list != openList || parts.empty() || parts.back().role != QAccessible::List)
                parts.push_back({QAccessible::List, QString(), 0, QRectF(), {}});
            openList = list;
            parts.back().place |= place;
            parts.back().parts.push_back({QAccessible::ListItem, text, 0, place, {}});
            continue;
        }
        openList = nullptr;
        // headingLevel() is 0 for an ordinary block, which becomes a Paragraph.
        const int level = block.blockFormat().headingLevel();
        parts.push_back({level > 0 ? QAccessible::Heading : QAccessible::Paragraph, text, level, place, {}});
    }
}

// The parts of the page a browser shows, made again when the page changes,
// and the interfaces that expose them (owned by Qt's registry once made).
class PartsOfPage : public QObject
{
public:
    // Parented to the page, so it is destroyed with it. Any edit to the document discards the
    // parts, and the next parts() call rebuilds them.
    explicit PartsOfPage(QTextBrowser *page) : QObject(page), m_page(page)
    {
        connect(page->document(), &QTextDocument::contentsChanged, this, &PartsOfPage::forget);
    }
    ~PartsOfPage() override { forget(); }

    // Built on the first call after a change. The returned reference and the addresses inside it
    // last only until the next change.
    const std::vector<PagePart> &parts()
    {
        if (!m_made) {
            m_parts = pageParts(m_page->document());
            m_made = true;
        }
        return m_parts;
    }
    QAccessibleInterface *interfaceOf(const PagePart *part, const PagePart *parent);
    QTextBrowser *page() const { return m_page; }

private:
    // Registered interfaces are deleted before the vector is cleared, because each one points at a
    // part inside it.
    void forget()
    {
        for (const auto &[part, id] : m_interfaces)
            QAccessible::deleteAccessibleInterface(id);
        m_interfaces.clear();
        m_parts.clear();
        m_made = false;
    }
    QTextBrowser *m_page;
    std::vector<PagePart> m_parts;
    bool m_made = false;
    // Keyed by the part's address in m_parts, so a key is good only until the next forget().
    std::map<const PagePart *, QAccessible::Id> m_interfaces;
};

// Null for a browser that makeReadable never saw.
PartsOfPage *partsOf(QTextBrowser *page) { return static_cast<PartsOfPage *>(page->property(kParts).value<QObject *>()); }

// The whole page: a document, its text readable and its parts its children.
class PageInterface : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit PageInterface(QTextBrowser *page) : QAccessibleWidget(page, QAccessible::Document) {}

    QTextBrowser *page() const { return static_cast<QTextBrowser *>(widget()); }

    // Also offers the text interface, so a screen reader can read and select the page's text.
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The children are the top-level parts, built on demand.
    int childCount() const override
    {
        PartsOfPage *parts = partsOf(page());
        return parts ? int(parts->parts().size()) : 0;
    }
    QAccessibleInterface *child(int index) const override
    {
        PartsOfPage *parts = partsOf(page());
        if (!parts || index < 0 || index >= int(parts->parts().size()))
            return nullptr;
        return parts->interfaceOf(&parts->parts()[std::size_t(index)], nullptr);
    }
    // A linear search. It works because interfaceOf returns the same registered interface for the
    // same part each time.
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (int i = 0; i < childCount(); ++i)
            if (this->child(i) == child)
                return i;
        return -1;
    }
    // No hit testing: no child is found for any point.
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    // Text.
    QString text(QAccessible::Text t) const override { return QAccessibleWidget::text(t); }
    // A slice of the plain text from start up to end; start 3 and end 8 give five characters.
    QString text(int start, int end) const override
    {
        return readableText(page()->document()).mid(start, end - start);
    }
    int characterCount() const override { return int(readableText(page()->document()).size()); }
    int cursorPosition() const override { return page()->textCursor().position(); }
    void setCursorPosition(int position) override
    {
        QTextCursor cursor = page()->textCursor();
        cursor.setPosition(position);
        page()->setTextCursor(cursor);
    }
    // The page has at most one selection, index 0. Any other index, or no selection, reports 0 and
    // 0.
    void selection(int index, int *start, int *end) const override
    {
        const QTextCursor cursor = page()->textCursor();
        *start = *end = 0;
        if (index == 0 && cursor.hasSelection()) {
            *start = cursor.selectionStart();
            *end = cursor.selectionEnd();
        }
    }
    int selectionCount() const override { return page()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override
    {
        QTextCursor cursor = page()->textCursor();
        cursor.clearSelection();
        page()->setTextCursor(cursor);
    }
    // The anchor goes at start and the cursor at end, so end may lie before start.
    void setSelection(int, int start, int end) override
    {
        QTextCursor cursor = page()->textCursor();
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        page()->setTextCursor(cursor);
    }
    // The offset is clamped to the text's length. cursorRect() is in viewport coordinates and is
    // mapped to the screen.
    QRect characterRect(int offset) const override
    {
        QTextCursor cursor(page()->document());
        cursor.setPosition(std::clamp(offset, 0, characterCount()));
        const QRect r = page()->cursorRect(cursor);
        return QRect(page()->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    // The reverse of characterRect(): a screen point is mapped into the viewport, and the cursor
    // position there is returned.
    int offsetAtPoint(const QPoint &point) const override
    {
        return page()->cursorForPosition(page()->viewport()->mapFromGlobal(point)).position();
    }
    // Only start counts: the cursor moves there and the view scrolls until it shows.
    void scrollToSubstring(int start, int) override
    {
        setCursorPosition(start);
        page()->ensureCursorVisible();
    }
    // The whole text is reported as one run with no attributes.
    QString attributes(int offset, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        Q_UNUSED(offset);
        return {};
    }
};

// A heading, paragraph, list, item, table or cell of the page.
class PartInterface : public QAccessibleInterface
{
public:
    PartInterface(PartsOfPage *parts, const PagePart *part, const PagePart *parent)
        : m_parts(parts), m_part(part), m_parent(parent) {}

    // Valid while its PartsOfPage lives; the QPointer turns null once that is destroyed with the
    // page.
    bool isValid() const override { return !m_parts.isNull(); }
    // No QObject stands behind a part; the interface is registered directly with Qt's registry by
    // interfaceOf().
    QObject *object() const override { return nullptr; }
    QWindow *window() const override
    {
        return m_parts ? m_parts->page()->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    // A part without a parent is top-level. Its parent is the page's interface, which the factory
    // provides.
    QAccessibleInterface *parent() const override
    {
        if (!m_parts)
            return nullptr;
        if (!m_parent)
            return QAccessible::queryAccessibleInterface(m_parts->page());
        // The parent's own parent is the page: parts nest once (a list, a table).
        return m_parts->interfaceOf(m_parent, nullptr);
    }
    // Only lists and tables have children; each child is created with this part as its parent.
    QAccessibleInterface *child(int index) const override
    {
        if (!m_parts || index < 0 || index >= childCount())
            return nullptr;
        return m_parts->interfaceOf(&m_part->parts[std::size_t(index)], m_part);
    }
    int childCount() const override { return m_parts ? int(m_part->parts.size()) : 0; }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (int i = 0; i < childCount(); ++i)
            if (this->child(i) == child)
                return i;
        return -1;
    }
    QString text(QAccessible::Text t) const override
    {
        if (!m_parts)
            return {};
        if (t == QAccessible::Name)
            return m_part->text;
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}
    // The place is in document coordinates, so the scroll offsets are subtracted before mapping to
    // the screen. A part at y=600 with the page scrolled by 400 lies at viewport y=200.
    QRect rect() const override
    {
        if (!m_parts)
            return {};
        QTextBrowser *page = m_parts->page();
        const QPoint scrolled(page->horizontalScrollBar()->value(), page->verticalScrollBar()->value());
        const QRect r = m_part->place.toAlignedRect().translated(-scrolled);
        return QRect(page->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return m_part->role; }
    // Every part is read-only. It is offscreen when its rect, mapped back into the viewport, does
    // not meet the visible viewport.
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        if (m_parts && !m_parts->page()->viewport()->rect().intersects(
                           QRect(m_parts->page()->viewport()->mapFromGlobal(rect().topLeft()), rect().size())))
            s.offscreen = true;
        return s;
    }

private:
    QPointer<PartsOfPage> m_parts;
    const PagePart *m_part;
    const PagePart *m_parent;
};

// Returns the interface already registered for this part while the registry still has it.
// Otherwise it makes a new one, which the registry then owns.
QAccessibleInterface *PartsOfPage::interfaceOf(const PagePart *part, const PagePart *parent)
{
    if (const auto found = m_interfaces.find(part); found != m_interfaces.end())
        if (QAccessibleInterface *made = QAccessible::accessibleInterface(found->second))
            return made;
    auto *made = new PartInterface(this, part, parent);
    m_interfaces[part] = QAccessible::registerAccessibleInterface(made);
    return made;
}

// Qt asks this factory for every object. Returning nullptr for anything other than a browser with
// parts leaves Qt's usual interface in place.
QAccessibleInterface *pageInterface(const QString &, QObject *object)
{
    auto *page = qobject_cast<QTextBrowser *>(object);
    return page && partsOf(page) ? new PageInterface(page) : nullptr;
}

} // namespace

std::vector<PagePart> pageParts(const QTextDocument *document)
{
    std::vector<PagePart> parts;
    addParts(document, document->rootFrame(), parts);
    return parts;
}

// The text, character count and character offsets all come from this one plain text.
QString readableText(const QTextDocument *document) { return document->toPlainText(); }

// std::exchange installs the factory once for the whole process. A page that already has its
// PartsOfPage does not get a second one.
void makeReadable(QTextBrowser *page)
{
    static bool installed = false;
    if (!std::exchange(installed, true))
        QAccessible::installFactory(pageInterface);
    if (!partsOf(page))
        page->setProperty(kParts, QVariant::fromValue(static_cast<QObject *>(new PartsOfPage(page))));
}

} // namespace zf::help
