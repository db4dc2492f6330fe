#include "windows/volt/frmvolt.h"

#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/optioncolour.h"
#include "calc/windowregistry.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace zf {

namespace {

const char *const kKnown[3] = {QT_TRANSLATE_NOOP("frmvolt", "VOLT EFFICACI"), QT_TRANSLATE_NOOP("frmvolt", "VOLT DI PICCO"),
                               QT_TRANSLATE_NOOP("frmvolt", "VOLT PICCO PICCO")};

// Per wave: peak/rms, rms/peak, peak-to-peak/rms, average/peak.
struct Wave {
    double kp, kr, kpp, ka;
};
const Wave kWaves[3] = {
    {1.414, 0.707, 2.828, 0.637},  // sine
    {1.732, 0.577, 3.464, 0.5},    // triangle
    {1, 1, 2, 1},                  // square
};

const QColor kChosen(0, 0, 192);

} // namespace

frmvolt::frmvolt()
    : CalculatorWindow(Kind::Live, tr("VOLT EFFICACI - VOLT DI PICCO - VOLT PICCO PICCO"), {8040, 5445})
{
    // The known quantity comes first in the tab order, so the window opens on it.
    Frame1 = frame("Frame1", tr("Dato conosciuto"));
    Option1 = &options("Option1", {tr(kKnown[0]), tr(kKnown[1]), tr(kKnown[2])}, Frame1, [this](int i) { knownClick(i); });
    lblinput = label("lblinput");
    reserve(lblinput, {tr(kKnown[0]), tr(kKnown[1]), tr(kKnown[2])});
    txtinput = field("txtinput");
    input(txtinput, lblinput, Unit("V"), {0, HUGE_VAL});
    Frame2 = frame("Frame2", tr(" ONDE "));
    Option2 = &options("Option2", {tr("SINUSOIDALI"), tr("TRIANGOLARI"), tr("QUADRE")},
                       Frame2, [this](int) { waveClick(); });
    Option2->preselect(0);
    lblout1 = result("lblout1", Unit("V"));
    lblout2 = result("lblout2", Unit("V"));
    lblout3 = result("lblout3", Unit("V"));
    // Room for the longest prefix with a value of a few thousand volts.
    for (QLabel *out : {lblout1, lblout2, lblout3})
        reserve(out, {tr("VOLT VALORE MEDIO : ") + QStringLiteral("00.000,00"),
                      tr("VOLT picco picco : ") + QStringLiteral("000.000,00")});
    QLabel *Label1 = hint("Label1", tr("USARE IL PUNTO PER SEPARARE I DECIMALI"));
    cmdesci = button("cmdesci", tr("E S C I"));

    Frame1->setLayout(column({(*Option1)[0], (*Option1)[1], (*Option1)[2]}));
    Frame2->setLayout(column({(*Option2)[0], (*Option2)[1], (*Option2)[2]}));
    QGridLayout *input = grid({{lblinput, txtinput}});
    // The prompt keeps to its own width, the field beside it: what room is
    // left goes past the field.
    input->setColumnStretch(0, 1);
    input->setColumnStretch(2, 1000);
    setBody(column({row({Frame1, Frame2}), input, lblout1, lblout2, lblout3}), {Label1, {cmdesci}});

    // Every keystroke empties the results first: a refused value shows none.
    results({lblout1, lblout2, lblout3}, {txtinput});
    onChange(txtinput, [this] { recompute(); });
    exitButton(cmdesci);
}

void frmvolt::knownClick(int index)
{
    // Values of the previous quantity never show under the new prompt.
    if (write(txtinput, {}))
        recompute();  // the emptied field shows what it shows when typed empty
    clear({lblout1, lblout2, lblout3});
    m_known = index;
    lblinput->setText(tr(kKnown[index]));
    colourChosenOption(*Option1, index, kChosen);
}

void frmvolt::waveClick()
{
    if (write(txtinput, {}))
        recompute();  // the emptied field shows what it shows when typed empty
    clear({lblout1, lblout2, lblout3});
}

void frmvolt::recompute()
{
    const Wave &w = kWaves[std::max(Option2->selected(), 0)];
    const double x = read(txtinput);
    if (x < 0) {
        message(invalidDataMessage(tr("VALORE NEGATIVO")), txtinput);
        return;
    }
    // Each value is held as its text (two decimals, more where a small value
    // needs them for three digits); later steps use what it shows.
    double vp = 0;
    if (m_known == 0) {
        const QString peak = formatFixedDigits(w.kp * x, 2);
        vp = readBack(peak);
        put(lblout1, w.kp * x, tr("VOLT di picco : ") + peak);
        put(lblout2, 2 * vp, tr("VOLT picco picco : ") + formatFixedDigits(2 * vp, 2));
    } else if (m_known == 1) {
        const QString peak = formatFixedDigits(x, 2);
        vp = readBack(peak);
        put(lblout1, w.kr * x, tr("VOLT efficaci : ") + formatFixedDigits(w.kr * x, 2));
        put(lblout2, 2 * x, tr("VOLT picco picco : ") + formatFixedDigits(2 * x, 2));
    } else if (m_known == 2) {
        const QString peak = formatFixedDigits(x / 2, 2);
        vp = readBack(peak);
        put(lblout1, x / w.kpp, tr("VOLT efficaci : ") + formatFixedDigits(x / w.kpp, 2));
        put(lblout2, x / 2, tr("VOLT di picco : ") + peak);
    } else {
        return;
    }
    put(lblout3, w.ka * vp, tr("VOLT VALORE MEDIO : ") + formatFixedDigits(w.ka * vp, 2));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmvolt)
