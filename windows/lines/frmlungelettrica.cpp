/*
 * Converts a working frequency into the free-space wavelength and the electrical wavelength inside
 * one of two coaxial cables, chosen by velocity factor. It also lists half, one and one and a half
 * electrical wavelengths as cable lengths to measure at. The window is live: every change in the
 * frequency field runs recompute, which shows the lengths frame only for a positive frequency.
 * Picking a cable empties the frequency field and hides the frame, so results never stand for a
 * cable other than the one selected.
 */
#include "windows/lines/frmlungelettrica.h"

#include "calc/grouping.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace zf {

frmlungelettrica::frmlungelettrica()
    : CalculatorWindow(Kind::Live, tr("Lunghezza elettrica cavi coassiali"), {7500, 6000})
{
    QGroupBox *Frame1 = frame("Frame1", tr("TIPO DI CAVO COASSIALE"));
    // Button 0 is the 0.66 cable; recompute treats every other state as the 0.8 cable.
    Option1 = &options("Option1",
                       {inRegionalFormat(inRegionalFormat(tr("50 Ohm FATTORE VELOCITA' 0.66"), QLatin1Char('.')), QLatin1Char('.')), inRegionalFormat(inRegionalFormat(tr("75 Ohm FATTORE VELOCITA'  0.8"), QLatin1Char('.')), QLatin1Char('.'))},
                       Frame1, [this](int) { optionClick(); });
    QLabel *Label1 = label("Label1", tr("MISURA  EFFETTUATA  A  MHz :"));
    txtinput = field("txtinput", {}, Tip(tr("INSERIRE FREQUENZA DI LAVORO")));
    input(txtinput, Label1, Unit("MHz"), {0, HUGE_VAL});

    Frame2 = frame("Frame2");
    lbllungmetri = result("lbllungmetri", Unit("m"), {}, {}, Frame2);
    lbllungelettrici = result("lbllungelettrici", Unit("m"), {}, {}, Frame2);
    lbltrattidilinea = result("lbltrattidilinea", Unit("m"), {}, {}, Frame2);
    lbltrattidilinea1 = result("lbltrattidilinea1", Unit("m"), {}, {}, Frame2);
    lbltrattidilinea2 = result("lbltrattidilinea2", Unit("m"), {}, {}, Frame2);
    reserve(lbllungmetri, {tr("CORRISPONDENTI A mt. : ") + QStringLiteral("999.999.999,999")});
    reserve(lbllungelettrici, {tr("PARI A ONDA ELETTRICA  : ") + QStringLiteral("999999999,999")});
    QLabel *lbltesto = note("lbltesto", tr(
        "PER EFFETTUARE MISURAZIONI ATTENDIBILI DI ONDE STAZIONARIE OCCORRE CHE LO STRUMENTO SIA COLLEGATO "
        "ALL'ESTREMITA'  DI UN CAVO CHE SIA PARI A MEZZ'ONDA ELETTRICA ( O MULTIPLI) . SI INDICANO ALCUNE LUNGHEZZE "
        "IN CORRISPONDENZA DELLE QUALI SI PRESENTANO CONDIZIONI SIMILI A QUELLE ESISTENTI NEL PUNTO DI "
        "ALIMENTAZIONE DELL'ANTENNA"),
        Frame2);
    hide({Frame2});

    QPushButton *cmdesci = button("cmdesci", tr("E S C I"));

    Frame1->setLayout(column({(*Option1)[0], (*Option1)[1]}));
    Frame2->setLayout(column({lbllungmetri, lbllungelettrici, lbltesto,
                              row({lbltrattidilinea, lbltrattidilinea1, lbltrattidilinea2})}));
    // The lengths appear beside the cable and the frequency: no band waits empty for them.
    setBody(row({column({Frame1, Label1, txtinput, nullptr}), Frame2}), {nullptr, {cmdesci}});

    // Every keystroke hides the lengths first: a frequency that cannot be used shows none.
    results({Frame2}, {txtinput}, OnEdit::Hide);
    // These labels follow the frequency field and are computed again on edits, while the frame
    // above is hidden on each edit.
    results({lbllungmetri, lbllungelettrici, lbltrattidilinea, lbltrattidilinea1, lbltrattidilinea2}, {txtinput},
            OnEdit::Recompute);
    onChange(txtinput, [this] { recompute(); });
    exitButton(cmdesci);
}

void frmlungelettrica::optionClick()
{
    if (write(txtinput, {}))
        recompute();  // the emptied field shows what it shows when typed empty
    // The frame is hidden whether or not the field held text, so no lengths remain from the other
    // cable.
    hide({Frame2});
}

void frmlungelettrica::recompute()
{
    const double f = read(txtinput);
    // A zero or negative frequency gives no wavelength, and the division below would fail at zero.
    if (f <= 0) {
        hide({Frame2});
        return;
    }
    const double vf = Option1->isSelected(0) ? 0.66 : 0.8;
    // Metres from megahertz; at 14.2 MHz this gives 21.127 m.
    const double wavelengthMetres = 300 / f;
    const QString wavelength = formatFixed(wavelengthMetres, 3);
    // The factor multiplies the three-decimal text read back, not the unrounded wavelength, so the
    // two lines shown agree: 0.66 × 21.127 = 13.944 m.
    const double exactElectrical = vf * readBack(wavelength);
    const double electrical = roundedFixed(exactElectrical, 3);
    put(lbllungmetri, wavelengthMetres, tr("CORRISPONDENTI A mt. : ") + wavelength);
    put(lbllungelettrici, exactElectrical, tr("PARI A ONDA ELETTRICA  : ") + formatGeneral(electrical));
    const QString metres = QStringLiteral(" m");
    // The three lengths come from the rounded electrical wavelength; at 14.2 MHz with 0.66 they
    // are 6.972, 13.944 and 20.916 m.
    put(lbltrattidilinea, electrical / 2, formatGeneral(electrical / 2) + metres);
    put(lbltrattidilinea1, electrical, formatGeneral(electrical) + metres);
    put(lbltrattidilinea2, 3 * electrical / 2, formatGeneral(3 * electrical / 2) + metres);
    show({Frame2});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmlungelettrica)
