#include "windows/volt/smetersheet.h"

#include "calc/grouping.h"
#include "calc/layout.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace zf {

SMeterSheet::SMeterSheet(const QString &caption, const QString &nota1, const QString &nota2, const Row &headings,
                         const std::vector<Row> &rows, const QString &remark)
    : CalculatorWindow(Kind::Reference, caption, {12930, 8985})
{
    QLabel *lblnota1 = note("lblnota1", nota1);
    QLabel *lblnota2 = note("lblnota2", nota2);

    QGridLayout *cells = ruledTable("tabella");
    QWidget *table = cells->parentWidget();
    int number = 0;  // cells are numbered row by row, headings first
    auto addCell = [&](const char *text, int r, int c, bool heading) {
        // The headings are words; the cells, fixed numbers written with the
        // decimal comma and shown in the regional format.
        QLabel *cell = label(Id(QStringLiteral("Label%1").arg(++number)),
                             heading ? tr(text) : inRegionalFormat(QString::fromUtf8(text)), {},
                             table);
        cell->setAutoFillBackground(true);
        QPalette p = cell->palette();
        p.setColor(QPalette::Window, heading ? p.color(QPalette::Button) : p.color(QPalette::Base));
        cell->setPalette(p);
        cell->setAlignment(c == 0 || heading ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
        cell->setContentsMargins(12, 4, 12, 4);
        if (heading)
            setBold(cell);
        cells->addWidget(cell, r, c);
    };
    for (int c = 0; c < 4; ++c)
        addCell(headings[std::size_t(c)], 0, c, true);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; c < 4; ++c)
            addCell(rows[r][std::size_t(c)], int(r) + 1, c, false);
    // The columns share the room by stretch, so that no cell gets less than its text.
    for (int c = 0; c < 4; ++c)
        cells->setColumnStretch(c, 1);

    QLabel *lblremark = remark.isEmpty() ? nullptr : note(Id(QStringLiteral("Label%1").arg(++number)), remark);
    QPushButton *cmdesci = button("cmdesci", tr("E S C I"));
    exitButton(cmdesci);

    setBody(column({lblnota1, lblnota2, row({nullptr, table, nullptr}), lblremark}), {nullptr, {cmdesci}});
}

} // namespace zf
