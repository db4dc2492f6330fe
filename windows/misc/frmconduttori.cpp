#include "windows/misc/frmconduttori.h"

#include "calc/layout.h"
#include "calc/windowregistry.h"

#include <QGridLayout>
#include <QLabel>
#include <QPalette>

#include <cmath>

namespace zf {

namespace {

const double kDiameters[44] = {0.05, 0.06, 0.07, 0.08, 0.09, 0.10, 0.11, 0.12, 0.13, 0.14, 0.15,
                               0.16, 0.17, 0.18, 0.19, 0.20, 0.22, 0.24, 0.25, 0.26, 0.28, 0.30,
                               0.35, 0.40, 0.45, 0.50, 0.55, 0.60, 0.65, 0.70, 0.75, 0.80, 0.85,
                               0.90, 0.95, 1.00, 1.20, 1.40, 1.50, 1.80, 2.00, 2.50, 3.00, 4.00};

const char *const kHeadings[10] = {
    QT_TRANSLATE_NOOP("frmconduttori", "Diametro\nfilo\nmm"),
    QT_TRANSLATE_NOOP("frmconduttori", "Sezione\n\nmm²"),
    QT_TRANSLATE_NOOP("frmconduttori", "Corrente max\na 3 A/mm²\nA"),
    QT_TRANSLATE_NOOP("frmconduttori", "Corrente max\na 4 A/mm²\nA"),
    QT_TRANSLATE_NOOP("frmconduttori", "Spire\nper cm\n"),
    QT_TRANSLATE_NOOP("frmconduttori", "Spire per cm²\nsenza\ncarta"),
    QT_TRANSLATE_NOOP("frmconduttori", "Spire per cm²\ncon carta\n0,005 mm"),
    QT_TRANSLATE_NOOP("frmconduttori", "Spire per cm²\ncon carta\n0,10 mm"),
    QT_TRANSLATE_NOOP("frmconduttori", "Peso\n\ng/m"),
    QT_TRANSLATE_NOOP("frmconduttori", "Resistenza\na 15 °C\nΩ/m"),
};

// Enamelled wire: the enamel adds about 8 % of the diameter and 0,02 mm.
double insulatedDiameter(double d) { return d * 1.08 + 0.02; }

// Copper: 8,9 g/cm³, and 0,01691 Ω mm²/m at 15 °C.
constexpr double kDensity = 8.9, kResistivity15 = 0.01691, kPi = 3.14159265358979;

// A number as the printed table shows it: decimal comma, `decimals` places.
QString printed(double x, int decimals) { return QString::number(x, 'f', decimals).replace('.', ','); }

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
            printed(turns * 10 / (insulated + 0.005), 0),
            printed(turns * 10 / (insulated + 0.10), 0),
            printedSignificant(kDensity * section),
            printedSignificant(kResistivity15 / section)};
}

} // namespace

frmconduttori::frmconduttori()
    : CalculatorWindow(Kind::Reference, tr("CARATTERISTICHE CONDUTTORI ELETTRICI"), {9795, 12690})
{
    QGridLayout *cells = ruledTable("tabella");
    QWidget *table = cells->parentWidget();
    auto addCell = [&](const QString &text, int r, int c) {
        QLabel *cell = label(Id(QStringLiteral("lblcella(%1,%2)").arg(r).arg(c)), text, {}, table);
        cell->setAutoFillBackground(true);
        QPalette p = cell->palette();
        p.setColor(QPalette::Window, r == 0 || c == 0 ? p.color(QPalette::Button) : p.color(QPalette::Base));
        cell->setPalette(p);
        cell->setAlignment(r == 0 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
        cell->setContentsMargins(6, 0, 6, 0);
        if (r == 0 || c == 0)
            setBold(cell);
        cells->addWidget(cell, r, c);
    };
    for (int c = 0; c < 10; ++c)
        addCell(tr(kHeadings[c]), 0, c);
    for (int r = 0; r < 44; ++r) {
        const QStringList values = rowOf(kDiameters[r]);
        for (int c = 0; c < 10; ++c)
            addCell(values[c], r + 1, c);
    }
    // Closed by its title bar only: no buttons.
    setBody(column({row({nullptr, table, nullptr}), nullptr}));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmconduttori)
