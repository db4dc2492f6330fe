/*
 * Shows a PlotData as a chart above a table of its points, with one cursor that the mouse, the
 * arrow keys and the table's row selection all move. The view keeps the data and hands the table
 * model only a pointer to that stored copy. setData then rebuilds the chart: x and up to two y
 * units get SI prefixes from scaledUnit, and each series is cut into runs at its missing values.
 * The cursor index drives the cursor line, the reading label, the accessible description and the
 * table row, and it is emitted as cursorMoved. The points export as tab or CSV text, and the chart
 * as PNG, SVG or PDF, or goes to print.
 */
#include "plotmodule/plotview.h"

#include "calc/grouping.h"
#include "calc/help.h"
#include "calc/messages.h"

#include "calc/numbers.h"
#include "calc/printing.h"
#include "calc/settling.h"
#include "calc/sweep.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsLineItem>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMouseEvent>
#include <QPainter>
#include <QPdfWriter>
#include <QScatterSeries>
#include <QScreen>
#include <QSplitter>
#include <QSvgGenerator>
#include <QTableView>
#include <QTextStream>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace zf {

namespace {

// Translates in the "plot" context; the strings passed in are marked with QT_TRANSLATE_NOOP so
// that they can still be extracted.
QString said(const char *source) { return QCoreApplication::translate("plot", source); }

// The units an SI prefix scales; others (dB, %, a pure number, m²) read as they are.
bool takesPrefix(const QString &siSymbol)
{
    // Exact symbol match: "Hz" can become "kHz", while "dB" is never prefixed. The metre is in the
    // list but is only ever scaled down, in scaledUnit.
    static const QStringList kScaled = {QStringLiteral("Hz"), QStringLiteral("H"), QStringLiteral("F"),
                                        QStringLiteral("Ω"),  QStringLiteral("V"), QStringLiteral("A"),
                                        QStringLiteral("W"),  QStringLiteral("m"), QStringLiteral("s"),
                                        QStringLiteral("S"),  QStringLiteral("J"), QStringLiteral("VA")};
    return kScaled.contains(siSymbol);
}

// The chart's numbers in the regional format: the decimal separator is all
// that the regional settings tell apart here, and no grouping is used.
QLocale chartLocale()
{
    // Only a comma separator picks the Italian locale; any other separator gives US English.
    QLocale locale = regional().decimalSeparator == QLatin1String(",") ? QLocale(QLocale::Italian, QLocale::Italy)
                                                                        : QLocale(QLocale::English, QLocale::UnitedStates);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QString heading(const QString &name, const QString &symbol)
{
    // For example ("Frequenza", "Hz") gives "Frequenza [Hz]", and an empty symbol leaves the name
    // alone.
    return symbol.isEmpty() ? name : name + QStringLiteral(" [") + symbol + QLatin1Char(']');
}

// The colours of the series, told apart on a light and on a dark ground.
const QColor kSeriesColours[] = {QColor(0x1f, 0x77, 0xb4), QColor(0xd6, 0x27, 0x28), QColor(0x2c, 0xa0, 0x2c),
                                 QColor(0xff, 0x7f, 0x0e), QColor(0x94, 0x67, 0xbd), QColor(0x8c, 0x56, 0x4b)};

// A value as the table and the cursor show it: seven significant digits in
// the regional format (the copied and saved table has every digit).
QString shown(double x)
{
    // Seven significant digits: 1234.5 stays "1234.5" and 1e-9 becomes "1e-09". Text without an
    // exponent goes through the regional conversion. Exponent text only has its point and its
    // leading minus replaced, and the exponent's own sign is left as it is.
    QString text = QString::number(x, 'g', 7);
    // Written with the point and no grouping: the regional format's separators and grouping.
    if (!text.contains(QLatin1Char('e')))
        return inRegionalFormat(text, QLatin1Char('.'));
    text.replace(QLatin1Char('.'), regional().decimalSeparator);
    if (text.startsWith(QLatin1Char('-')))
        text.replace(0, 1, regional().negativeSign);
    return text;
}

bool darkGround(const QWidget *w)
{
    // Lightness runs from 0 to 255, and below the midpoint counts as dark. This picks the chart
    // theme and the mark and cursor colours.
    return w->palette().color(QPalette::Window).lightness() < 128;
}

} // namespace

// The returned divisor turns a value in the unit into the prefixed unit, so value / divisor is
// what is drawn. The default divisor is 1, and it keeps the unit's symbol only when isNumber
// holds.
ScaledUnit scaledUnit(const Unit &unit, double magnitude)
{
    ScaledUnit scaled{1, unit.isNumber() ? unit.symbol() : QString()};
    // Units outside the list, and NaN, infinite or zero magnitudes, stay unscaled; zero would
    // otherwise reach log10 and give minus infinity.
    if (!takesPrefix(unit.siSymbol()) || !std::isfinite(magnitude) || magnitude == 0)
        return scaled;
    struct Prefix {
        int exponent;
        const char16_t *symbol;
    };
    static const Prefix kPrefixes[] = {{-12, u"p"}, {-9, u"n"}, {-6, u"µ"}, {-3, u"m"}, {0, u""},
                                       {3, u"k"},   {6, u"M"},  {9, u"G"},  {12, u"T"}};
    const double si = std::fabs(magnitude) * unit.siFactor();
    // Rounds the decade down to a multiple of three. For example si = 47000 gives log10 4.67, /3 =
    // 1.56, floor 1, so 3 and "k"; si = 0.0022 gives -2.66, /3 = -0.89, floor -1, so -3 and "m".
    // The clamp keeps extreme values at p or T.
    const int exponent = std::clamp(int(std::floor(std::log10(si) / 3)) * 3, -12, 12);
    for (const Prefix &p : kPrefixes)
        if (p.exponent == exponent) {
            // A metre is not scaled up: kilometres and megametres are not how a length is read here.
            if (unit.siSymbol() == QLatin1String("m") && exponent > 0)
                break;
            // The value is converted to SI first, then divided by the power of ten. With siFactor
            // 1 and exponent 3 the divisor is 1000, so 47000 Hz is drawn as 47 kHz.
            scaled.divisor = std::pow(10.0, exponent) / unit.siFactor();
            scaled.symbol = QString::fromUtf16(p.symbol) + unit.siSymbol();
            return scaled;
        }
    // Only reached for a metre at kilometres or more, where the loop broke: it is drawn in plain
    // metres, and 1/siFactor converts the unit's values to SI.
    if (unit.siSymbol() == QLatin1String("m") && exponent > 0) {
        scaled.divisor = 1 / unit.siFactor();
        scaled.symbol = unit.siSymbol();
    }
    return scaled;
}

// ---- the table -------------------------------------------------------------

class PlotTableModel : public QAbstractTableModel
{
public:
    explicit PlotTableModel(QObject *parent) : QAbstractTableModel(parent) {}

