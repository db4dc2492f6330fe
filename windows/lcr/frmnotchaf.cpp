/*
 * Works out a passive notch for intermediate frequencies from an impedance and two band edges in
 * kHz. The constructor declares inputs, sections, notes and buttons on the NotchFilterWindow base.
 * calculate checks the inputs, stores the impedance and the edges in Hz, and hands the base two
 * sets of element values.
 */
#include "windows/lcr/frmnotchaf.h"

#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"

#include <QLabel>
#include <QPushButton>

namespace zf {

namespace {

const QString kMicroHenry = QStringLiteral(" µH");
const QString kMicroHenryTwice = QStringLiteral(" µH x 2");
const QString kPicoFarad = QStringLiteral(" pF");

} // namespace

frmnotchaf::frmnotchaf()
    : NotchFilterWindow(Kind::OnDemand, tr("FILTRO NOTCH PASSIVO PER MEDIA FREQUENZA"), {12000, 7000})
{
    QBoxLayout *inputs = declareInputs(tr("IMPEDENZA FILTRO IN OHM"),
                                       tr("FREQUENZA MINORE in KiloHertz"),
                                       tr("FREQUENZA MAGGIORE in KiloHertz"), Unit("kHz"));
    QLayout *sections = declareSections({"lbltitoloT", "drwT", "lbltitolopigreco", "drwpigreco", "lblpl2(0)", "lblpc2(0)"});
    QLabel *lblcampo = note("lblcampo", tr("TIPICAMENTE IL CAMPO DI UTILIZZO NON SUPERA I 500 kHz"));
    QLabel *lblpunto = hint("lblpunto", tr("SEPARARE GLI EVENTUALI DECIMALI CON IL PUNTO"));
    declareButtons();

    setBody(column({inputs, sections, lblcampo}), {lblpunto, {cmdcalcola, cmdchiamabobine, cmdchiudi}});
    connectControls();
}

void frmnotchaf::calculate()
{
    // Kilohertz become MHz here, so R over a frequency gives µH and the capacitances come out in
    // pF.
    const double R = read(txtr), f1 = read(txtf1) / 1000, f2 = read(txtf2) / 1000;
    if (!inputsValid(R, f1, f2))
        return;
    // A negative impedance with one negative frequency passes the checks above
    // and would give a negative shunt coil and series capacitor. Two negative
    // frequencies give the same positive values as their opposites.
    if (R < 0) {
        message(invalidDataMessage(), txtr);
        return;
    }
    m_impedance = R;
    m_lower = f1 * 1e6;
    m_upper = f2 * 1e6;
    // D is the stop band's width in MHz, and 3.14 and 12.56 stand for π and 4π. For R = 600, f1 =
    // 400 kHz and f2 = 500 kHz: D = 0.1, L1 ≈ 95.5 µH, L2 ≈ 477.7 µH, C1 ≈ 1327 pF and C2 ≈ 265.4
    // pF.
    const double D = f2 - f1;
    const double L1 = R * D / (3.14 * f1 * f2);
    const double L2 = R / (12.56 * D);
    const double C1 = 1e6 / (R * D * 12.56);
    const double C2 = 1e6 * D / (3.14 * R * f1 * f2);
    const Unit uH("µH"), pF("pF");
    // The first list halves L1 and doubles C1 for two series arms. The second doubles L2 and
    // halves C2 for two shunt arms.
    showValues({{{L1 / 2, uH}, formatFixedDigits(L1 / 2, 2) + kMicroHenryTwice}, {{C1 * 2, pF}, formatFixedDigits(C1 * 2, 2) + kPicoFarad},
                {{L2, uH}, formatFixedDigits(L2, 1) + kMicroHenry}, {{C2, pF}, formatFixedDigits(C2, 2) + kPicoFarad}},
               {{{L1, uH}, formatFixedDigits(L1, 2) + kMicroHenry}, {{C1, pF}, formatFixedDigits(C1, 2) + kPicoFarad},
                {{L2 * 2, uH}, formatFixedDigits(L2 * 2, 2) + kMicroHenryTwice},
                {{C2 / 2, pF}, formatFixedDigits(C2 / 2, 2) + QStringLiteral(" pF x 2")}});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmnotchaf)
