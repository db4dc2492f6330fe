#include "windows/misc/frmconduttori.h"

#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QGlyphRun>
#include <QHash>
#include <QHeaderView>
#include <QPainter>
#include <QPalette>
#include <QRawFont>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>

#include <algorithm>
#include <cmath>
#include <list>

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
// every cell's text would take most of the window's opening. A figure's digits
// and separator are placed glyph by glyph from their advances, measured once
// per font, without the shaping and line layout of a general text.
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
        const QVariant font = index.data(Qt::FontRole);
        const QFont cellFont = font.isValid() ? font.value<QFont>() : option.font;
        const QColor ink = option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
        const QRect room = option.rect.adjusted(kCellMargin, 0, -kCellMargin, 0);
        const QString figure = index.data().toString();
        if (!drawFigure(painter, cellFont, ink, room, figure)) {
            painter->save();
            painter->setFont(cellFont);
            painter->setPen(ink);
            const QVariant alignment = index.data(Qt::TextAlignmentRole);
            painter->drawText(room, alignment.isValid() ? alignment.toInt() : int(Qt::AlignLeft | Qt::AlignVCenter),
                              figure);
            painter->restore();
        }
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            focus.backgroundColor = option.palette.color(group, selected ? QPalette::Highlight : QPalette::Base);
            const QWidget *view = option.widget;
            (view ? view->style() : QApplication::style())->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, view);
        }
    }

private:
    struct Glyph {
        quint32 index = 0;
        qreal advance = 0;
    };
    struct Face {
        QFont font;
        QRawFont raw;
        qreal ascent = 0, height = 0;
        QHash<QChar, Glyph> glyphs;
    };

    // The figure right-aligned and centred in `room` in `font`, as
    // drawText places it; false where the font has no glyph of its own for a
    // character, which the general drawing then finds elsewhere.
    bool drawFigure(QPainter *painter, const QFont &font, const QColor &ink, const QRect &room,
                    const QString &figure) const
    {
        Face &face = faceOf(font);
        if (!face.raw.isValid())
            return false;
        QList<quint32> indexes;
        QList<QPointF> positions;
        indexes.reserve(figure.size());
        positions.reserve(figure.size());
        qreal x = 0;
        for (const QChar c : figure) {
            auto found = face.glyphs.constFind(c);
            if (found == face.glyphs.constEnd()) {
                const QList<quint32> glyph = face.raw.glyphIndexesForString(QString(c));
                if (glyph.size() != 1 || glyph.front() == 0)
                    return false;
                const QList<QPointF> advance = face.raw.advancesForGlyphIndexes(glyph);
                found = face.glyphs.insert(c, {glyph.front(), advance.front().x()});
            }
            indexes << found->index;
            positions << QPointF(x, 0);
            x += found->advance;
        }
        QGlyphRun run;
        run.setRawFont(face.raw);
        run.setGlyphIndexes(indexes);
        run.setPositions(positions);
        const QPointF baseline(room.x() + room.width() - x, room.y() + (room.height() - face.height) / 2 + face.ascent);
        // The pen alone changes: a glyph run carries its own font.
        const QPen pen = painter->pen();
        painter->setPen(ink);
        painter->drawGlyphRun(baseline, run);
        painter->setPen(pen);
        return true;
    }

    // The cells take turns between two fonts, the diameters' bold and the
    // figures' own.
    Face &faceOf(const QFont &font) const
    {
        for (Face &face : m_faces)
            if (face.font == font)
                return face;
        const QFontMetricsF metrics(font);
        m_faces.push_back({font, QRawFont::fromFont(font), metrics.ascent(), metrics.ascent() + metrics.descent(), {}});
        return m_faces.back();
    }

    mutable std::list<Face> m_faces;
};

// The headings' sizes measured once: the view asks for them at every change
// of its geometry as it opens, and each is a text of three lines.
class HeadingRow : public QHeaderView
{
public:
    using QHeaderView::QHeaderView;

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override
    {
        if (logicalIndex < 0)
            return QHeaderView::sectionSizeFromContents(logicalIndex);
        if (logicalIndex >= m_sizes.size())
            m_sizes.resize(logicalIndex + 1);
        QSize &size = m_sizes[logicalIndex];
        if (!size.isValid())
            size = QHeaderView::sectionSizeFromContents(logicalIndex);
        return size;
    }

    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange
            || event->type() == QEvent::ScreenChangeInternal)
            m_sizes.clear();
        return QHeaderView::event(event);
    }

private:
    mutable QList<QSize> m_sizes;
};

constexpr int kRows = 44, kColumns = 10;

