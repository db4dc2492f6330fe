/*
 * Finds a capacitance and an inductance for a tuned circuit at a frequency in MHz, updated on
 * every edit of that field rather than by a button. The constructor stacks explanatory notes, the
 * frequency input limited to 1.8 to 30 MHz and two result lines. recompute either writes both
 * values or clears them.
 */
#include "windows/lcr/frmdimcirclc.h"

#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zf {

namespace {

// Both messages are stored untranslated and passed through tr where they are used, so reserve and
// put show the same translated wording.
const char *const kCapacitance = QT_TRANSLATE_NOOP("frmdimcirclc", "LA CAPACITA' OTTIMALE E'  CIRCA pF %1");
const char *const kInductance = QT_TRANSLATE_NOOP("frmdimcirclc", "L'INDUTTANZA IN QUESTO CASO E' µH %1");

} // namespace

frmdimcirclc::frmdimcirclc()
    : CalculatorWindow(Kind::Live, tr("DIMENSIONAMENTO DEL CIRCUITO ACCORDATO L C"), {8000, 4600})
{
    QLabel *Label1 = note("Label1", tr("IN UN CIRCUITO RISONANTE ESISTONO INFINITE COMBINAZIONI DI VALORI "
                                                   "L /C CHE CONSENTONO DI OTTENERE UNA DETERMINATA FREQUENZA "));
    QLabel *Label2 = note("Label2", tr("IN TEORIA PUO'  ESSERE ADOTTATA QUALSIASI COMBINAZIONE MA PER IL "
                                                   "MIGLIOR RENDIMENTO E' BENE MANTENERE UNA CERTA PROPORZIONE TRA  "
                                                   "INDUTTANZA E CAPACITA'."));
    QLabel *Label3 = note("Label3", tr("IMPOSTATA LA FREQUENZA VERRANNO CALCOLATI I VALORI DI CAPACITA'  E "
                                                   "INDUTTANZA. "));
    QLabel *Label4 = note("Label4", tr("LA VALIDITA' DEL CALCOLO E' LIMITATA ALLE H.F."));
    QLabel *Label5 = hint("Label5", tr("SEPARARE GLI EVENTUALI DECIMALI CON IL PUNTO"));
    QLabel *prompt = label({}, tr("FREQUENZA IN MHz."));
    txtfrequenza = field("txtfrequenza");
    input(txtfrequenza, prompt, Unit("MHz"), {1.8, 30});
    lblcapacita = result("lblcapacita", Unit("pF"));
    lblinduttanza = result("lblinduttanza", Unit("µH"));
    // The widest string each line may need is reserved up front, so the layout does not shift as
    // digits appear.
    reserve(lblcapacita, {tr(kCapacitance).arg(QStringLiteral("999.999.999,9"))});
    reserve(lblinduttanza, {tr(kInductance).arg(QStringLiteral("999999999,9"))});
    cmdesci = button("cmdesci", tr("E S C I"));

    setBody(column({Label1, Label2, Label3, row({prompt, txtfrequenza, nullptr}), lblcapacita, lblinduttanza, Label4}),
            {Label5, {cmdesci}});

    results({lblcapacita, lblinduttanza}, {txtfrequenza}, OnEdit::Recompute);
    onChange(txtfrequenza, [this] { recompute(); });
    exitButton(cmdesci);
}

void frmdimcirclc::recompute()
{
    const double f = read(txtfrequenza);
    // An empty or zero field clears the results instead of dividing by zero.
    if (f == 0) {
        clear({lblcapacita, lblinduttanza});
        return;
    }
    // A negative frequency would give a negative capacitance: nothing is
    // shown for it, and nothing interrupts the typing of a number that starts
    // with a sign.
    if (f < 0) {
        clear({lblcapacita, lblinduttanza});
        return;
    }
    // C is 400/f pF, and L follows from L·C = 25330/f² in µH, pF and MHz. At 10 MHz, C is 40 pF
    // and L is 25330/(100·40) ≈ 6.33 µH, shown as 40.0 and 6.3.
    const double C = 400 / f;
    const double L = 25330 / (f * f * C);
    put(lblcapacita, C, tr(kCapacitance).arg(formatFixedDigits(C, 1)));
    put(lblinduttanza, L, tr(kInductance).arg(formatFixedDigits(L, 1)));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmdimcirclc)
