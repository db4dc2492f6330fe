/*
 * Shows, while a standing-wave ratio is typed, what it implies on a 50 Ohm line: the antenna
 * impedances 50·SWR and 50/SWR, the reflection coefficient Γ = (SWR − 1)/(SWR + 1), the reflected
 * and radiated power shares and the return loss. Every edit of the ratio calls recompute, which
 * either fills the five results and shows their frame or hides the frame.
 */
#include "windows/lines/frmros.h"

#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace zf {

frmros::frmros()
    : CalculatorWindow(Kind::Live, tr("R.O.S  -  RETURN LOSS  -  IMPEDENZA E ENERGIA IRRADIATA IN RAPPORTO AL ROS"),
                       {9000, 5000})
{
    QLabel *Label2 = note("Label2", tr("NOTO IL RAPPORTO DI ONDE STAZIONARIE E SUPPONENDO CHE LE IMPEDENZE DEL TX E DEL  "
                                                   "CAVO SIANO  = 50 Ohm, SI DETERMINA L'IMPEDENZA DELL'ANTENNA ( CHE PUO' ESSERE "
                                                   "PIU' ALTA O PIU' BASSA DI 50 ohm) E L'ENERGIA RIFLESSA E IRRADIATA."));
    QLabel *Label1 = label("Label1", tr("RAPPORTO DI ONDE STAZIONARIE :"));
    txtros = field("txtros", {}, Tip(tr("inserisci il ROS")));
    input(txtros, Label1, Unit(), {1, 100});
    Frame1 = frame("Frame1");
    lblimpedenza = result("lblimpedenza", Unit("Ω"), {}, {}, Frame1);
    lblcoeffriflessione = result("lblcoeffriflessione", Unit(), {}, {}, Frame1);
    lblwattriflessi = result("lblwattriflessi", Unit("%"), {}, {}, Frame1);
    lblwattirradiati = result("lblwattirradiati", Unit("%"), {}, {}, Frame1);
    lblreturnloss = result("lblreturnloss", Unit("dB"), {}, {}, Frame1);
    reserve(lblimpedenza, {tr("IMPEDENZA DELL'ANTENNA =  %1 o %2 ohm").arg(QStringLiteral("999.999.999,9"), QStringLiteral("99,9"))});
    reserve(lblcoeffriflessione, {tr("COEFFICIENTE DI RIFLESSIONE = ") + QStringLiteral("0,99")});
    reserve(lblwattriflessi, {tr("PERCENTUALE DELL'ENERGIA RIFLESSA =  ") + QStringLiteral("99,9 %")});
    reserve(lblwattirradiati, {tr("PERCENTUALE DELL'ENERGIA IRRADIATA =  ") + QStringLiteral("999,99 %")});
    // The return loss is given both texts it can show: the words for an infinite loss and the
    // figure in dB.
    reserve(lblreturnloss, {tr("RETURN LOSS TENDENTE A INFINITO"), tr("RETURN LOSS = ") + QStringLiteral("99,99 dB")});
    Frame1->setLayout(column({lblimpedenza, lblcoeffriflessione, lblwattriflessi, lblwattirradiati, lblreturnloss}));
    QLabel *Label3 = hint("Label3", tr("USARE IL PUNTO DEL TASTIERINO NUMERICO PER SEPARARE I DECIMALI"));
    cmdesci = button("cmdesci", tr("E S C I"));

    // The results appear beside the ratio they follow: no band waits empty for them.
    setBody(column({Label2, row({column({row({Label1, txtros}), nullptr}), Frame1, nullptr})}), {Label3, {cmdesci}});

    results({lblimpedenza, lblcoeffriflessione, lblwattriflessi, lblwattirradiati, lblreturnloss}, {txtros},
            OnEdit::Recompute);
    results({Frame1}, {txtros}, OnEdit::Hide);
    hide({Frame1});
    onChange(txtros, [this] { recompute(); });
    // A ratio so large that its arithmetic overflows is no measurement: no
    // result is shown for it, as for a ratio below 1.
    onArithmeticFault([this] { hide({Frame1}); });
    exitButton(cmdesci);
}

void frmros::recompute()
{
    const double swr = read(txtros);
    // No result is shown for a ratio below 1, whatever range the field was given.
    if (swr < 1) {
        hide({Frame1});
        return;
    }
    const QString high = formatFixedDigits(50 * swr, 1);
    const QString low = formatFixedDigits(50 / swr, 1);
    // Worked for SWR 2: the impedances are 100 and 25 ohms, Γ = 1/3 ≈ 0.33, reflected 100Γ² ≈ 11.1
    // %, radiated 400·2/9 ≈ 88.89 % and return loss −20·log10(1/3) ≈ 9.54 dB.
    const double gamma = (swr - 1) / (swr + 1);
    const double reflectedShare = 100 * gamma * gamma;
    const QString reflected = formatFixedDigits(reflectedShare, 1);
    // 100 (1 - Γ²), written so that a share near nothing keeps its digits.
    const double radiatedShare = 400 * swr / ((swr + 1) * (swr + 1));
    const QString radiated = formatFixedDigits(radiatedShare, 2);
    const QString coefficient = formatFixedDigits(checkFinite(gamma), 2);
    // At SWR 1, Γ is 0 and the loss is taken as infinite (HUGE_VAL). When the ratio is so large
    // that Γ rounds to exactly 1, −20·log10(1) is −0.0, and adding 0.0 makes it +0.0.
    const double returnLoss = gamma <= 0 ? HUGE_VAL : -20 * std::log10(gamma) + 0.0;
    put(lblimpedenza, 50 * swr, tr("IMPEDENZA DELL'ANTENNA =  %1 o %2 ohm").arg(high, low));
    put(lblwattriflessi, reflectedShare, tr("PERCENTUALE DELL'ENERGIA RIFLESSA =  ") + reflected + QStringLiteral(" %"));
    put(lblwattirradiati, radiatedShare,
        tr("PERCENTUALE DELL'ENERGIA IRRADIATA =  ") + radiated + QStringLiteral(" %"));
    put(lblcoeffriflessione, gamma, tr("COEFFICIENTE DI RIFLESSIONE = ") + coefficient);
    // The same gamma <= 0 test picks the text, so the infinite value is never passed to
    // formatFixedDigits.
    put(lblreturnloss, returnLoss,
        gamma <= 0 ? tr("RETURN LOSS TENDENTE A INFINITO") : tr("RETURN LOSS = ") + formatFixedDigits(returnLoss, 2) + QStringLiteral(" dB"));
    // The frame is shown only after all five results are put.
    show({Frame1});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmros)
