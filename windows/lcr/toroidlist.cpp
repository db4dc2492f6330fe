#include "windows/lcr/toroidlist.h"

#include "calc/grouping.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "windows/lcr/toroidcatalogue.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QPalette>
#include <QGroupBox>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace zf {

// ---- the colour-code table -------------------------------------------------

ColumnLabel::ColumnLabel(QStringList texts, QWidget *parent) : QLabel(parent), m_texts(std::move(texts))
{
    setTextFormat(Qt::PlainText);
}

QStringList ColumnLabel::cells(const QString &text)
{
    static const QRegularExpression gap(QStringLiteral(" {2,}"));
    return text.trimmed().split(gap, Qt::SkipEmptyParts);
}

// The widest cell of each column among all the table's texts, measured in
// bold so that a bold heading and a plain line share the same places.
std::vector<int> ColumnLabel::columnWidths() const
{
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics fm(bold);
    const int gap = 3 * fm.averageCharWidth();
    std::vector<int> widths;
    for (const QString &text : m_texts) {
        const QStringList row = cells(text);
        if (widths.size() < std::size_t(row.size()))
            widths.resize(std::size_t(row.size()), 0);
        for (int i = 0; i < row.size(); ++i)
            widths[std::size_t(i)] = std::max(widths[std::size_t(i)], fm.horizontalAdvance(row[i]) + gap);
    }
    return widths;
}

QSize ColumnLabel::sizeHint() const
{
    int width = 0;
    for (int w : columnWidths())
        width += w;
    // Never narrower than a text as written, blanks and all: its copy and its
    // tool tip read it so.
    for (const QString &text : m_texts)
        width = std::max(width, fontMetrics().horizontalAdvance(text));
    const QMargins m = contentsMargins();
    return QSize(width + m.left() + m.right(), fontMetrics().height() + m.top() + m.bottom());
}

void ColumnLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    std::vector<int> widths = columnWidths();
    const QRect room = contentsRect();
    // The room left over is shared out among the columns, alike in every label
    // of the table, which are as wide as one another.
    int spare = room.width();
    for (int w : widths)
        spare -= w;
    for (std::size_t i = 0; spare > 0 && i < widths.size(); ++i)
        widths[i] += spare / int(widths.size());
    const QStringList row = cells(text());
    int x = room.left();
    for (int i = 0; i < row.size(); ++i) {
        // A text that is not one of the table's runs on at the end.
        const bool inTable = std::size_t(i) < widths.size();
        const int width = inTable ? widths[std::size_t(i)] : std::max(room.right() + 1 - x, 0);
        p.drawText(QRect(x, room.top(), width, room.height()),
                   Qt::AlignVCenter | (inTable ? Qt::AlignHCenter : Qt::AlignLeft), row[i]);
        x += width;
    }
}

// ---- the core display ------------------------------------------------------

namespace {

// A text of the catalogue as the windows show it, in the program's language.
QString catalogueText(const char *text)
{
    // The colour table's sizes are written with the decimal point.
    return inRegionalFormat(QCoreApplication::translate("toroidcatalogue", text), QLatin1Char('.'));
}

// The colour line of a core as shown: its mix, then the colour code.
QString colourLineOf(const ToroidCore &core)
{
    return QString::fromStdString(core.entry.substr(core.entry.size() - 2)) + catalogueText(core.colourText);
}

// Every text the colour-code table can show: its heading and the line of each mix.
QStringList colourCodeTexts()
{
    QStringList texts{catalogueText(kToroidColourHeading)};
    for (const ToroidCore &core : toroidCatalogue()) {
        if (!core.colourText)
            continue;
        const QString line = colourLineOf(core);
        if (!texts.contains(line))
            texts << line;
    }
    return texts;
}

QStringList sizeTexts()
{
    QStringList texts;
    for (const ToroidCore &core : toroidCatalogue()) {
        if (!core.sizeText)
            continue;
        const QString text = catalogueText(core.sizeText);
        if (!texts.contains(text))
            texts << text;
    }
    return texts;
}

} // namespace

void ToroidWindow::declareCoreDisplay(Tip listTip)
{
    cmbnucleo = list("cmbnucleo", Placeholder(
        QCoreApplication::translate("toroidlist", "TOROIDI")), std::move(listTip));
    {
        const QSignalBlocker quiet(cmbnucleo);
        for (const ToroidCore &c : toroidCatalogue())
            cmbnucleo->addItem(QString::fromStdString(c.entry), c.al);
        cmbnucleo->setCurrentIndex(-1);
    }
    lbldimensioni = label("lbldimensioni");
    reserve(lbldimensioni, sizeTexts());
    Frame1 = frame("Frame1", QCoreApplication::translate("toroidlist", " CODICE COLORI IN BASE ALLA MISCELA "));
    const QStringList table = colourCodeTexts();
    lblcolor = declare(new ColumnLabel(table, Frame1), "lblcolor");
    setBold(lblcolor);
    lblcolore = declare(new ColumnLabel(table, Frame1), "lblcolore");
    Frame1->setLayout(column({lblcolor, lblcolore}));
    hide({Frame1});
}

void ToroidWindow::showCore(int position)
{
    m_core = toroidCore(position);
    lblcolor->setText(catalogueText(kToroidColourHeading));
    if (m_core && m_core->colourText)
        lblcolore->setText(colourLineOf(*m_core));
    else
        focusControl(cmbnucleo);
    show({Frame1});
    if (!m_core || !m_core->sizeText) {
        focusControl(cmbnucleo);
        return;
    }
    lbldimensioni->setText(catalogueText(m_core->sizeText));
}

// ---- turns and drawing -----------------------------------------------------

double toroidAl(const ToroidCore *core) { return core ? core->al : 0; }

double toroidTurns(double inductance, double al)
{
    const double turns = 100 * std::sqrt(positive(inductance) / positive(al));
    positive(roundedFixed(turns, 1));
    return turns;
}

QColor toroidPaint(const ToroidCore *core)
{
    if (!core || !core->colourText)
        return QColor(128, 128, 128);
    const QString first = QString::fromUtf8(core->colourText).simplified().section(' ', 0, 0);
    static const struct {
        const char *name;
        QColor colour;
    } kPaints[] = {
        {"MARRONE", QColor(120, 70, 30)}, {"BLU", QColor(40, 70, 200)},   {"ROSSO", QColor(200, 40, 40)},
        {"GRIGIO", QColor(140, 140, 140)}, {"GIALLO", QColor(235, 200, 30)}, {"BIANCO", QColor(240, 240, 235)},
        {"NERO", QColor(35, 35, 35)},     {"VERDE", QColor(30, 150, 70)},
    };
    for (const auto &paint : kPaints)
        if (first == QLatin1String(paint.name))
            return paint.colour;
    return QColor(128, 128, 128);
}

void drawToroidCore(QPainter &p, QPointF centre, double outer, double inner, const ToroidCore *core)
{
    p.save();
    p.setBrush(toroidPaint(core));
    QPainterPath ring;
    ring.addEllipse(centre, outer, outer);
    ring.addEllipse(centre, inner, inner);
    p.drawPath(ring);
    p.restore();
}

} // namespace zf
