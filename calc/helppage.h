#pragma once

// The help page as a screen reader reads it: a document whose text has no
// private marker characters (a table's frame is marked in the text Qt keeps,
// and would be spoken or copied as such), and whose parts are its headings,
// paragraphs, lists with their items and tables with their cells, in the
// order of the page, so that a screen reader moves by heading or by table.

#include <QAccessible>
#include <QRect>
#include <QString>

#include <vector>

class QTextBrowser;
class QTextDocument;

namespace zf::help {

// A part of the page: its role, its text and where it is in the document.
struct PagePart {
    QAccessible::Role role;
    QString text;
    int level = 0;  // a heading's
    QRectF place;   // in the document's coordinates
    std::vector<PagePart> parts;
};

// The parts of a page, in reading order.
std::vector<PagePart> pageParts(const QTextDocument *document);

// The page's text as a screen reader gets it: the document's text with every
// frame marker and paragraph separator a line break, character for character.
QString readableText(const QTextDocument *document);

// Makes `page` read as above; once per browser, after which each new page
// it shows is read anew.
void makeReadable(QTextBrowser *page);

} // namespace zf::help
