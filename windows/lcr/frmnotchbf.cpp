#include "windows/lcr/frmnotchbf.h"

#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"

#include <QLabel>
#include <QPushButton>

namespace zf {

namespace {

const QString kMilliH = QStringLiteral(" mH"), kMicroF = QStringLiteral(" µF");

} // namespace

frmnotchbf::frmnotchbf()
    : NotchFilterWindow(Kind::OnDemand,
                        tr("FILTRO NOTCH PASSIVO PER BASSA FREQUENZA            TIPICAMENTE PER FREQUENZE AUDIO"),
                        {12800, 6200})
{
    QBoxLayout *inputs = declareInputs(tr("IMPEDENZA FILTRO IN OHMS"),
                                       tr("FREQUENZA MINORE IN HERTZ"),
                                       tr("FREQUENZA MAGGIORE IN HERTZ"), Unit("Hz"));
    QLayout *sections = declareSections({"lbltipoT", "drwT", "lbltipopi", "drwpi", "lblpl2", "lblpc2"});
    // The decimal-point hint as in the intermediate-frequency notch.
    QLabel *lblpunto = hint("lblpunto", tr("SEPARARE GLI EVENTUALI DECIMALI CON IL PUNTO"));
    declareButtons();

    setBody(column({inputs, sections}), {lblpunto, {cmdcalcola, cmdchiamabobine, cmdchiudi}});
    connectControls();
}

void frmnotchbf::calculate()
{
    const double R = read(txtr), f1 = read(txtf1), f2 = read(txtf2);
    if (!inputsValid(R, f1, f2))
        return;
    m_impedance = R;
    m_lower = f1;
    m_upper = f2;
    const double D = f2 - f1;
    // A negative impedance with one negative frequency passes both checks, and
    // some elements would come out negative: none is shown then.
    const double L1 = positive(1e6 * R * D / (3.14 * f1 * f2));     // µH
    const double L2 = positive(1000 * R / (12.56 * D));              // mH
    const double C1 = positive(1e6 / (R * D * 12.56));               // µF
    const double C2 = positive(1e12 * D / (3.14 * R * f1 * f2));     // pF

    // One unit for each kind of element in the window: the coils in mH, the
    // capacitors in µF (an audio notch's small coils and capacitors keep
    // three significant digits with three and four decimals).
    const Unit mH("mH"), uF("µF");
    const double L1mH = L1 / 1000, C2uF = C2 / 1e6;
    showValues({{{L1mH / 2, mH}, formatFixedDigits(L1mH / 2, 3) + kMilliH + QStringLiteral("  x 2")},
                {{C1 * 2, uF}, formatFixedDigits(C1 * 2, 2) + kMicroF},
                {{L2, mH}, formatFixedDigits(L2, 2) + kMilliH}, {{C2uF, uF}, formatFixedDigits(C2uF, 4) + kMicroF}},
               {{{L1mH, mH}, formatFixedDigits(L1mH, 3) + kMilliH}, {{C1, uF}, formatFixedDigits(C1, 2) + kMicroF},
                {{L2 * 2, mH}, formatFixedDigits(L2 * 2, 2) + kMilliH + QStringLiteral(" x 2")},
                {{C2uF / 2, uF}, formatFixedDigits(C2uF / 2, 4) + kMicroF + QStringLiteral(" x 2")}});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmnotchbf)
