#include "windows/lcr/frmnotchbf.h"

#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"

#include <QLabel>
#include <QPushButton>

namespace zf {

namespace {

const QString kMicroH = QStringLiteral(" µH"), kMicroF = QStringLiteral(" µF");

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

    const Unit uH("µH"), mH("mH"), uF("µF"), pF("pF");
    showValues({{{L1 / 2, uH}, formatFixed(L1 / 2, 2) + kMicroH + QStringLiteral("  x 2")},
                {{C1 * 2, uF}, formatFixed(C1 * 2, 2) + kMicroF},
                {{L2, mH}, formatFixed(L2, 2) + QStringLiteral(" mH")}, {{C2, pF}, formatFixed(C2, 2) + QStringLiteral(" pF")}},
               {{{L1, uH}, formatFixed(L1, 1) + kMicroH}, {{C1, uF}, formatFixed(C1, 2) + kMicroF},
                {{L2 * 2, mH}, formatFixed(L2 * 2, 2) + QStringLiteral(" mH x 2")},
                {{C2 / 2, pF}, formatFixed(C2 / 2, 1) + QStringLiteral(" pF x 2")}});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmnotchbf)
