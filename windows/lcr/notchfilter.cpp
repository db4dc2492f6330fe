#include "windows/lcr/notchfilter.h"

#include "calc/layout.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zf {

using namespace ladder;

QBoxLayout *NotchFilterWindow::declareInputs(const QString &impedance, const QString &lower, const QString &upper)
{
    QLabel *lblr = label("lblr", impedance);
    txtr = field("txtr", Text(QStringLiteral("50")));
    QLabel *lblf1 = label("lblf1", lower);
    txtf1 = field("txtf1");
    QLabel *lblf2 = label("lblf2", upper);
    txtf2 = field("txtf2");
    return row({grid({{lblr, txtr}, {lblf1, txtf1}, {lblf2, txtf2}}), nullptr});
}

void NotchFilterWindow::declareTValues(Drawing *drw, LegendAt at)
{
    auto t = [&](Id name, Place place, int index, Element element) {
        return ladder::place(drw, result(std::move(name), {}, {}, drw),
                             at ? at(place, index, element) : legend(kNotchT, place, index, element));
    };
    lbltl1 = t("lbltl1", Place::Series, 0, Element::Coil);
    lbltc1[0] = t("lbltc1(0)", Place::Series, 0, Element::Capacitor);
    lbltc1[1] = t("lbltc1(1)", Place::Series, 1, Element::Capacitor);
    lbltl2 = t("lbltl2", Place::Shunt, 0, Element::Coil);
    lbltc2 = t("lbltc2", Place::Shunt, 0, Element::Capacitor);
}

void NotchFilterWindow::declarePiValues(Drawing *drw, Id shuntCoil, Id shuntCapacitor, LegendAt at)
{
    auto pi = [&](Id name, Place place, Element element) {
        return ladder::place(drw, result(std::move(name), {}, {}, drw),
                             at ? at(place, 0, element) : legend(kNotchPi, place, 0, element));
    };
    lblpl1 = pi("lblpl1", Place::Series, Element::Coil);
    lblpc1 = pi("lblpc1", Place::Series, Element::Capacitor);
    lblpl2 = pi(std::move(shuntCoil), Place::Shunt, Element::Coil);
    lblpc2 = pi(std::move(shuntCapacitor), Place::Shunt, Element::Capacitor);
}

void NotchFilterWindow::declareButtons()
{
    cmdcalcola = button("cmdcalcola", QStringLiteral("C A L C O L A"));
    cmdchiamabobine = button("cmdchiamabobine", QStringLiteral("COSTRUZIONE BOBINE"));
    cmdchiudi = button("cmdchiudi", QStringLiteral("C H I U D I"));
}

void NotchFilterWindow::connectControls()
{
    results({lbltl1, lbltc1[0], lbltc1[1], lbltl2, lbltc2, lblpl1, lblpc1, lblpl2, lblpc2}, {txtr, txtf1, txtf2},
            OnEdit::Restore);
    onClick(cmdcalcola, [this] { calculate(); });
    onClick(cmdchiamabobine, [this] {
        openCompanion(QStringLiteral("frmbobine"), OpenMode::Modeless, QPoint(180, 250), QPoint(8000, 6250));
    });
    exitButton(cmdchiudi);
}

bool NotchFilterWindow::inputsValid(double R, double f1, double f2)
{
    if (!dataPresent({f2, f1, R}, MissingRule::NonPositive, txtf1))
        return false;
    if (f1 >= f2) {
        message(invalidDataMessage(QStringLiteral("FREQUENZE INVERTITE")), txtf1);
        return false;
    }
    return true;
}

void NotchFilterWindow::showValues(const SectionValues &t, const SectionValues &pi)
{
    put(lbltl1, t.seriesCoil);
    put(lbltl2, t.shuntCoil);
    for (QLabel *c : lbltc1)
        put(c, t.seriesCapacitor);
    put(lbltc2, t.shuntCapacitor);
    put(lblpl1, pi.seriesCoil);
    put(lblpl2, pi.shuntCoil);
    put(lblpc1, pi.seriesCapacitor);
    put(lblpc2, pi.shuntCapacitor);
}

} // namespace zf
