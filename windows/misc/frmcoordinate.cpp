/*
 * Turns a six-character locator into the longitude and latitude of its subsquare's centre, written
 * in degrees, minutes and seconds. The constructor lays out the field and the two results and ties
 * the calculate button to calculate(). opened() then opens the frmwwl companion without blocking
 * and brings this window back to the front. calculate() checks the length first, then the pattern,
 * and only then works out the two angles.
 */
#include "windows/misc/frmcoordinate.h"
#include "windows/misc/sexagesimal.h"

#include "calc/checked.h"
#include "calc/layout.h"
#include "calc/numberfield.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace zf {

frmcoordinate::frmcoordinate() : LocatorWindow(tr("  da  W W LOCATOR  a  COORDINATE"), 4905)
{
    QLabel *Label6 = label("Label6", tr("DA  WORLD WIDE LOCATOR A COORDINATE SESSAGESIMALI"));
    setBold(Label6);
    QLabel *lblwwl = label("lblwwl", tr("WORLD WIDE LOCATOR : "));
    txtwwl = field("txtwwl");
    // The locator is letters and digits, not a number.
    if (auto *locator = qobject_cast<NumberField *>(txtwwl))
        locator->holdFreeText();
    lbllong = result("lbllong", Unit("°"));
    lbllat = result("lbllat", Unit("°"));
    reserve(lbllong, {tr("LONGITUDINE = -888°  88'  88\"")});
    reserve(lbllat, {tr("LATITUDINE    = -888°  88'  88\"")});
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdesci = button("cmdesci", tr("E S C I"));

    setBody(column({Label6, row({lblwwl, txtwwl, nullptr}), lbllong, lbllat, nullptr}), {nullptr, {cmdcalcola, cmdesci}});

    results({lbllong, lbllat}, {txtwwl}, OnEdit::Restore);
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
}

void frmcoordinate::opened()
{
    openCompanion(QStringLiteral("frmwwl"), OpenMode::Modeless);
    // The companion opens first, so this window is activated and raised after it to keep the focus
    // here.
    activateWindow();
    raise();
}

void frmcoordinate::calculate()
{
    const QString locator = txtwwl->text();
    // The length is checked before the pattern, so a locator that is too short or too long gets
    // its own missing-data message rather than the invalid-data one.
    if (locator.size() != 6) {
        message({tr("il WWL deve essere di 6 caratteri"), tr("DATI MANCANTI"),
                 MessageIcon::Stop});
        return;
    }
    // Upper-casing lets lowercase input pass the letter ranges of the pattern.
    const QString upper = locator.toUpper();
    // Fields A to R, squares 0 to 9, subsquares A to X: anything else names no place.
    static const QRegularExpression kLocator(QStringLiteral("^[A-R]{2}[0-9]{2}[A-X]{2}$"));
    if (!kLocator.match(upper).hasMatch()) {
        message(invalidDataMessage(), txtwwl);
        return;
    }
    Int16 c[6];
    for (int i = 0; i < 6; ++i)
        c[i] = Int16(double(upper.at(i).unicode()));
    // The whole degrees in 16-bit arithmetic, the subsquare's centre added after.
    const Int16 longitudeDegrees = Int16(20) * (c[0] - Int16(65)) - Int16(180) + Int16(2) * (c[2] - Int16(48));
    // For example, "JN45AA" gives 20·(74−65)−180+2·(52−48) = 8 whole degrees, plus (65−64.5)/12 ≈
    // 0.042, so about 8.042°.
    const double longitude = double(longitudeDegrees.value()) + (double(c[4].value()) - 64.5) / 12;
    const Int16 latitudeDegrees = Int16(10) * (c[1] - Int16(65)) - Int16(90) + (c[3] - Int16(48));
    // For "JN45AA", 10·(78−65)−90+(53−48) = 45, plus (65−64.5)/24 ≈ 0.021. The latitude passes
    // through Single before it is shown.
    const Single latitude = Single(double(latitudeDegrees.value()) + (double(c[5].value()) - 64.5) / 24);

    put(lbllong, longitude, tr("LONGITUDINE = ") + sexagesimalText(longitude));
    put(lbllat, double(latitude.value()), tr("LATITUDINE    = ") + sexagesimalText(double(latitude.value())));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmcoordinate)
