#include "windows/capacitors/dielectric.h"

#include "calc/layout.h"
#include "windows/capacitors/sheettable.h"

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
const Dielectric kDielectrics[] = {
    {"ARIA", 1},       {"MICA", 5.4},     {"CELLULOIDE", 3}, {"CERAMICA", 5.6}, {"VETRONITE", 4.6},
    {"BACHELITE", 4.9}, {"FORMICA", 6},    {"VETRO", 7},      {"PIREX", 4.8},    {"PLEXIGLAS", 2.8},
};

struct SparkOver {
    const char *voltage, *spacing;
};
const SparkOver kSparkOver[] = {
    {"1800 V", "1,3"}, {"3000 V", "1,8"}, {"3500 V", "2"}, {"4000 V", "2,5"}, {"5000 V", "3,5"},
};

} // namespace

DielectricWindow::DielectricWindow(const QString &caption, QSize clientTwips, const Tip &dielectricTip)
    : CalculatorWindow(Kind::OnDemand, caption, clientTwips)
{
    // The dielectric comes first in the tab order: "ARIA" is chosen as the window opens.
    Frame1 = frame("Frame1", QStringLiteral("DIELETTRICO"), dielectricTip);
    QStringList captions;
    for (const Dielectric &d : kDielectrics)
        captions << QString::fromUtf8(d.caption);
    Option1 = &options("Option1", captions, Frame1, [this](int i) {
        er = kDielectrics[i].er;
        if (m_result)
            clear({m_result});
    });
    auto *choices = new QGridLayout;
    for (int i = 0; i < Option1->size(); ++i)
        choices->addWidget((*Option1)[i], i % 5, i / 5);
    Frame1->setLayout(choices);

    Frame2 = frame("Frame2", QStringLiteral("Tensione di scarica teorica in aria (secca)"));
    QGridLayout *cells = ruledTable("tabscarica", Frame2);
    QWidget *table = cells->parentWidget();
    auto addCell = [&](const QString &name, const char *text, int r, int c, bool heading) {
        QLabel *cell = label(Id(name), QString::fromUtf8(text), {}, table);
        styleTableCell(cell, heading, heading ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
        cells->addWidget(cell, r, c);
    };
    addCell(QStringLiteral("Label10"), "Tensione di scarica", 0, 0, true);
    addCell(QStringLiteral("Label11"), "Spaziatura in mm", 0, 1, true);
    for (int r = 0; r < int(std::size(kSparkOver)); ++r) {
        addCell(QStringLiteral("lbltensione(%1)").arg(r), kSparkOver[r].voltage, r + 1, 0, false);
        addCell(QStringLiteral("lblspaziatura(%1)").arg(r), kSparkOver[r].spacing, r + 1, 1, false);
    }
    cells->setColumnStretch(0, 1);
    cells->setColumnStretch(1, 1);
    Frame2->setLayout(row({table}));
}

} // namespace zf
