#include "windows/lcr/frmnotchbf.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"
#include "windows/lcr/filtersections.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace zf {

namespace {

using namespace ladder;

// Both sections: the series arms are parallel resonators, the shunt arms
// series resonators.
const Section kT{Form::T, Arm::ParallelLC, Arm::SeriesLC};
const Section kPi{Form::Pi, Arm::ParallelLC, Arm::SeriesLC};

// At audio frequencies the values run to millions of picofarads: the T's
// shunt legends reach the picture's right edge, and the pi picture has room
// on its left for the legends of its shunt arms.
constexpr int kPiMargin = 600;

Legend tLegend(Place place, int index, Element element)
{
    Legend l = legend(kT, place, index, element);
    if (place == Place::Shunt)
        l.rect.setRight(kSize.width());
    return l;
}

Legend piLegend(Place place, int index, Element element)
{
    Legend l = legend(kPi, place, index, element);
    l.rect.translate(kPiMargin, 0);
    if (place == Place::Shunt && index == 0)
        l.rect.setLeft(0);
    return l;
}

const QString kMicroH = QStringLiteral(" µH"), kMicroF = QStringLiteral(" µF");

} // namespace

frmnotchbf::frmnotchbf()
    : CalculatorWindow(Kind::OnDemand,
                       QStringLiteral("FILTRO NOTCH PASSIVO PER BASSA FREQUENZA            TIPICAMENTE PER FREQUENZE AUDIO"),
                       {12800, 6200})
{
    QLabel *lblr = label("lblr", QStringLiteral("IMPEDENZA FILTRO IN OHMS"));
    txtr = field("txtr", Text(QStringLiteral("50")));
    QLabel *lblf1 = label("lblf1", QStringLiteral("FREQUENZA MINORE IN HERTZ"));
    txtf1 = field("txtf1");
    QLabel *lblf2 = label("lblf2", QStringLiteral("FREQUENZA MAGGIORE IN HERTZ"));
    txtf2 = field("txtf2");

    QLabel *lbltipoT = label("lbltipoT", QStringLiteral("FILTRO NOTCH TIPO T"));
    Drawing *drwT = drawing("drwT", kSize, [](QPainter &p) { paint(p, kT); });
    QLabel *lbltipopi = label("lbltipopi", QStringLiteral("FILTRO NOTCH TIPO PI GRECO"));
    Drawing *drwpi = drawing("drwpi", kSize + QSize(kPiMargin, 0), [](QPainter &p) {
        p.translate(kPiMargin, 0);
        paint(p, kPi);
    });
    // One legend for the two series coils, one for each series capacitor.
    lbltl1 = ladder::place(drwT, result("lbltl1", {}, {}, drwT), tLegend(Place::Series, 0, Element::Coil));
    lbltc1[0] = ladder::place(drwT, result("lbltc1(0)", {}, {}, drwT), tLegend(Place::Series, 0, Element::Capacitor));
    lbltc1[1] = ladder::place(drwT, result("lbltc1(1)", {}, {}, drwT), tLegend(Place::Series, 1, Element::Capacitor));
    lbltl2 = ladder::place(drwT, result("lbltl2", {}, {}, drwT), tLegend(Place::Shunt, 0, Element::Coil));
    lbltc2 = ladder::place(drwT, result("lbltc2", {}, {}, drwT), tLegend(Place::Shunt, 0, Element::Capacitor));
    lblpl1 = ladder::place(drwpi, result("lblpl1", {}, {}, drwpi), piLegend(Place::Series, 0, Element::Coil));
    lblpc1 = ladder::place(drwpi, result("lblpc1", {}, {}, drwpi), piLegend(Place::Series, 0, Element::Capacitor));
    // The two shunt arms share their legends.
    lblpl2 = ladder::place(drwpi, result("lblpl2", {}, {}, drwpi), piLegend(Place::Shunt, 0, Element::Coil));
    lblpc2 = ladder::place(drwpi, result("lblpc2", {}, {}, drwpi), piLegend(Place::Shunt, 0, Element::Capacitor));
    for (QLabel *title : {lbltipoT, lbltipopi})
        setBold(title);

    cmdcalcola = button("cmdcalcola", QStringLiteral("C A L C O L A"));
    cmdchiamabobine = button("cmdchiamabobine", QStringLiteral("COSTRUZIONE BOBINE"));
    cmdchiudi = button("cmdchiudi", QStringLiteral("C H I U D I"));

    QGridLayout *sections = grid({{lbltipoT, lbltipopi}, {drwT, drwpi}});
    for (QLabel *title : {lbltipoT, lbltipopi})
        sections->setAlignment(title, Qt::AlignHCenter);
    sections->setHorizontalSpacing(30);  // one section's output terminals clear of the next one's input
    setBody(column({row({grid({{lblr, txtr}, {lblf1, txtf1}, {lblf2, txtf2}}), nullptr}), sections}),
            {nullptr, {cmdcalcola, cmdchiamabobine, cmdchiudi}});

    // No field clears them: the values stay until the next calculation.
    results({lbltl1, lbltc1[0], lbltc1[1], lbltl2, lbltc2, lblpl1, lblpc1, lblpl2, lblpc2}, {txtr, txtf1, txtf2},
            OnEdit::Keep);
    onClick(cmdcalcola, [this] { calculate(); });
    onClick(cmdchiamabobine, [this] {
        openCompanion(QStringLiteral("frmbobine"), OpenMode::Modeless, QPoint(180, 250), QPoint(8000, 6250));
    });
    exitButton(cmdchiudi);
}

void frmnotchbf::calculate()
{
    const double R = read(txtr), f1 = read(txtf1), f2 = read(txtf2);
    if (!dataPresent({f2, f1, R}, MissingRule::NonPositive, txtf1))
        return;
    if (f1 >= f2) {
        message(invalidDataMessage(QStringLiteral("FREQUENZE INVERTITE")), txtf1);
        return;
    }
    const double D = f2 - f1;
    // A negative impedance with one negative frequency passes both checks, and
    // some elements would come out negative: none is shown then.
    const double L1 = positive(1e6 * R * D / (3.14 * f1 * f2));     // µH
    const double L2 = positive(1000 * R / (12.56 * D));              // mH
    const double C1 = positive(1e6 / (R * D * 12.56));               // µF
    const double C2 = positive(1e12 * D / (3.14 * R * f1 * f2));     // pF

    put(lbltl1, formatFixed(L1 / 2, 2) + kMicroH + QStringLiteral("  x 2"));
    put(lbltl2, formatFixed(L2, 2) + QStringLiteral(" mH"));
    for (QLabel *c : lbltc1)
        put(c, formatFixed(C1 * 2, 2) + kMicroF);
    put(lbltc2, formatFixed(C2, 2) + QStringLiteral(" pF"));

    put(lblpl1, formatFixed(L1, 1) + kMicroH);
    put(lblpl2, formatFixed(L2 * 2, 2) + QStringLiteral(" mH x 2"));
    put(lblpc1, formatFixed(C1, 2) + kMicroF);
    put(lblpc2, formatFixed(C2 / 2, 1) + QStringLiteral(" pF x 2"));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmnotchbf)
