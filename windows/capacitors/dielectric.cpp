/*
 * A window part where the user picks a dielectric, which sets er to its relative permittivity,
 * beside a fixed table of spark-over voltages in dry air against spacing. Choosing another
 * dielectric clears the result, once one exists, because its value was computed with the previous
 * er. Both tables are static arrays whose captions are stored untranslated and translated under
 * the "dielectric" context when the window is built.
 */
#include "windows/capacitors/dielectric.h"

#include "calc/grouping.h"
#include "calc/layout.h"
#include "windows/capacitors/sheettable.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <iterator>

namespace zf {

namespace {

struct Dielectric {
    const char *caption;
    double er;
};
// The order here is the order of the option buttons, and the callback's index reads this array.
const Dielectric kDielectrics[] = {
    {QT_TRANSLATE_NOOP("dielectric", "ARIA"), 1}, {QT_TRANSLATE_NOOP("dielectric", "MICA"), 5.4},
    {QT_TRANSLATE_NOOP("dielectric", "CELLULOIDE"), 3}, {QT_TRANSLATE_NOOP("dielectric", "CERAMICA"), 5.6},
    {QT_TRANSLATE_NOOP("dielectric", "VETRONITE"), 4.6}, {QT_TRANSLATE_NOOP("dielectric", "BACHELITE"), 4.9},
    {QT_TRANSLATE_NOOP("dielectric", "FORMICA"), 6}, {QT_TRANSLATE_NOOP("dielectric", "VETRO"), 7},
    {QT_TRANSLATE_NOOP("dielectric", "PIREX"), 4.8}, {QT_TRANSLATE_NOOP("dielectric", "PLEXIGLAS"), 2.8},
};

struct SparkOver {
    const char *voltage, *spacing;
};
const SparkOver kSparkOver[] = {
    {"1800 V", "1,3"}, {"3000 V", "1,8"}, {"3500 V", "2,0"}, {"4000 V", "2,5"}, {"5000 V", "3,5"},
};

} // namespace

DielectricWindow::DielectricWindow(const QString &caption, QSize clientTwips, const Tip &dielectricTip)
    : CalculatorWindow(Kind::OnDemand, caption, clientTwips)
{
    // The dielectric comes first in the tab order: "ARIA" is chosen as the window opens.
    Frame1 = frame("Frame1", QCoreApplication::translate("dielectric", "DIELETTRICO"), dielectricTip);
    QStringList captions;
    for (const Dielectric &d : kDielectrics)
        captions << QCoreApplication::translate("dielectric", d.caption);
    // The captions were built in the order of kDielectrics, so the index i the options report
    // picks the matching er.
    Option1 = &options("Option1", captions, Frame1, [this](int i) {
        er = kDielectrics[i].er;
        // m_result may still be unset when an option is chosen, for instance at the opening, hence
        // the check.
        if (m_result)
            clear({m_result});
    });
    auto *choices = new QGridLayout;
    for (int i = 0; i < Option1->size(); ++i)
        choices->addWidget((*Option1)[i], i % 5, i / 5);
    Frame1->setLayout(choices);

    Frame2 = frame("Frame2", QCoreApplication::translate("dielectric", "Tensione di scarica teorica in aria (secca)"));
    QGridLayout *cells = ruledTable("tabscarica", Frame2);
    // The cells are children of the table widget that ruledTable's grid lays out.
    QWidget *table = cells->parentWidget();
    auto addCell = [&](const QString &name, const QString &text, int r, int c, bool heading) {
        QLabel *cell = label(Id(name), text, {}, table);
        styleTableCell(cell, heading, heading ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
        cells->addWidget(cell, r, c);
    };
    addCell(QStringLiteral("Label10"), QCoreApplication::translate("dielectric", "Tensione di scarica"), 0, 0, true);
    addCell(QStringLiteral("Label11"), QCoreApplication::translate("dielectric", "Spaziatura in mm"), 0, 1, true);
    // Row 0 holds the headings, so data row r goes to grid row r + 1.
    for (int r = 0; r < int(std::size(kSparkOver)); ++r) {
        const SparkOver &s = kSparkOver[r];
        // Written with the decimal comma, shown in the regional format.
        addCell(QStringLiteral("lbltensione(%1)").arg(r), inRegionalFormat(QString::fromLatin1(s.voltage)), r + 1, 0, false);
        addCell(QStringLiteral("lblspaziatura(%1)").arg(r), inRegionalFormat(QString::fromLatin1(s.spacing)), r + 1, 1, false);
    }
    // Equal stretch makes the two columns share the table's width evenly.
    cells->setColumnStretch(0, 1);
    cells->setColumnStretch(1, 1);
    Frame2->setLayout(row({table}));
}

} // namespace zf
