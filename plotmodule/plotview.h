#pragma once

// A plot and the table of the same points, of any data: an x quantity and y
// series, each with its name and unit, gaps with their reason, and marked
// points. The axes carry the quantities' names and units, their tick labels
// scaled by an SI prefix and in the regional format; a second unit has a y
// axis of its own on the right. A cursor reads the values under the mouse,
// and from the keyboard point by point (the arrows, Home, End); the table
// is a real table view with headers, for a screen reader. The view copies
// its table as tab-separated text, saves it as CSV, saves the plot as PNG,
// SVG or PDF and prints it through the print module.

#include "calc/quantity.h"

#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class QChart;
class QChartView;
class QGraphicsLineItem;
class QKeyEvent;
class QLabel;
class QTableView;

namespace zf {

class PlotTableModel;

struct PlotSeries {
    QString name;
    Unit unit;
    std::vector<std::optional<double>> values;  // one per x; none for a gap
    int colour = -1;       // the index of its colour, to draw two series alike; -1 for its own place
    bool variant = false;  // drawn with dots: a variant of a series in the same colour
};

// A point marked on the plot (the calculator's current point, a design
// frequency), with the value of each series there where it has one.
struct PlotMark {
    QString name;
    double x = 0;
    std::vector<std::optional<double>> values;  // one per series, or none at all: a vertical line
};

struct PlotData {
    QString title;
    QString xName;
    Unit xUnit;
    std::vector<double> x;
    std::vector<PlotSeries> series;
    std::vector<QString> reasons;  // one per x: why a series has a gap there, or empty
    std::vector<PlotMark> marks;
    bool logarithmicX = false;
};

// How a value of `unit` around `magnitude` reads best: a factor that divides
// it and the unit that then names it ("µH" at 3e-6 H), for the axes.
struct ScaledUnit {
    double divisor = 1;  // a value in the data's unit divided by this is in `symbol`
    QString symbol;
};
ScaledUnit scaledUnit(const Unit &unit, double magnitude);

class PlotView : public QWidget
{
    Q_OBJECT
public:
    explicit PlotView(QWidget *parent = nullptr);
    ~PlotView() override;

    void setData(PlotData data);
    const PlotData &data() const { return m_data; }

    // The point the cursor is on (an index of x), or -1 without points.
    int cursorIndex() const { return m_cursor; }
    void setCursorIndex(int index);
    // What the cursor reads: the x and each series' value there.
    QString cursorText() const;

    // The table as tab-separated text, a header of names and units, which
    // pastes into a spreadsheet.
    QString tableText() const;
    void copyTable() const;
    // The table as CSV: with the decimal comma, fields are parted by a
    // semicolon, as regional spreadsheets read them; with the point, by a comma.
    QString csvText(QChar decimalSeparator) const;
    bool saveCsv(const QString &path, QChar decimalSeparator) const;
    // The plot as a picture, by the file's suffix: .png, .svg or .pdf.
    bool savePicture(const QString &path);
    // The picture saved where the user chooses (or at `given`, where the
    // scenario driver names the file), with the chosen type's suffix where the
    // name has none; a file that cannot be written is said.
    void askAndSavePicture(QWidget *parent, const QString &caption, const QString &baseName, const QString &given);
    void print();

    QTableView *table() const { return m_table; }
    QChartView *chartView() const { return m_chartView; }

signals:
    void cursorMoved(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rebuildChart();
    void placeCursorLine();
    int nearestIndex(double chartX) const;

    PlotData m_data;
    QChart *m_chart = nullptr;
    QChartView *m_chartView = nullptr;
    QGraphicsLineItem *m_cursorLine = nullptr;
    QLabel *m_reading = nullptr;
    QTableView *m_table = nullptr;
    PlotTableModel *m_model = nullptr;
    ScaledUnit m_xScale;
    int m_cursor = -1;
};

// A plot's window at `size`, beside its calculator `owner` where the screen
// has room, on its right or else its left.
void placeBeside(QWidget *window, QWidget *owner, QSize size);

// Escape closes a plot's window and F1 opens its help page `formName`, as in
// every window of the program; true where the key was one of them.
bool closesOrHelps(QWidget *window, QKeyEvent *event, const char *formName);

} // namespace zf
