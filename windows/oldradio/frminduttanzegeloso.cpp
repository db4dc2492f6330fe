/*
 * Shows a fixed table of RF chokes. Each entry of kChokes becomes one row of four cells (number,
 * millihenry, milliampere, ohm) under a bold header row, in a ruled grid. All cells of a column
 * share one list, through which each cell reports the column's widest width as its own size hint,
 * so that every cell of a column is equally wide.
 */
#include "windows/oldradio/frminduttanzegeloso.h"

#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <memory>
#include <vector>

namespace zf {

namespace {

struct Choke {
    int number;
    double millihenry;
    int milliampere;
    double ohm;
};
const Choke kChokes[] = {
    {555, 0.1, 250, 5},   {556, 1, 100, 30},      {557, 3, 70, 60},    {558, 10, 40, 240},
    {559, 30, 30, 440},   {815, 0.005, 350, 1},   {816, 0.003, 500, 0.4},
};

// A cell of the table, as wide as the widest cell of its column: the cells
// fill the table, and the rules between them run straight.
class TableCell : public QLabel
{
public:
    // The cell registers itself in its column's list at construction. The shared pointer keeps
    // that list alive for as long as any cell of the column is alive.
    TableCell(const QString &text, std::shared_ptr<std::vector<const TableCell *>> column, QWidget *parent)
        : QLabel(text, parent), m_column(std::move(column))
    {
        m_column->push_back(this);
    }
    QSize sizeHint() const override
    {
        QSize size = QLabel::sizeHint();
        // Calls QLabel::sizeHint on the others, not this override; calling the override would have
        // each cell ask every other cell again, without end. The hint is read at layout time,
        // after all cells of the column exist.
        for (const TableCell *cell : *m_column)
            size.setWidth(std::max(size.width(), cell->QLabel::sizeHint().width()));
        return size;
    }

private:
    std::shared_ptr<std::vector<const TableCell *>> m_column;
};

} // namespace

frminduttanzegeloso::frminduttanzegeloso()
    : CalculatorWindow(Kind::Reference, tr("INDUTTANZE RF PRODOTTE DALLA GELOSO"), {8000, 4500})
{
    openWhereTheSystemPlaces();  // not centred, unlike the other sheets
    QLabel *lbltitolo = label("lbltitolo", tr("CARATTERISTICHE PRINCIPALI DELLE PIU' COMUNI INDUTTANZE RF "
                                              "PRODOTTE DALLA \"NOTA CASA\""));
    setBold(lbltitolo);

    QGridLayout *cells = ruledTable("tabella");
    QWidget *tabella = cells->parentWidget();

    const char *const names[] = {"lblnumero(%1)", "lblinduttanza(%1)", "lblcorrente(%1)", "lblresistenza(%1)"};
    const QStringList headings = {tr("NUMERO"), tr("INDUTT. mH"), tr("MAX mA"), tr("RESISTENZA")};
    for (int c = 0; c < 4; ++c) {
        // A new list for each column, which addCell captures by reference, so only cells of column
        // c share it.
        auto column = std::make_shared<std::vector<const TableCell *>>();
        auto addCell = [&](const QString &name, const QString &text, int r) {
            auto *cell = declare(new TableCell(text, column, tabella), Id(name));
            cell->setAutoFillBackground(true);
            QPalette p = cell->palette();
            // The header row takes the button colour, and data rows the base colour.
            p.setColor(QPalette::Window, r == 0 ? p.color(QPalette::Button) : p.color(QPalette::Base));
            cell->setPalette(p);
            cell->setContentsMargins(12, 4, 12, 4);
            // The numbers line up on their last digit, the choke numbers and headings centred.
            cell->setAlignment(r == 0 || c == 0 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
            if (r == 0)
                setBold(cell);
            cells->addWidget(cell, r, c);
        };
        addCell(QStringLiteral("lbltestata(%1)").arg(c), headings[c], 0);
        // r counts data rows from 0 for the names, while the grid row is r + 1 below the header.
        // For example, choke 556 is r = 1: in column 1 it is named lblinduttanza(1), sits in grid
        // row 2 and shows formatGeneral(1).
        int r = 0;
        for (const Choke &k : kChokes) {
            const QString text = c == 0   ? formatGeneral(k.number)
                                 : c == 1 ? formatGeneral(k.millihenry)
                                 : c == 2 ? formatGeneral(k.milliampere)
                                          : formatGeneral(k.ohm);
            addCell(QString::fromLatin1(names[c]).arg(r), text, r + 1);
            ++r;
        }
    }

    QPushButton *cmdesci = button("cmdesci", tr("C H I U D I"));
    exitButton(cmdesci);
    setBody(column({lbltitolo, row({nullptr, tabella, nullptr}), nullptr}), {nullptr, {cmdesci}});
}

} // namespace zf

ZF_REGISTER_WINDOW(frminduttanzegeloso)
