#include "windows/misc/frmprefissi.h"

#include "calc/layout.h"
#include "calc/windowregistry.h"

#include <QGridLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace zf {

namespace {
// One line each: name, symbol, value as it is written.
const char *const kPrefixes[11][3] = {
    {"NOME", "SIMBOLO", "VALORE MOLTIPLICATIVO"},
    {"tera", "T", "1.000.000.000.000"},
    {"giga", "G", "1.000.000.000"},
    {"mega", "M", "1.000.000"},
    {"chilo", "K", "1.000"},
    {"deci", "d", "0,1"},
    {"centi", "c", "0,01"},
    {"milli", "m", "0,001"},
    {"micro", "u", "0,000 001"},
    {"nano", "n", "0,000 000 001"},
    {"pico", "p", "0,000 000 000 001"},
};
} // namespace

frmprefissi::frmprefissi()
    : CalculatorWindow(Kind::Reference, QStringLiteral("VALORI E SIMBOLI DEI PREFISSI MOLTIPLICATIVI"), {6255, 4545})
{
    QGridLayout *cells = ruledTable("tabella");
    QWidget *table = cells->parentWidget();
    // Line r is the label `Label<r+1>`; its cells are numbered by column.
    for (int r = 0; r < 11; ++r) {
        for (int c = 0; c < 3; ++c) {
            QLabel *cell = label(Id(QStringLiteral("Label%1(%2)").arg(r + 1).arg(c)),
                                 QString::fromLatin1(kPrefixes[r][c]), {}, table);
            cell->setAutoFillBackground(true);
            QPalette p = cell->palette();
            p.setColor(QPalette::Window, r == 0 ? p.color(QPalette::Button) : p.color(QPalette::Base));
            cell->setPalette(p);
            // Names and symbols centred, values right-aligned as numbers are.
            cell->setAlignment(r == 0 || c < 2 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
            cell->setContentsMargins(12, 2, 12, 2);
            if (r == 0)
                setBold(cell);
            cells->addWidget(cell, r, c);
        }
    }
    QPushButton *cmdchiudi = button("cmdchiudi", QStringLiteral("C H I U D I"));
    setBody(column({row({nullptr, table, nullptr}), nullptr}), {nullptr, {cmdchiudi}});
    exitButton(cmdchiudi);
}

} // namespace zf

ZF_REGISTER_WINDOW(frmprefissi)