    // Only the pointer is kept, so the PlotData must outlive the model or be replaced first. The
    // reset makes the view query every row and header again.
    void setData(const PlotData *data)
    {
        beginResetModel();
        m_data = data;
        endResetModel();
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        // A flat table: an index that is valid as a parent has no children.
        return parent.isValid() || !m_data ? 0 : int(m_data->x.size());
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        // Column 0 is x, then one column per series, and the notes column comes last: two series
        // give four columns, with the notes in column 3.
        return parent.isValid() || !m_data ? 0 : int(m_data->series.size()) + 2;
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!m_data || !index.isValid())
            return {};
        const std::size_t row = std::size_t(index.row());
        const int column = index.column();
        const int notes = int(m_data->series.size()) + 1;
        if (role == Qt::TextAlignmentRole)
            return column == notes ? QVariant(Qt::AlignLeft | Qt::AlignVCenter) : QVariant(Qt::AlignRight | Qt::AlignVCenter);
        // Only display text and accessible text are served; every other role gets an empty
        // variant.
        if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
            return {};
        if (column == 0)
            return shown(m_data->x[row]);
        if (column == notes)
            return row < m_data->reasons.size() ? m_data->reasons[row] : QString();
        // column - 1 because column 0 holds x. Each series is indexed by the same row as x.
        const std::optional<double> &v = m_data->series[std::size_t(column - 1)].values[row];
        if (v)
            return shown(*v);
        // A missing value is blank on screen but spoken as "nessun valore", so a screen reader
        // does not skip the cell.
        return role == Qt::AccessibleTextRole ? said(QT_TRANSLATE_NOOP("plot", "nessun valore")) : QString();
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (!m_data || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
            return {};
        // Row headers count from 1.
        if (orientation == Qt::Vertical)
            return section + 1;
        if (section == 0)
            return heading(m_data->xName, m_data->xUnit.symbol());
        if (section == int(m_data->series.size()) + 1)
            return said(QT_TRANSLATE_NOOP("plot", "Nota"));
        const PlotSeries &s = m_data->series[std::size_t(section - 1)];
        return heading(s.name, s.unit.symbol());
    }

private:
    const PlotData *m_data = nullptr;
};

// ---- the view --------------------------------------------------------------

PlotView::PlotView(QWidget *parent) : QWidget(parent)
{
    m_chart = new QChart;
    // Axis labels then follow the chart's locale, which rebuildChart sets from the regional
    // settings.
    m_chart->setLocalizeNumbers(true);
    m_chart->legend()->setAlignment(Qt::AlignBottom);
    m_chartView = new QChartView(m_chart, this);
    m_chartView->setObjectName(QStringLiteral("grfgrafico"));
    m_chartView->setRenderHint(QPainter::Antialiasing);
    m_chartView->setFocusPolicy(Qt::StrongFocus);
    m_chartView->setMinimumSize(480, 300);
    m_chartView->setAccessibleName(said(QT_TRANSLATE_NOOP("plot", "Grafico")));
    // Tracking lets moves without a pressed button reach eventFilter. Mouse events are filtered on
    // the viewport and keys on the view itself.
    m_chartView->viewport()->setMouseTracking(true);
    m_chartView->viewport()->installEventFilter(this);
    m_chartView->installEventFilter(this);
    // One cursor line, over the series, whatever the data drawn.
    m_cursorLine = new QGraphicsLineItem(m_chart);
    m_cursorLine->setZValue(20);
    m_cursorLine->hide();
    // The plot area moves on a resize or when an axis changes, and the line's pixel position has
    // to follow it.
    connect(m_chart, &QChart::plotAreaChanged, this, [this] { placeCursorLine(); });

    m_reading = new QLabel(this);
    m_reading->setObjectName(QStringLiteral("lblcursore"));
    m_reading->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_reading->setWordWrap(true);

    m_model = new PlotTableModel(this);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("tblpunti"));
    m_table->setAccessibleName(said(QT_TRANSLATE_NOOP("plot", "Tabella dei punti")));
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setTabKeyNavigation(false);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Sized by a sample of the rows, not by each of a thousand: the widths vary little.
    m_table->horizontalHeader()->setResizeContentsPrecision(64);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    // Selecting a table row moves the cursor. setCursorIndex in turn sets the table's current row,
    // and the index comparison here, along with the one in setCursorIndex, ends that loop.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                if (current.isValid() && current.row() != m_cursor)
                    setCursorIndex(current.row());
            });

    auto *chartSide = new QWidget(this);
    auto *chartLayout = new QVBoxLayout(chartSide);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    chartLayout->addWidget(m_chartView, 1);
    chartLayout->addWidget(m_reading);
    auto *split = new QSplitter(Qt::Vertical, this);
    split->setObjectName(QStringLiteral("spldivisione"));
    split->addWidget(chartSide);
    split->addWidget(m_table);
    // The chart gets three parts of the height and the table two; neither can be collapsed.
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    split->setChildrenCollapsible(false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(split);
}

