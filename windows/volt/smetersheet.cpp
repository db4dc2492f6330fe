#include "windows/volt/smetersheet.h"

#include "calc/layout.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace zf {

SMeterSheet::SMeterSheet(const QString &form, const QString &caption, const QString &nota1, const QString &nota2,
                         const Row &headings, const std::vector<Row> &rows, const QString &remark)
    : CalculatorWindow(form, Kind::Reference, caption, {12930, 8985})
{
    QLabel *lblnota1 = label(QStringLiteral("lblnota1"), nota1);
    QLabel *lblnota2 = label(QStringLiteral("lblnota2"), nota2);
    for (QLabel *n : {lblnota1, lblnota2})
        n->setWordWrap(true);

    // The cells sit one pixel apart on a darker ground, which draws the rules
    // of the table at any font size.
    auto *table = new QFrame(this);
    table->setObjectName(QStringLiteral("tabella"));
    table->setAutoFillBackground(true);
    QPalette rules = table->palette();
    rules.setColor(QPalette::Window, rules.color(QPalette::Mid));
    table->setPalette(rules);
    auto *cells = new QGridLayout(table);
    cells->setSpacing(1);
    cells->setContentsMargins(1, 1, 1, 1);
    int number = 0;  // cells are numbered row by row, headings first
    auto addCell = [&](const char *text, int r, int c, bool heading) {
        QLabel *cell = label(QStringLiteral("Label%1").arg(++number), QString::fromUtf8(text), {}, table);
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

    QLabel *lblremark = nullptr;
    if (!remark.isEmpty()) {
        lblremark = label(QStringLiteral("Label%1").arg(++number), remark);
        lblremark->setWordWrap(true);
    }
    QPushButton *cmdesci = button(QStringLiteral("cmdesci"), QStringLiteral("E S C I"));
    exitButton(cmdesci);

    setBody(column({lblnota1, lblnota2, nullptr, row({nullptr, table, nullptr}), lblremark, nullptr,
                    row({nullptr, cmdesci, nullptr})}));
}

} // namespace zf
