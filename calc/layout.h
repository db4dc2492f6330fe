#pragma once

#include <QBoxLayout>
#include <QGridLayout>

#include <initializer_list>

namespace zf {

// One place in a row, column or grid: a control, a nested layout, or nothing
// (nullptr: a stretch in a row or column, an empty cell in a grid).
struct Cell {
    Cell(QWidget *w) : widget(w) {}
    Cell(QLayout *l) : layout(l) {}
    Cell(std::nullptr_t) {}
    QWidget *widget = nullptr;
    QLayout *layout = nullptr;
};

QBoxLayout *column(std::initializer_list<Cell> cells);
QBoxLayout *row(std::initializer_list<Cell> cells);
QGridLayout *grid(std::initializer_list<std::initializer_list<Cell>> rows);

} // namespace zf
