#include "windows/lcr/frmnotchaf.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"
#include "windows/lcr/filtersections.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zf {

namespace {

using namespace ladder;
const Section kT{Form::T, Arm::ParallelLC, Arm::SeriesLC};
const Section kPi{Form::Pi, Arm::ParallelLC, Arm::SeriesLC};

const QString kMicroHenry = QStringLiteral(" µH");
const QString kMicroHenryTwice = QStringLiteral(" µH x 2");

} // namespace

frmnotchaf::frmnotchaf()
    : CalculatorWindow(Kind::OnDemand, QStringLiteral("FILTRO NOTCH PASSIVO PER MEDIA FREQUENZA"), {12000, 7000})
{
    QLabel *lblr = label("lblr", QStringLiteral("IMPEDENZA FILTRO IN OHM"));
    txtr = field("txtr", Text(QStringLiteral("50")));
    QLabel *lblf1 = label("lblf1", QStringLiteral("FREQUENZA MINORE in KiloHertz"));
    txtf1 = field("txtf1");
    QLabel *lblf2 = label("lblf2", QStringLiteral("FREQUENZA MAGGIORE in KiloHertz"));
    txtf2 = field("txtf2");

    QLabel *lbltitoloT = label("lbltitoloT", QStringLiteral("FILTRO NOTCH TIPO T"));
    Drawing *drwT = drawing("drwT", kSize, [](QPainter &p) { paint(p, kT); });
    auto t = [drwT](QLabel *l, Place place, int index, Element element) {
        return ladder::place(drwT, l, legend(kT, place, index, element));
    };
    // One legend for the two series coils, one for each series capacitor.
    lbltl1 = t(result("lbltl1", {}, {}, drwT), Place::Series, 0, Element::Coil);
    lbltc1[0] = t(result("lbltc1(0)", {}, {}, drwT), Place::Series, 0, Element::Capacitor);
    lbltc1[1] = t(result("lbltc1(1)", {}, {}, drwT), Place::Series, 1, Element::Capacitor);
    lbltl2 = t(result("lbltl2", {}, {}, drwT), Place::Shunt, 0, Element::Coil);
    lbltc2 = t(result("lbltc2", {}, {}, drwT), Place::Shunt, 0, Element::Capacitor);

    QLabel *lbltitolopigreco = label("lbltitolopigreco", QStringLiteral("FILTRO NOTCH TIPO PI GRECO"));
    Drawing *drwpigreco = drawing("drwpigreco", kSize, [](QPainter &p) { paint(p, kPi); });
    auto pi = [drwpigreco](QLabel *l, Place place, int index, Element element) {
        return ladder::place(drwpigreco, l, legend(kPi, place, index, element));
    };
    lblpl1 = pi(result("lblpl1", {}, {}, drwpigreco), Place::Series, 0, Element::Coil);
    lblpc1 = pi(result("lblpc1", {}, {}, drwpigreco), Place::Series, 0, Element::Capacitor);
    // The two shunt arms share their legends.
    lblpl2 = pi(result("lblpl2(0)", {}, {}, drwpigreco), Place::Shunt, 0, Element::Coil);
    lblpc2 = pi(result("lblpc2(0)", {}, {}, drwpigreco), Place::Shunt, 0, Element::Capacitor);

    QLabel *lblcampo = note("lblcampo", QStringLiteral("TIPICAMENTE IL CAMPO DI UTILIZZO NON SUPERA I 500 kHz"));
    QLabel *lblpunto = hint("lblpunto", QStringLiteral("SEPARARE GLI EVENTUALI DECIMALI CON IL PUNTO"));
    cmdcalcola = button("cmdcalcola", QStringLiteral("C A L C O L A"));
    cmdchiamabobine = button("cmdchiamabobine", QStringLiteral("COSTRUZIONE BOBINE"));
    cmdchiudi = button("cmdchiudi", QStringLiteral("C H I U D I"));

    QGridLayout *drawings = grid({{lbltitoloT, lbltitolopigreco}, {drwT, drwpigreco}});
    drawings->setHorizontalSpacing(24);
    for (QLabel *title : {lbltitoloT, lbltitolopigreco})
        drawings->setAlignment(title, Qt::AlignHCenter);
    setBody(column({row({grid({{lblr, txtr}, {lblf1, txtf1}, {lblf2, txtf2}}), nullptr}), drawings, lblcampo}),
            {lblpunto, {cmdcalcola, cmdchiamabobine, cmdchiudi}});

    // Editing an input clears nothing: the values stay until the next calculation.
    results({lbltl1, lbltc1[0], lbltc1[1], lbltl2, lbltc2, lblpl1, lblpc1, lblpl2, lblpc2}, {txtr, txtf1, txtf2},
            OnEdit::Keep);
    onClick(cmdcalcola, [this] { calculate(); });
    onClick(cmdchiamabobine, [this] {
        openCompanion(QStringLiteral("frmbobine"), OpenMode::Modeless, QPoint(180, 250), QPoint(8000, 6250));
    });
    exitButton(cmdchiudi);
}

void frmnotchaf::calculate()
{
    const double R = read(txtr), f1 = read(txtf1) / 1000, f2 = read(txtf2) / 1000;
    if (!dataPresent({f2, f1, R}, MissingRule::NonPositive, txtf1))
        return;
    if (f1 >= f2) {
        message(invalidDataMessage(QStringLiteral("FREQUENZE INVERTITE")), txtf1);
        return;
    }
    // A negative impedance with one negative frequency passes the checks above
    // and would give a negative shunt coil and series capacitor. Two negative
    // frequencies give the same positive values as their opposites.
    if (R < 0) {
        message(invalidDataMessage(), txtr);
        return;
    }
    const double D = f2 - f1;
    const double L1 = R * D / (3.14 * f1 * f2);
    const double L2 = R / (12.56 * D);
    const double C1 = 1e6 / (R * D * 12.56);
    const double C2 = 1e6 * D / (3.14 * R * f1 * f2);
    const QString tl1 = formatFixed(L1 / 2, 2) + kMicroHenryTwice;
    const QString tl2 = formatFixed(L2, 1) + kMicroHenry;
    const QString tc1 = formatFixed(C1 * 2, 2) + QStringLiteral(" pF");
    const QString tc2 = formatFixed(C2, 2) + QStringLiteral(" pF");
    const QString pl1 = formatFixed(L1, 2) + kMicroHenry;
    const QString pl2 = formatFixed(L2 * 2, 2) + kMicroHenryTwice;
    const QString pc1 = formatFixed(C1, 2) + QStringLiteral(" pF");
    const QString pc2 = formatFixed(C2 / 2, 2) + QStringLiteral(" pF x 2");
    put(lbltl1, tl1);
    put(lbltl2, tl2);
    put(lbltc1[0], tc1);
    put(lbltc1[1], tc1);
    put(lbltc2, tc2);
    put(lblpl1, pl1);
    put(lblpl2, pl2);
    put(lblpc1, pc1);
    put(lblpc2, pc2);
}

} // namespace zf

ZF_REGISTER_WINDOW(frmnotchaf)
