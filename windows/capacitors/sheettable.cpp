/*
 * Styles a QLabel as a table cell: a filled background in the palette's Button colour for headings
 * or its Base colour otherwise, fixed margins, and bold type for headings.
 */
#include "windows/capacitors/sheettable.h"

#include <QLabel>
#include <QPalette>

namespace zf {

void styleTableCell(QLabel *cell, bool heading, Qt::Alignment alignment)
{
    cell->setAutoFillBackground(true);
    QPalette p = cell->palette();
    p.setColor(QPalette::Window, heading ? p.color(QPalette::Button) : p.color(QPalette::Base));
    cell->setPalette(p);
    cell->setAlignment(alignment);
    cell->setContentsMargins(12, 3, 12, 3);
    if (heading) {
        QFont f = cell->font();
        f.setBold(true);
        cell->setFont(f);
    }
}

} // namespace zf
