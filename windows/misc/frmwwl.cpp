#include "windows/misc/frmwwl.h"

#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace zf {

frmwwl::frmwwl() : LocatorWindow(tr("  da  COORDINATE   a    W W LOCATOR"), 1335)
{
    QLabel *Label6 = label("Label6", tr("DA COORDINATE SESSAGESIMALI A WORLD WIDE LOCATOR"));
    setBold(Label6);
    QLabel *Label3 = label("Label3", tr("GRADI"));
    QLabel *Label4 = label("Label4", tr("PRIMI"));
    QLabel *Label5 = label("Label5", tr("SECONDI"));
    QLabel *Label1 = label("Label1", tr("LONGITUDINE"));
    txtlongr = field("txtlongr");
    txtlonpr = field("txtlonpr");
    txtlonse = field("txtlonse");
    QLabel *Label2 = label("Label2", tr("LATITUDINE"));
    txtlatgr = field("txtlatgr");
    txtlatpr = field("txtlatpr");
    txtlatse = field("txtlatse");
    // Each field is named by its row and its column.
    input(txtlongr, tr("LONGITUDINE GRADI"), Unit("°"), {-180, 180});
    input(txtlonpr, tr("LONGITUDINE PRIMI"), Unit("′"), {-60, 60});
    input(txtlonse, tr("LONGITUDINE SECONDI"), Unit("″"), {-60, 60});
    input(txtlatgr, tr("LATITUDINE GRADI"), Unit("°"), {-90, 90});
    input(txtlatpr, tr("LATITUDINE PRIMI"), Unit("′"), {-60, 60});
    input(txtlatse, tr("LATITUDINE SECONDI"), Unit("″"), {-60, 60});
    lblwwl = result("lblwwl", Unit::text());
    reserve(lblwwl, {tr("il WORLD WIDE LOCATOR è :  MMMMMM")});
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdesci = button("cmdesci", tr("E S C I"));

    for (QLabel *heading : {Label3, Label4, Label5})
        heading->setAlignment(Qt::AlignCenter);
    setBody(column({Label6,
                    grid({{nullptr, Label3, Label4, Label5},
                          {Label1, txtlongr, txtlonpr, txtlonse},
                          {Label2, txtlatgr, txtlatpr, txtlatse}}),
                    lblwwl, nullptr}),
            {nullptr, {cmdcalcola, cmdesci}});

    results({lblwwl}, {txtlongr, txtlonpr, txtlonse, txtlatgr, txtlatpr, txtlatse}, OnEdit::Restore);
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
}

void frmwwl::calculate()
{
    const double lonDegrees = read(txtlongr), lonMinutes = read(txtlonpr), lonSeconds = read(txtlonse);
    const double latDegrees = read(txtlatgr), latMinutes = read(txtlatpr), latSeconds = read(txtlatse);
    // Counted in arc-seconds from the grid's corner, exactly for whole
    // seconds, so that a point on a square's or subsquare's edge falls in the
    // one it starts (a binary fraction of a degree would put it in the one before).
    const double east = checkFinite(lonDegrees * 3600 + lonMinutes * 60 + lonSeconds + 180 * 3600);
    const double north = checkFinite(latDegrees * 3600 + latMinutes * 60 + latSeconds + 90 * 3600);
    // Off the grid (beyond 180° east or west, 90° north or south) there is no field letter.
    if (!(east >= 0 && east <= 360 * 3600 && north >= 0 && north <= 180 * 3600)) {
        clear({lblwwl});
        message(invalidDataMessage(), txtlongr);
        return;
    }
    // The 180th meridian east and the north pole are the far edges of the
    // last field, square and subsquare: they belong to them.
    const double a = std::min(std::floor(east / 72000), 17.0), b = std::min(std::floor(north / 36000), 17.0);
    const double c = std::min(std::floor((east - a * 72000) / 7200), 9.0);
    const double d = std::min(std::floor((north - b * 36000) / 3600), 9.0);
    const double e = std::min(std::floor((east - a * 72000 - c * 7200) / 300), 23.0);
    const double f = std::min(std::floor((north - b * 36000 - d * 3600) / 150), 23.0);
    const QString locator = QString(QChar(char16_t(65 + a))) + QChar(char16_t(65 + b)) + QChar(char16_t(48 + c)) +
                            QChar(char16_t(48 + d)) + QChar(char16_t(65 + e)) + QChar(char16_t(65 + f));
    put(lblwwl, tr("il WORLD WIDE LOCATOR è :  ") + locator);
}

} // namespace zf

ZF_REGISTER_WINDOW(frmwwl)
