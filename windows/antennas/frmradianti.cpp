#include "windows/antennas/frmradianti.h"

#include "calc/layout.h"
#include "calc/messages.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace zf {

namespace {
const char *const kDegrees = QT_TRANSLATE_NOOP("frmradianti", "GRADI : "),
                 *const kRadians = QT_TRANSLATE_NOOP("frmradianti", "RADIANTI : ");
const char *const kToRadians = QT_TRANSLATE_NOOP("frmradianti", " CORRISPONDENTI A RADIANTI : "),
                 *const kToDegrees = QT_TRANSLATE_NOOP("frmradianti", " CORRISPONDENTI A GRADI : ");
constexpr double kPi = 3.14159;
} // namespace

frmradianti::frmradianti()
    : CalculatorWindow(Kind::Live, tr("TRASFORMAZIONE DA GRADI IN RADIANTI E DA RADIANTI A GRADI"),
                       {6500, 3500})
{
    QGroupBox *Frame1 = frame("Frame1", tr(" Opzioni "));
    Option1 = &options("Option1", {tr("DA GRADI A RADIANTI"), tr("DA RADIANTI A GRADI")}, Frame1,
                       [this](int i) { optionClick(i); });
    lblinput = label("lblinput");
    reserve(lblinput, {tr(kDegrees), tr(kRadians)});
    txtinput = field("txtinput");
    // Degrees at opening, radians with the second option. The range stays the
    // one for degrees: a unit can follow the option but a range cannot.
    input(txtinput, lblinput, Unit("°"), {0, 180});
    lblout = result("lblout", Unit("rad"));
    reserve(lblout, {tr(kToDegrees) + QStringLiteral("180,000"), tr(kToRadians) + QStringLiteral("3,1416")});
    QLabel *Label1 = note("Label1", tr("DA 0 A 180 GRADI   E  DA 0 A 3,14159 RADIANTI"));
    QLabel *Label2 = hint("Label2", tr("PER SEPARARE I DECIMALI USARE IL PUNTO"));
    cmdesci = button("cmdesci", tr("E S C I"));

    Frame1->setLayout(column({(*Option1)[0], (*Option1)[1]}));
    setBody(column({Frame1, row({lblinput, txtinput, nullptr}), lblout, Label1}), {Label2, {cmdesci}});

    // Every keystroke empties the value first: a refused input shows none.
    results({lblout}, {txtinput});
    onChange(txtinput, [this] { recompute(); });
    exitButton(cmdesci);
}

void frmradianti::optionClick(int index)
{
    hide({lblout});
    if (write(txtinput, {}))
        recompute();  // the emptied field shows what it shows when typed empty
    lblinput->setText(index == 0 ? tr(kDegrees) : tr(kRadians));
    setUnit(txtinput, Unit(index == 0 ? "°" : "rad"));
}

void frmradianti::recompute()
{
    // An emptied field shows no value, as before anything was typed.
    if (txtinput->text().trimmed().isEmpty()) {
        hide({lblout});
        return;
    }
    const double x = read(txtinput);
    switch (Option1->selected()) {
    case 0:
        if (x >= 0 && x <= 180)
            put(lblout, {kPi * x / 180, Unit("rad")}, tr(kToRadians) + formatGeneral(roundedFixed(kPi * x / 180, 4)));
        else
            message(noticeMessage(tr("GRADI DA :  0 a  180")), txtinput);
        break;
    case 1:
        if (x >= 0 && x <= kPi)
            put(lblout, {180 * x / kPi, Unit("°")},
                tr(kToDegrees) + formatGeneral(roundedPattern(180 * x / kPi, QStringLiteral("#0.###"))));
        else
            message(noticeMessage(tr("RADIANTI DA :  0 a  3,1415")), txtinput);
        break;
    default:
        break;
    }
    show({lblout});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmradianti)
