#include "windows/misc/listsheet.h"

#include "calc/layout.h"
#include "windows/misc/designsize.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace zf {

ListSheet::ListSheet(const QString &caption, QSize clientTwips, const QString &heading, Id listName,
                     const QString &shownAtOpening, const QStringList &entries)
    : CalculatorWindow(Kind::Reference, caption, clientTwips)
{
    QLabel *Label1 = heading.isEmpty() ? nullptr : note("Label1", heading);
    QComboBox *box = m_box = list(listName, Placeholder(shownAtOpening), Tip(tr("clicca sulla freccia")));
    {
        const QSignalBlocker quiet(box);
        box->addItems(entries);
        box->setCurrentIndex(-1);
    }
    QPushButton *cmdchiudi = button("cmdchiudi", tr("CHIUDI"));
    setBody(column({Label1, row({nullptr, box, nullptr}), nullptr}), {nullptr, {cmdchiudi}});
    exitButton(cmdchiudi);
    keepDesignSize(this, clientTwips);
}

} // namespace zf
