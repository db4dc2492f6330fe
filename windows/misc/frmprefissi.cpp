#include "windows/misc/frmprefissi.h"

#include "calc/grouping.h"
#include "calc/layout.h"
#include "calc/windowregistry.h"

#include <QGridLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace zf {

namespace {
// One line each: name, symbol, value as it is written (with the decimal comma;
// shown in the regional format). The names and the headings are words.
const char *const kPrefixes[11][3] = {
    {QT_TRANSLATE_NOOP("frmprefissi", "NOME"), QT_TRANSLATE_NOOP("frmprefissi", "SIMBOLO"),
     QT_TRANSLATE_NOOP("frmprefissi", "VALORE MOLTIPLICATIVO")},
    {QT_TRANSLATE_NOOP("frmprefissi", "tera"), "T", "1000000000000"},
    {QT_TRANSLATE_NOOP("frmprefissi", "giga"), "G", "1000000000"},
    {QT_TRANSLATE_NOOP("frmprefissi", "mega"), "M", "1000000"},
    {QT_TRANSLATE_NOOP("frmprefissi", "chilo"), "k", "1000"},
    {QT_TRANSLATE_NOOP("frmprefissi", "deci"), "d", "0,1"},
    {QT_TRANSLATE_NOOP("frmprefissi", "centi"), "c", "0,01"},
    {QT_TRANSLATE_NOOP("frmprefissi", "milli"), "m", "0,001"},
    {QT_TRANSLATE_NOOP("frmprefissi", "micro"), "µ", "0,000 001"},
    {QT_TRANSLATE_NOOP("frmprefissi", "nano"), "n", "0,000 000 001"},
    {QT_TRANSLATE_NOOP("frmprefissi", "pico"), "p", "0,000 000 000 001"},
};
} // namespace

frmprefissi::frmprefissi()
    : CalculatorWindow(Kind::Reference, tr("VALORI E SIMBOLI DEI PREFISSI MOLTIPLICATIVI"), {6255, 4545})
{
    QGridLayout *cells = ruledTable("tabella");
    QWidget *table = cells->parentWidget();
    // Line r is the label `Label<r+1>`; its cells are numbered by column.
    for (int r = 0; r < 11; ++r) {
        for (int c = 0; c < 3; ++c) {
            const QString text = r == 0 || c == 0 ? tr(kPrefixes[r][c]) : inRegionalFormat(QString::fromUtf8(kPrefixes[r][c]));
            QLabel *cell = label(Id(QStringLiteral("Label%1(%2)").arg(r + 1).arg(c)), text, {}, table);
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
    QPushButton *cmdchiudi = button("cmdchiudi", tr("C H I U D I"));
    setBody(column({row({nullptr, table, nullptr}), nullptr}), {nullptr, {cmdchiudi}});
    exitButton(cmdchiudi);
}

} // namespace zf

ZF_REGISTER_WINDOW(frmprefissi)