// Every row's figures, row after row, in the regional format in force: worked
// out once for each format, since every opening shows the same.
QStringList figuresInRegionalFormat()
{
    static QString decimal, group;
    static QStringList figures;
    if (figures.isEmpty() || decimal != regional().decimalSeparator || group != regional().groupSeparator) {
        decimal = regional().decimalSeparator;
        group = regional().groupSeparator;
        figures.clear();
        for (int r = 0; r < kRows; ++r)
            figures += rowOf(kDiameters[r]);
    }
    return figures;
}

// The table's figures, worked out once as the window opens: a view asks only
// for the cells it shows, and a cell's text is all it reads.
class WireTable : public QAbstractTableModel
{
public:
    WireTable(const QStringList &headings, const QFont &bold, const QBrush &diameterBackground, QObject *parent)
        : QAbstractTableModel(parent), m_headings(headings), m_bold(bold), m_diameterBackground(diameterBackground)
    {
        m_cells = figuresInRegionalFormat();
    }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : kRows; }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : kColumns; }
    const QString &cell(int r, int c) const { return m_cells[r * kColumns + c]; }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid())
            return {};
        switch (role) {
        case Qt::DisplayRole:
            return cell(index.row(), index.column());
        case Qt::TextAlignmentRole:
            return int(Qt::AlignRight | Qt::AlignVCenter);
        case Qt::FontRole:
            return index.column() == 0 ? QVariant(m_bold) : QVariant();
        case Qt::BackgroundRole:
            return index.column() == 0 ? QVariant(m_diameterBackground) : QVariant();
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < kColumns)
            return m_headings[section];
        return QAbstractTableModel::headerData(section, orientation, role);
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

private:
    QStringList m_headings, m_cells;
    QFont m_bold;
    QBrush m_diameterBackground;
};

// The width of a figure drawn in `metrics`' font, as horizontalAdvance gives
// it: the sum of its characters' advances, each measured once (figures are
// digits and a separator, which no font kerns), rounded once at the end.
class FigureWidths
{
public:
    explicit FigureWidths(const QFont &font) : m_metrics(font) {}
    int operator()(const QString &figure)
    {
        qreal width = 0;
        for (const QChar c : figure) {
            auto found = m_advances.constFind(c);
            if (found == m_advances.constEnd())
                found = m_advances.insert(c, m_metrics.horizontalAdvance(c));
            width += *found;
        }
        return qRound(width);
    }

private:
    QFontMetricsF m_metrics;
    QHash<QChar, qreal> m_advances;
};

} // namespace

frmconduttori::frmconduttori()
    : CalculatorWindow(Kind::Reference, tr("CARATTERISTICHE CONDUTTORI ELETTRICI"), {9795, 12690})
{
    // One view of its 440 cells rather than a widget each: it opens in a fraction
    // of the time, and a screen reader reads it as a table with its headings.
    auto *table = declareControl(new QTableView(this), Id(QStringLiteral("tabella")));
    auto *headingRow = new HeadingRow(Qt::Horizontal, table);
    headingRow->setSectionsClickable(true);  // as the view's own heading row
    headingRow->setHighlightSections(true);
    table->setHorizontalHeader(headingRow);
    auto *rowHeadings = new HeadingRow(Qt::Vertical, table);  // hidden, but still measured by the view
    rowHeadings->setSectionsClickable(true);
    rowHeadings->setHighlightSections(true);
    table->setVerticalHeader(rowHeadings);
    QStringList headings;
    for (int c = 0; c < kColumns; ++c)
        headings << (c == 6 || c == 7 ? tr(kHeadings[c]).arg(printed(kPapers[c - 6], c == 6 ? 3 : 2))
                                      : tr(kHeadings[c]));
    QFont bold = table->font();
    bold.setBold(true);
    auto *cells = new WireTable(headings, bold, table->palette().brush(QPalette::Button), table);
    table->setModel(cells);
    table->setAccessibleName(windowTitle());
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setWordWrap(false);
    table->setItemDelegate(new FigureDelegate(table));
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
    FigureWidths widthOf(bold);
    int width = 0;
    for (int c = 0; c < kColumns; ++c) {
        int widest = headingMetrics.size(0, headings[c]).width();
        for (int r = 0; r < kRows; ++r)
            widest = std::max(widest, widthOf(cells->cell(r, c)));
        const int columnWidth = widest + 2 * kCellMargin;
        table->setColumnWidth(c, columnWidth);
        width += columnWidth;
    }
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setMinimumWidth(width + 2 * table->frameWidth() + table->verticalScrollBar()->sizeHint().width());
    // All of it in view, as the printed sheet shows it.
    table->setMinimumHeight(top->sizeHint().height() + kRows * table->verticalHeader()->defaultSectionSize()
                            + 2 * table->frameWidth());
    // Closed by its title bar only: no buttons.
    setBody(column({row({nullptr, table, nullptr})}));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmconduttori)
