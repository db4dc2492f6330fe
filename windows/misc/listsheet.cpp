/*
 * Builds a reference sheet with an optional heading above a drop-down list of entries and a close
 * button. Every entry, and the text shown at opening, is converted from `writtenDecimal` to the
 * regional format before it is shown.
 */
#include "windows/misc/listsheet.h"

#include "calc/grouping.h"
#include "calc/layout.h"
#include "windows/misc/designsize.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace zf {

ListSheet::ListSheet(const QString &caption, QSize clientTwips, const QString &heading, Id listName,
                     const QString &shownAtOpening, const QStringList &entries, QChar writtenDecimal)
    : CalculatorWindow(Kind::Reference, caption, clientTwips)
{
    QLabel *Label1 = heading.isEmpty() ? nullptr : note("Label1", heading);
    QComboBox *box = m_box = list(listName, Placeholder(inRegionalFormat(shownAtOpening, writtenDecimal)), Tip(tr("clicca sulla freccia")));
    {
        // Signals from the box stay blocked while it is filled, so adding entries triggers nothing
        // that listens to it.
        const QSignalBlocker quiet(box);
        for (const QString &entry : entries)
            box->addItem(inRegionalFormat(entry, writtenDecimal));
        // Adding the first item to an empty combo box makes that item current, so the index is
        // reset to -1 and no entry is chosen at opening.
        box->setCurrentIndex(-1);
    }
    QPushButton *cmdchiudi = button("cmdchiudi", tr("CHIUDI"));
    setBody(column({Label1, row({nullptr, box, nullptr}), nullptr}), {nullptr, {cmdchiudi}});
    exitButton(cmdchiudi);
    keepDesignSize(this, clientTwips);
}

} // namespace zf
