#include "windows/lcr/toroidlist.h"

#include "calc/calculatorwindow.h"
#include "calc/numbers.h"
#include "windows/lcr/toroidcatalogue.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace zf {

void fillToroidList(QComboBox *list)
{
    const QSignalBlocker quiet(list);
    for (const ToroidCore &core : toroidCatalogue())
        list->addItem(QString::fromStdString(core.entry), core.al);
    list->setCurrentIndex(-1);
}

const ToroidCore *showToroidCore(CalculatorWindow &window, const ToroidDisplay &display, int position)
{
    const ToroidCore *core = toroidCore(position);
    display.lblcolor->setText(QString::fromUtf8(kToroidColourHeading));
    if (core && core->colourText)
        display.lblcolore->setText(QString::fromStdString(core->colourLine));
    else
        window.focusControl(display.cmbnucleo);
    display.Frame1->show();
    if (!core || !core->sizeText) {
        window.focusControl(display.cmbnucleo);
        return core;
    }
    display.lbldimensioni->setText(QString::fromUtf8(core->sizeText));
    return core;
}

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