PlotView::~PlotView() = default;

void PlotView::setData(PlotData data)
{
    // The old cursor row is kept across new data and clamped into the new range. With no previous
    // cursor it starts in the middle: 101 points give row 50, while a previous 80 with 40 new
    // points gives 39.
    const int previous = m_cursor;
    m_data = std::move(data);
    // The model points at the member after the move, so the pointer stays valid until the next
    // setData.
    m_model->setData(&m_data);
    rebuildChart();
    // Reset so that setCursorIndex does not stop on an unchanged index and refreshes the line and
    // the label for the new data.
    m_cursor = -1;
    if (!m_data.x.empty())
        setCursorIndex(std::clamp(previous < 0 ? int(m_data.x.size()) / 2 : previous, 0, int(m_data.x.size()) - 1));
    else {
        m_reading->clear();
        m_cursorLine->hide();
    }
}

void PlotView::rebuildChart()
{
    // removeAxis hands each axis back to the caller, so it is deleted here to avoid leaking one
    // set of axes per rebuild.
    m_chart->removeAllSeries();
    for (QAbstractAxis *axis : m_chart->axes())
        m_chart->removeAxis(axis), delete axis;
    // The locale and the theme are read again on each rebuild, so changed regional settings or a
    // changed palette show after the next setData.
    m_chart->setLocale(chartLocale());
    m_chart->setTheme(darkGround(this) ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    m_chart->setTitle(m_data.title);
    QFont titleFont = font();
    titleFont.setBold(true);
    m_chart->setTitleFont(titleFont);
    // Empty data leaves only the title, with no axes and no series.
    if (m_data.x.empty())
        return;

    // The x axis, scaled to its largest value.
    double xMagnitude = 0;
    for (double x : m_data.x)
        xMagnitude = std::max(xMagnitude, std::fabs(x));
    // On a logarithmic scale the middle of the range, in a unit that reads well at both ends.
    if (m_data.logarithmicX && m_data.x.front() > 0 && m_data.x.back() > 0)
        xMagnitude = std::sqrt(m_data.x.front() * m_data.x.back());
    m_xScale = scaledUnit(m_data.xUnit, xMagnitude);
    // The logarithmic axis is used only when every x is positive; otherwise it falls back to
    // linear even if a logarithmic axis was asked for.
    const bool logarithmic = m_data.logarithmicX
                             && std::all_of(m_data.x.begin(), m_data.x.end(), [](double x) { return x > 0; });
    QAbstractAxis *xAxis = nullptr;
    if (logarithmic) {
        auto *axis = new QLogValueAxis;
        axis->setLabelFormat(QStringLiteral("%.6g"));
        // Decades where the range spans two or more; else its octaves, so
        // that a range of one decade still reads on several ticks.
        double low = INFINITY, high = 0;
        for (double x : m_data.x)
            low = std::min(low, x), high = std::max(high, x);
        // For example 20 to 20000 spans three decades, giving base 10 with eight minor ticks
        // between decades; 100 to 500 spans 0.7 of a decade, giving base 2.
        const bool decades = std::log10(high / low) >= 2;
        axis->setBase(decades ? 10 : 2);
        axis->setMinorTickCount(decades ? 8 : 0);
        xAxis = axis;
    } else {
        auto *axis = new QValueAxis;
        axis->setLabelFormat(QStringLiteral("%.6g"));
        xAxis = axis;
    }
    xAxis->setTitleText(heading(m_data.xName, m_xScale.symbol));
    m_chart->addAxis(xAxis, Qt::AlignBottom);

    // One y axis per unit, two at most: the first on the left, the second on the right.
    std::vector<QString> units;
    for (const PlotSeries &s : m_data.series)
        if (std::find(units.begin(), units.end(), s.unit.symbol()) == units.end())
            units.push_back(s.unit.symbol());
    if (units.size() > 2)
        units.resize(2);
    std::vector<QValueAxis *> yAxes;
    std::vector<ScaledUnit> yScales;
    for (std::size_t u = 0; u < units.size(); ++u) {
        // The range covers every series sharing this unit, with missing values ignored; magnitude
        // picks the prefix.
        double magnitude = 0, low = INFINITY, high = -INFINITY;
        QStringList names;
        Unit unit;
        for (const PlotSeries &s : m_data.series)
            if (s.unit.symbol() == units[u]) {
                unit = s.unit;
                names << s.name;
                for (const std::optional<double> &v : s.values)
                    if (v) {
                        magnitude = std::max(magnitude, std::fabs(*v));
                        low = std::min(low, *v);
                        high = std::max(high, *v);
                    }
            }
        const ScaledUnit scale = scaledUnit(unit, magnitude);
        auto *axis = new QValueAxis;
        axis->setLabelFormat(QStringLiteral("%.6g"));
        axis->setTitleText(heading(names.join(QStringLiteral(", ")), scale.symbol));
        // If every value is missing, low stays infinite and the axis keeps its default range.
        if (std::isfinite(low)) {
            // 5% padding: 2 to 12 pads by 0.5, giving 1.5 to 12.5 before the nice numbers. A flat
            // line at 3 pads by 0.15 and a flat line at 0 by 1. The bounds are divided by the
            // divisor to match the scaled points.
            const double pad = high > low ? (high - low) * 0.05 : low != 0 ? std::fabs(low) * 0.05 : 1;
            axis->setRange((low - pad) / scale.divisor, (high + pad) / scale.divisor);
            axis->applyNiceNumbers();
        }
        // The second axis draws no grid of its own over the first's.
        axis->setGridLineVisible(u == 0);
        m_chart->addAxis(axis, u == 0 ? Qt::AlignLeft : Qt::AlignRight);
        yAxes.push_back(axis);
        yScales.push_back(scale);
    }
    // Gives the index into yAxes and yScales, or -1 for a dropped unit.
    const auto axisOf = [&](const PlotSeries &s) -> int {
        auto it = std::find(units.begin(), units.end(), s.unit.symbol());
        return it == units.end() ? -1 : int(it - units.begin());
    };

    const double xLow = *std::min_element(m_data.x.begin(), m_data.x.end()) / m_xScale.divisor;
    const double xHigh = *std::max_element(m_data.x.begin(), m_data.x.end()) / m_xScale.divisor;
    // With every x equal there is no range to set, and the axis keeps its default.
    if (xLow < xHigh) {
        xAxis->setRange(xLow, xHigh);
        // Ticks on round values (1, 2 or 5 times a power of ten) within the data's own range.
        if (auto *linear = qobject_cast<QValueAxis *>(xAxis)) {
            // Aims at about five intervals of 1, 2 or 5 times a power of ten. For 0 to 3.2: raw
            // 0.64, decade 0.1, ratio 6.4, so the step is 0.5. The anchor is the first multiple of
            // the step at or above xLow: for xLow 0.3, that is 0.5.
            const double raw = (xHigh - xLow) / 5;
            const double decade = std::pow(10.0, std::floor(std::log10(raw)));
            const double step = raw / decade < 1.5 ? decade : raw / decade < 3.5 ? 2 * decade : raw / decade < 7.5 ? 5 * decade : 10 * decade;
            linear->setTickType(QValueAxis::TicksDynamic);
            linear->setTickAnchor(std::ceil(xLow / step) * step);
            linear->setTickInterval(step);
        }
    }

    // Each series in runs between its gaps, one legend entry for all of them.
    for (std::size_t i = 0; i < m_data.series.size(); ++i) {
        const PlotSeries &s = m_data.series[i];
        const int a = axisOf(s);
        if (a < 0)
            continue;
        // The series' own colour if it has one, else its index, wrapped modulo six: series 7 gets
        // colour 1.
        const QColor colour = kSeriesColours[std::size_t(s.colour >= 0 ? s.colour : int(i)) % std::size(kSeriesColours)];
        QPen pen(colour, 2);
        // Series on the right axis are dashed and variants dotted or dash-dot, so the axis and the
        // variant still show without colour.
        if (a == 1)
            pen.setStyle(s.variant ? Qt::DashDotLine : Qt::DashLine);
        else if (s.variant)
            pen.setStyle(Qt::DotLine);
        bool first = true;
        // Consecutive present values form one run. For [1, -, 2, 3] this gives two line series,
        // {1} and {2, 3}; a single-point run shows its point, since it draws no line.
        for (std::size_t p = 0; p < s.values.size();) {
            if (!s.values[p]) {
                ++p;
                continue;
            }
            auto *line = new QLineSeries;
            line->setName(s.name);
            line->setPen(pen);
            QList<QPointF> points;
            for (; p < s.values.size() && s.values[p]; ++p)
                points.append({m_data.x[p] / m_xScale.divisor, *s.values[p] / yScales[std::size_t(a)].divisor});
            line->replace(points);
            line->setPointsVisible(points.size() == 1);
            m_chart->addSeries(line);
            line->attachAxis(xAxis);
            line->attachAxis(yAxes[std::size_t(a)]);
            // Runs after the first hide their legend markers, which leaves one entry per series.
            if (!first)
                for (QLegendMarker *marker : m_chart->legend()->markers(line))
                    marker->setVisible(false);
            first = false;
        }
    }

    // The marked points, one legend entry for each name.
    QStringList marksNamed;
    for (const PlotMark &mark : m_data.marks) {
        const bool namedBefore = marksNamed.contains(mark.name);
        marksNamed << mark.name;
        const double x = mark.x / m_xScale.divisor;
        // A mark without values is a dotted vertical line over the left axis's range, read after
        // applyNiceNumbers. It is skipped when there is no y axis.
        if (mark.values.empty()) {
            if (yAxes.empty())
                continue;
            auto *line = new QLineSeries;
            line->setName(mark.name);
            line->setPen(QPen(darkGround(this) ? Qt::lightGray : Qt::darkGray, 1, Qt::DotLine));
            line->append(x, yAxes[0]->min());
            line->append(x, yAxes[0]->max());
            m_chart->addSeries(line);
            line->attachAxis(xAxis);
            line->attachAxis(yAxes[0]);
            if (namedBefore)
                for (QLegendMarker *marker : m_chart->legend()->markers(line))
                    marker->setVisible(false);
            continue;
        }
        bool named = namedBefore;
        // Each axis gets its own scatter series. The mark's values are indexed like m_data.series,
        // and values of dropped units are skipped; an axis with no values gets no series, and the
        // empty one is deleted.
        for (std::size_t a = 0; a < yAxes.size(); ++a) {
            auto *dots = new QScatterSeries;
            dots->setName(mark.name);
            dots->setMarkerSize(11);
            dots->setColor(darkGround(this) ? QColor(0xff, 0xd7, 0x00) : QColor(0x20, 0x20, 0x20));
            dots->setBorderColor(dots->color());
            for (std::size_t i = 0; i < m_data.series.size() && i < mark.values.size(); ++i)
                if (axisOf(m_data.series[i]) == int(a) && mark.values[i])
                    dots->append(x, *mark.values[i] / yScales[a].divisor);
            if (dots->count() == 0) {
                delete dots;
                continue;
            }
            m_chart->addSeries(dots);
            dots->attachAxis(xAxis);
            dots->attachAxis(yAxes[a]);
            if (named)
                for (QLegendMarker *marker : m_chart->legend()->markers(dots))
                    marker->setVisible(false);
            // After the first scatter series is added, later ones under this name hide their
            // legend markers.
            named = true;
        }
    }

    m_cursorLine->setPen(QPen(darkGround(this) ? QColor(0xe0, 0xe0, 0xe0) : QColor(0x40, 0x40, 0x40), 1, Qt::DashLine));
    m_cursorLine->setZValue(20);
}

void PlotView::placeCursorLine()
{
    if (!m_cursorLine)
        return;
    const QList<QAbstractSeries *> series = m_chart->series();
    // Mapping needs the axes of a series, so the line stays hidden with no series or no cursor.
    if (m_cursor < 0 || series.isEmpty()) {
        m_cursorLine->hide();
        return;
    }
    // Only the x position matters; the line then spans the whole height of the plot area.
    const QPointF at = m_chart->mapToPosition(QPointF(m_data.x[std::size_t(m_cursor)] / m_xScale.divisor, 0), series.front());
    const QRectF area = m_chart->plotArea();
    m_cursorLine->setLine(at.x(), area.top(), at.x(), area.bottom());
    // The half-pixel tolerance keeps a cursor on the first or last point visible despite rounding.
    m_cursorLine->setVisible(at.x() >= area.left() - 0.5 && at.x() <= area.right() + 0.5);
}

// Linear scan in scaled chart units, with the earliest index winning a tie. It returns -1 only for
// empty data.
int PlotView::nearestIndex(double chartX) const
{
    int best = -1;
    double distance = INFINITY;
    for (std::size_t i = 0; i < m_data.x.size(); ++i) {
        const double d = std::fabs(m_data.x[i] / m_xScale.divisor - chartX);
        if (d < distance) {
            distance = d;
            best = int(i);
        }
    }
    return best;
}

void PlotView::setCursorIndex(int index)
{
    if (m_data.x.empty())
        return;
    // Clamping stops key steps at the ends: Left on row 0 asks for -1, is clamped to 0, and then
    // returns as unchanged.
    index = std::clamp(index, 0, int(m_data.x.size()) - 1);
    if (index == m_cursor)
        return;
    m_cursor = index;
    placeCursorLine();
    m_reading->setText(cursorText());
    m_chartView->setAccessibleDescription(cursorText());
    // The row is only set when it differs, so the table's signal does not call back needlessly.
    if (m_table->currentIndex().row() != index)
        m_table->setCurrentIndex(m_model->index(index, 0));
    emit cursorMoved(index);
}

// For example "f = 1000 Hz; V = 2,5 V (note)". The values are unprefixed, in the data's own units,
// with seven digits.
QString PlotView::cursorText() const
{
    if (m_cursor < 0)
        return {};
    const std::size_t i = std::size_t(m_cursor);
    const auto withUnit = [](double v, const Unit &unit) {
        return unit.symbol().isEmpty() ? shown(v) : shown(v) + QLatin1Char(' ') + unit.symbol();
    };
    QStringList parts{m_data.xName + QStringLiteral(" = ") + withUnit(m_data.x[i], m_data.xUnit)};
    for (const PlotSeries &s : m_data.series)
        parts << s.name + QStringLiteral(" = ")
                     + (s.values[i] ? withUnit(*s.values[i], s.unit) : said(QT_TRANSLATE_NOOP("plot", "nessun valore")));
    QString text = parts.join(QStringLiteral("; "));
    if (i < m_data.reasons.size() && !m_data.reasons[i].isEmpty())
        text += QStringLiteral(" (") + m_data.reasons[i] + QLatin1Char(')');
    return text;
}

namespace {

// Copies the PlotData into a SweepTable for the text writer; rows past the end of reasons get
// empty notes.
SweepTable asTable(const PlotData &data)
{
    SweepTable table;
    table.input = {QString(), data.xName, data.xUnit};
    for (const PlotSeries &s : data.series)
        table.results.push_back({QString(), s.name, s.unit});
    for (std::size_t i = 0; i < data.x.size(); ++i) {
        SweepRow row{data.x[i], {}, i < data.reasons.size() ? data.reasons[i] : QString()};
        for (const PlotSeries &s : data.series)
            row.values.push_back(s.values[i]);
        table.rows.push_back(std::move(row));
    }
    return table;
}

} // namespace

QString PlotView::tableText() const
{
    // The first character of the regional separator, or '.' when the setting is empty; the fields
    // are tab-separated.
    const QChar decimal = regional().decimalSeparator.isEmpty() ? QLatin1Char('.') : regional().decimalSeparator.front();
    return tableAsText(asTable(m_data), decimal, QLatin1Char('\t'));
}

void PlotView::copyTable() const { QApplication::clipboard()->setText(tableText()); }

QString PlotView::csvText(QChar decimalSeparator) const
{
    // A comma decimal uses ';' between fields so that the two do not clash; otherwise ','.
    return tableAsText(asTable(m_data), decimalSeparator,
                       decimalSeparator == QLatin1Char(',') ? QLatin1Char(';') : QLatin1Char(','));
}

bool PlotView::saveCsv(const QString &path, QChar decimalSeparator) const
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray bytes = csvText(decimalSeparator).toUtf8();
    // Success needs every byte written and a successful flush; the file closes when it leaves
    // scope.
    return file.write(bytes) == bytes.size() && file.flush();
}

