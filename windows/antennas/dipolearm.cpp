/*
 * Shared helpers of the dipole windows: a translated note label, a button that opens the
 * frmavvertenza notice modally, and the band-spacing check, which reports through bandsTooClose.
 */
#include "windows/antennas/dipolearm.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace zf {

QLabel *DipoleArmWindow::oneArmNote(Id name)
{
    return note(std::move(name),
                QCoreApplication::translate("dipolearm",
                                            "IL PROCEDIMENTO PUO' ESSERE APPLICATO TANTO AD UN RADIATORE VERTICALE CHE AD UN "
                                            "DIPOLO DI CUI,  PER PRATICITA',   VIENE RAPPRESENTATO SOLO UN BRACCIO;  L' ALTRO SI "
                                            "INTENDE IDENTICO"));
}

void DipoleArmWindow::noticeButton(QPushButton *button)
{
    onClick(button, [this] { openCompanion(QStringLiteral("frmavvertenza"), OpenMode::Modal); });
}

bool DipoleArmWindow::bandsApart(double higher, double lower, QWidget *focus)
{
    // lower + lower / 5 is 1.2 times lower. With lower at 7, higher must reach 8.4; at 8.3 the
    // message shows and the check fails.
    if (higher < lower + lower / 5) {
        bandsTooClose(focus);
        return false;
    }
    return true;
}

void DipoleArmWindow::bandsTooClose(QWidget *focus)
{
    message(invalidDataMessage(QCoreApplication::translate("dipolearm", "FREQUENZE TROPPO VICINE O ERRATE")), focus);
}

} // namespace zf
