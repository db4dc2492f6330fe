/*
 * Builds Qt layouts from brace lists of cells: column and row fill a new box layout in list order,
 * and grid makes each inner list one row, counting its columns left to right.
 */
#include "calc/layout.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QWidget>

namespace zf {

namespace {

QBoxLayout *box(QBoxLayout *layout, std::initializer_list<Cell> cells)
{
    // A null cell becomes a stretch, which takes the row's or column's spare room.
    for (const Cell &c : cells) {
        if (c.widget)
            layout->addWidget(c.widget);
        else if (c.layout)
            layout->addLayout(c.layout);
        else
            layout->addStretch();
    }
    return layout;
}

} // namespace

QBoxLayout *column(std::initializer_list<Cell> cells) { return box(new QVBoxLayout, cells); }

QBoxLayout *row(std::initializer_list<Cell> cells) { return box(new QHBoxLayout, cells); }

QGridLayout *grid(std::initializer_list<std::initializer_list<Cell>> rows)
{
    auto *layout = new QGridLayout;
    int r = 0;
    for (const auto &cells : rows) {
        int c = 0;
        for (const Cell &cell : cells) {
            if (cell.widget)
                layout->addWidget(cell.widget, r, c);
            else if (cell.layout)
                layout->addLayout(cell.layout, r, c);
            // An empty grid cell still advances the column, so {a, nullptr, b} puts b in column 2.
            ++c;
        }
        ++r;
    }
    return layout;
}

} // namespace zf