// A given path skips the dialog, and an empty path, as from a cancelled dialog, does nothing. A
// path without a suffix takes it from the chosen filter, and gets .png when no filter was chosen.
void PlotView::askAndSavePicture(QWidget *parent, const QString &caption, const QString &baseName, const QString &given)
{
    QString filter;
    QString path = given.isEmpty() ? QFileDialog::getSaveFileName(parent, caption, baseName,
                                                                  QStringLiteral("PNG (*.png);;SVG (*.svg);;PDF (*.pdf)"), &filter)
                                   : given;
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += filter.startsWith(QLatin1String("SVG"))   ? QStringLiteral(".svg")
                : filter.startsWith(QLatin1String("PDF")) ? QStringLiteral(".pdf")
                                                          : QStringLiteral(".png");
    if (!savePicture(path))
        present(parent, {said(QT_TRANSLATE_NOOP("plotview", "IL FILE NON SI SALVA: %1")).arg(path), errorTitle()});
}

void placeBeside(QWidget *window, QWidget *owner, QSize size)
{
    const QScreen *screen = owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    // Wide enough for its whole caption: a calculator's long title follows
    // the window's own name.
    size.setWidth(std::max(size.width(), captionWidth(window)));
    window->resize(size);
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const QRect beside = owner->frameGeometry();
    // Tried 8 pixels to the right of the owner, then to its left, then flush with the screen's
    // right edge. For a room of 0 to 1919, an owner from 400 to 1500 and a width of 600: 2108
    // overflows, -208 is off the left, so 1319.
    int left = beside.right() + 8;
    if (left + size.width() > room.right())
        left = beside.left() - 8 - size.width();
    if (left < room.left())
        left = room.right() - size.width();
    // Aligned with the owner's top, but moved up so that the bottom fits, and never above the
    // room.
    const int top = std::clamp(beside.top(), room.top(), std::max(room.top(), room.bottom() - size.height()));
    window->move(std::max(room.left(), left), top);
}

