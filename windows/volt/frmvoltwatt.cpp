#include "windows/volt/frmvoltwatt.h"

#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace zf {

namespace {

// Per unit of power: the option's caption, the prompt, the factor m that
// turns √(R × P) into the voltage unit, its suffix, and the power D of 1 mW
// in that unit (dBm = 10 × log10(P / D)).
struct Unit {
    const char *caption, *prompt;
    double m;
    const char *suffix;
    double d;
};
const Unit kUnits[7] = {
    {"DA WATT A VOLT E dBm", "WATT", 1, " VOLT rms", 1.0 / 1000},
    {"DA MILLIWATT A MILLIVOLT E dBm", "milliWATT", 31.623, " MILLIVOLT rms", 1},
    {"DA MICROWATT A MILLIVOLT E dBm", "microWATT", 1, " MILLIVOLT rms", 1e3},
    {"DA NANOWATT A MILLIVOLT E dBm", "nanoWATT", 0.0316, " MILLIVOLT rms", 1e6},
    {"DA NANOWATT A MICROVOLT E dBm", "nanoWatt", 31.623, " MICROVOLT rms", 1e6},
    {"DA PICOWATT A MICROVOLT E dBm", "picoWATT", 1, " MICROVOLT rms", 1e9},
    {"DA FEMTOWATT A MICROVOLT E dBm", "femtoWATT", 0.0316, " MICROVOLT rms", 1e12},
};

} // namespace

frmvoltwatt::frmvoltwatt()
    : CalculatorWindow(Kind::OnDemand, QStringLiteral("VALORE IN dBm  IN RAPPORTO ALLA POTENZA E ALL' IMPEDENZA"),
                       {9255, 7065})
{
    Frame1 = frame("Frame1");
    QStringList captions, prompts;
    for (const Unit &u : kUnits) {
        captions << QString::fromUtf8(u.caption);
        prompts << QString::fromUtf8(u.prompt);
    }
    // The group has no element 0.
    Option1 = &options("Option1", captions, Frame1, [this](int i) { optionClick(i); }, {}, 1);
    QLabel *Label1 = label("Label1", QStringLiteral("OHM"));
    txtohm = field("txtohm", Text(QStringLiteral("50")));
    lblinput = label("lblinput");
    reserve(lblinput, prompts);
    txtinput = field("txtinput");
    lbloutput = result("lbloutput");
    lbldbm = result("lbldbm");
    // Room for the longest voltage and level of a usual power.
    reserve(lbloutput, {QStringLiteral("99.999,999 MILLIVOLT rms")});
    reserve(lbldbm, {QStringLiteral("PARI A  -000,0 dBm")});
    QLabel *Label2 = hint("Label2", QStringLiteral("SEPARARE GLI EVENTUALI DECIMALI CON IL PUNTO"));
    cmdcalcola = button("cmdcalcola", QStringLiteral("CALCOLA"));
    cmdesci = button("cmdesci", QStringLiteral("E S C I"));

    auto *units = column({});
    for (int i = 1; i <= Option1->size(); ++i)
        units->addWidget((*Option1)[i]);
    Frame1->setLayout(units);
    setBody(row({Frame1, column({grid({{Label1, txtohm}, {lblinput, txtinput}}), lbloutput, lbldbm, nullptr})}),
            {Label2, {cmdcalcola, cmdesci}});

    results({lbloutput, lbldbm}, {txtinput, txtohm});
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
}

void frmvoltwatt::optionClick(int index)
{
    lblinput->setText(QString::fromUtf8(kUnits[index - 1].prompt));
    clear({lbloutput, lbldbm});
}

void frmvoltwatt::calculate()
{
    const double r = read(txtohm), p = read(txtinput);
    if (!dataPresent({p, r}, MissingRule::NonPositive, txtohm))
        return;
    // Two negative values pass the check, but neither can exist.
    if (r < 0 || p < 0) {
        message(invalidDataMessage(), txtohm);
        return;
    }
    const int index = Option1->selected();
    if (index < 0)
        return;
    const Unit &u = kUnits[index - 1];
    put(lbloutput, formatFixed(std::sqrt(r * p) * u.m, 3) + QString::fromUtf8(u.suffix));
    const double dbm = roundedFixed(10 * std::log10(p / u.d), 1);
    put(lbldbm, QStringLiteral("PARI A  ") + formatGeneral(dbm) + QStringLiteral(" dBm"));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmvoltwatt)
