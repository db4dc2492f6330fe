#include "windows/lcr/frmnotchbf.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace zf {

namespace {

using namespace ladder;

// At audio frequencies the values run to millions of picofarads: the T's
// shunt legends reach the picture's right edge, and the pi picture has room
// on its left for the legends of its shunt arms.
constexpr int kPiMargin = 600;

Legend tLegend(Place place, int index, Element element)
{
    Legend l = legend(kNotchT, place, index, element);
    if (place == Place::Shunt)
        l.rect.setRight(kSize.width());
    return l;
}

Legend piLegend(Place place, int index, Element element)
{
    Legend l = legend(kNotchPi, place, index, element);
    l.rect.translate(kPiMargin, 0);
    if (place == Place::Shunt && index == 0)
        l.rect.setLeft(0);
    return l;
}

const QString kMicroH = QStringLiteral(" µH"), kMicroF = QStringLiteral(" µF");

} // namespace

frmnotchbf::frmnotchbf()
    : NotchFilterWindow(Kind::OnDemand,
                        QStringLiteral("FILTRO NOTCH PASSIVO PER BASSA FREQUENZA            TIPICAMENTE PER FREQUENZE AUDIO"),
                        {12800, 6200})
{
    QBoxLayout *inputs = declareInputs(QStringLiteral("IMPEDENZA FILTRO IN OHMS"),
                                       QStringLiteral("FREQUENZA MINORE IN HERTZ"),
                                       QStringLiteral("FREQUENZA MAGGIORE IN HERTZ"));
    QLabel *lbltipoT = label("lbltipoT", QStringLiteral("FILTRO NOTCH TIPO T"));
    Drawing *drwT = drawing("drwT", kSize, [](QPainter &p) { paint(p, kNotchT); });
    QLabel *lbltipopi = label("lbltipopi", QStringLiteral("FILTRO NOTCH TIPO PI GRECO"));
    Drawing *drwpi = drawing("drwpi", kSize + QSize(kPiMargin, 0), [](QPainter &p) {
        p.translate(kPiMargin, 0);
        paint(p, kNotchPi);
    });
    declareTValues(drwT, tLegend);
    declarePiValues(drwpi, "lblpl2", "lblpc2", piLegend);
    for (QLabel *title : {lbltipoT, lbltipopi})
        setBold(title);
    declareButtons();

    QGridLayout *sections = grid({{lbltipoT, lbltipopi}, {drwT, drwpi}});
    for (QLabel *title : {lbltipoT, lbltipopi})
        sections->setAlignment(title, Qt::AlignHCenter);
    sections->setHorizontalSpacing(30);  // one section's output terminals clear of the next one's input
    setBody(column({inputs, sections}), {nullptr, {cmdcalcola, cmdchiamabobine, cmdchiudi}});
    connectControls();
}

void frmnotchbf::calculate()
{
    const double R = read(txtr), f1 = read(txtf1), f2 = read(txtf2);
    if (!inputsValid(R, f1, f2))
        return;
    const double D = f2 - f1;
    // A negative impedance with one negative frequency passes both checks, and
    // some elements would come out negative: none is shown then.
    const double L1 = positive(1e6 * R * D / (3.14 * f1 * f2));     // µH
    const double L2 = positive(1000 * R / (12.56 * D));              // mH
    const double C1 = positive(1e6 / (R * D * 12.56));               // µF
    const double C2 = positive(1e12 * D / (3.14 * R * f1 * f2));     // pF

    showValues({formatFixed(L1 / 2, 2) + kMicroH + QStringLiteral("  x 2"), formatFixed(C1 * 2, 2) + kMicroF,
                formatFixed(L2, 2) + QStringLiteral(" mH"), formatFixed(C2, 2) + QStringLiteral(" pF")},
               {formatFixed(L1, 1) + kMicroH, formatFixed(C1, 2) + kMicroF,
                formatFixed(L2 * 2, 2) + QStringLiteral(" mH x 2"), formatFixed(C2 / 2, 1) + QStringLiteral(" pF x 2")});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmnotchbf)