bool closesOrHelps(QWidget *window, QKeyEvent *event, const char *formName)
{
    // Only unmodified Escape and F1 are handled; true means the key was used.
    if (event->modifiers() != Qt::NoModifier)
        return false;
    if (event->key() == Qt::Key_Escape) {
        window->close();
        return true;
    }
    if (event->key() == Qt::Key_F1) {
        help::showPage(window, QLatin1String(formName));
        return true;
    }
    return false;
}

bool PlotView::savePicture(const QString &path)
{
    // The format follows the suffix, in any case. Any suffix other than svg or pdf is written as
    // PNG.
    const QString suffix = QFileInfo(path).suffix().toLower();
    const QSize size = m_chartView->size();
    if (suffix == QLatin1String("svg")) {
        QSvgGenerator svg;
        svg.setFileName(path);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(m_data.title);
        QPainter painter;
        if (!painter.begin(&svg))
            return false;
        m_chartView->render(&painter);
        return painter.end();
    }
    if (suffix == QLatin1String("pdf")) {
        QPdfWriter pdf(path);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(QPageLayout::Landscape);
        pdf.setTitle(m_data.title);
        pdf.setResolution(300);
        QPainter painter;
        if (!painter.begin(&pdf))
            return false;
        const QRect page = painter.viewport();
        // Fits the view's size on the page keeping its aspect ratio: a 3300×2300 page and an
        // 800×500 view give min(4.125, 4.6) = 4.125.
        const double scale = std::min(double(page.width()) / size.width(), double(page.height()) / size.height());
        painter.scale(scale, scale);
        m_chartView->render(&painter, QRectF(0, 0, size.width(), size.height()));
        return painter.end();
    }
    return m_chartView->grab().save(path, "PNG");
}

