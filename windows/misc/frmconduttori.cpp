#include "windows/misc/frmconduttori.h"

#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QPalette>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <algorithm>
#include <cmath>

namespace zf {

namespace {

const double kDiameters[44] = {0.05, 0.06, 0.07, 0.08, 0.09, 0.10, 0.11, 0.12, 0.13, 0.14, 0.15,
                               0.16, 0.17, 0.18, 0.19, 0.20, 0.22, 0.24, 0.25, 0.26, 0.28, 0.30,
                               0.35, 0.40, 0.45, 0.50, 0.55, 0.60, 0.65, 0.70, 0.75, 0.80, 0.85,
                               0.90, 0.95, 1.00, 1.20, 1.40, 1.50, 1.80, 2.00, 2.50, 3.00, 4.00};

// The two headings with a paper's thickness take it, in the regional format, as %1.
const char *const kHeadings[10] = {
    QT_TRANSLATE_NOOP("frmconduttori", "Diametro\nfilo\nmm"),
    QT_TRANSLATE_NOOP("frmconduttori", "Sezione\n\nmm²"),
    QT_TRANSLATE_NOOP("frmconduttori", "Corrente max\na 3 A/mm²\nA"),
    QT_TRANSLATE_NOOP("frmconduttori", "Corrente max\na 4 A/mm²\nA"),
    QT_TRANSLATE_NOOP("frmconduttori", "Spire\nper cm\n"),
    QT_TRANSLATE_NOOP("frmconduttori", "Spire per cm²\nsenza\ncarta"),
    QT_TRANSLATE_NOOP("frmconduttori", "Spire per cm²\ncon carta\n%1 mm"),
    QT_TRANSLATE_NOOP("frmconduttori", "Spire per cm²\ncon carta\n%1 mm"),
    QT_TRANSLATE_NOOP("frmconduttori", "Peso\n\ng/m"),
    QT_TRANSLATE_NOOP("frmconduttori", "Resistenza\na 15 °C\nΩ/m"),
};
const double kPapers[2] = {0.005, 0.10};  // the thicknesses of the two papers, mm

// Enamelled wire: the enamel adds about 8 % of the diameter and 0,02 mm.
double insulatedDiameter(double d) { return d * 1.08 + 0.02; }

// Copper: 8,9 g/cm³, and 0,01691 Ω mm²/m at 15 °C.
constexpr double kDensity = 8.9, kResistivity15 = 0.01691, kPi = 3.14159265358979;

// A number in the regional format with `decimals` places, its digits not grouped.
QString printed(double x, int decimals)
{
    return formatPattern(x, decimals > 0 ? QStringLiteral("0.") + QString(decimals, QLatin1Char('0'))
                                         : QStringLiteral("0"));
}

// Three significant digits, for the columns that span several magnitudes.
QString printedSignificant(double x)
{
    const int decimals = std::max(0, 2 - int(std::floor(std::log10(x))));
    return printed(x, decimals);
}

QStringList rowOf(double d)
{
    const double section = kPi * d * d / 4;
    const double insulated = insulatedDiameter(d);
    const double turns = 10 / insulated;  // side by side along one centimetre
    return {printed(d, 2),
            printedSignificant(section),
            printedSignificant(section * 3),
            printedSignificant(section * 4),
            printed(turns, 1),
            printed(turns * turns, 0),
            printed(turns * 10 / (insulated + kPapers[0]), 0),
            printed(turns * 10 / (insulated + kPapers[1]), 0),
            printedSignificant(kDensity * section),
            printedSignificant(kResistivity15 / section)};
}

constexpr int kCellMargin = 6;  // on either side of a figure

// Draws a cell's figure as it is: every column is as wide as its widest
// figure, so nothing is cut, and the general delegate's layout and eliding of
// every cell's text would take most of the window's opening.
class FigureDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                           : option.state & QStyle::State_Active  ? QPalette::Active
                                                                                  : QPalette::Inactive;
        const QVariant background = index.data(Qt::BackgroundRole);
        if (selected)
            painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
        else if (background.isValid())
            painter->fillRect(option.rect, background.value<QBrush>());
        painter->save();
        const QVariant font = index.data(Qt::FontRole);
        painter->setFont(font.isValid() ? font.value<QFont>() : option.font);
        painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        const QVariant alignment = index.data(Qt::TextAlignmentRole);
        painter->drawText(option.rect.adjusted(kCellMargin, 0, -kCellMargin, 0),
                          alignment.isValid() ? alignment.toInt() : int(Qt::AlignLeft | Qt::AlignVCenter),
                          index.data().toString());
        painter->restore();
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            focus.backgroundColor = option.palette.color(group, selected ? QPalette::Highlight : QPalette::Base);
            const QWidget *view = option.widget;
            (view ? view->style() : QApplication::style())->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, view);
        }
    }
};

} // namespace

frmconduttori::frmconduttori()
    : CalculatorWindow(Kind::Reference, tr("CARATTERISTICHE CONDUTTORI ELETTRICI"), {9795, 12690})
{
    // One view of its 440 cells rather than a widget each: it opens in a fraction
    // of the time, and a screen reader reads it as a table with its headings.
    auto *table = declareControl(new QTableWidget(44, 10, this), Id(QStringLiteral("tabella")));
    QStringList headings;
    for (int c = 0; c < 10; ++c)
        headings << (c == 6 || c == 7 ? tr(kHeadings[c]).arg(printed(kPapers[c - 6], c == 6 ? 3 : 2))
                                      : tr(kHeadings[c]));
    table->setHorizontalHeaderLabels(headings);
    table->setAccessibleName(windowTitle());
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setWordWrap(false);
    table->setItemDelegate(new FigureDelegate(table));
    QFont bold = table->font();
    bold.setBold(true);
    const QBrush diameterBackground = table->palette().brush(QPalette::Button);
    for (int r = 0; r < 44; ++r) {
        const QStringList values = rowOf(kDiameters[r]);
        for (int c = 0; c < 10; ++c) {
            auto *cell = new QTableWidgetItem(values[c]);
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (c == 0) {
                cell->setFont(bold);
                cell->setBackground(diameterBackground);
            }
            table->setItem(r, c, cell);
        }
    }
    // Every row as high as a line of text; every column as wide as its heading
    // or its widest figure, whichever is wider.
    const QFontMetrics figures(bold);
    table->verticalHeader()->setMinimumSectionSize(figures.height() + 2);
    table->verticalHeader()->setDefaultSectionSize(figures.height() + 2);
    QHeaderView *top = table->horizontalHeader();
    QFont headingFont = top->font();
    headingFont.setBold(true);
    top->setFont(headingFont);
    top->setSectionResizeMode(QHeaderView::Fixed);
    const QFontMetrics headingMetrics(headingFont);
    int width = 0;
    for (int c = 0; c < 10; ++c) {
        int widest = headingMetrics.size(0, headings[c]).width();
        for (int r = 0; r < 44; ++r)
            widest = std::max(widest, figures.horizontalAdvance(table->item(r, c)->text()));
        const int columnWidth = widest + 2 * kCellMargin;
        table->setColumnWidth(c, columnWidth);
        width += columnWidth;
    }
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setMinimumWidth(width + 2 * table->frameWidth() + table->verticalScrollBar()->sizeHint().width());
    // All of it in view, as the printed sheet shows it.
    table->setMinimumHeight(top->sizeHint().height() + 44 * table->verticalHeader()->defaultSectionSize()
                            + 2 * table->frameWidth());
    // Closed by its title bar only: no buttons.
    setBody(column({row({nullptr, table, nullptr})}));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmconduttori)