void PlotView::print()
{
    PrintJob job(m_chartView);
    if (!job.cancelled())
        job.print();
}

bool PlotView::eventFilter(QObject *watched, QEvent *event)
{
    // Inside the plot area the pointer moves the cursor to the nearest x. False is returned, so
    // the view still gets the event.
    if (watched == m_chartView->viewport()
        && (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonPress)) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const QList<QAbstractSeries *> series = m_chart->series();
        if (!series.isEmpty()) {
            const QPointF inChart = m_chart->mapFromScene(m_chartView->mapToScene(mouse->position().toPoint()));
            if (m_chart->plotArea().contains(inChart)) {
                const QPointF value = m_chart->mapToValue(inChart, series.front());
                setCursorIndex(nearestIndex(value.x()));
            }
        }
        if (event->type() == QEvent::MouseButtonPress)
            m_chartView->setFocus(Qt::MouseFocusReason);
        return false;
    }
    if (watched == m_chartView && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // A page is a tenth of the points and at least one: 101 points give 10. With no data,
        // setCursorIndex returns at once.
        const int page = std::max(1, int(m_data.x.size()) / 10);
        switch (key->key()) {
        case Qt::Key_Left: setCursorIndex(m_cursor - 1); return true;
        case Qt::Key_Right: setCursorIndex(m_cursor + 1); return true;
        case Qt::Key_PageDown: setCursorIndex(m_cursor + page); return true;
        case Qt::Key_PageUp: setCursorIndex(m_cursor - page); return true;
        case Qt::Key_Home: setCursorIndex(0); return true;
        case Qt::Key_End: setCursorIndex(int(m_data.x.size()) - 1); return true;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace zf
