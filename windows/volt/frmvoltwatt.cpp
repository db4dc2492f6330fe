/*
 * Turns a power in one of seven units, on a load resistance typed in ohms, into an rms voltage and
 * a dBm level. The option chosen selects a kUnits row. optionClick sets the prompt and input unit
 * from that row. calculate() reads both fields, checks them, then uses the row's factor m for the
 * voltage and its d for the level. Options are numbered from 1, so every lookup subtracts one.
 */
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
// in that unit (dBm = 10 × log10(P / D)), and the symbols of the two units.
struct UnitRow {
    const char *caption, *prompt;
    // m folds the unit prefixes into one factor: for milliwatts to millivolts, √(R × P × 10⁻³) V
    // equals √(R × P) × 31.623 mV.
    double m;
    const char *suffix;
    // Example: 1 mW is 1000 µW, so the microwatt row holds 1e3.
    double d;
    const char *powerUnit, *voltUnit;
};
const UnitRow kUnits[7] = {
    {QT_TRANSLATE_NOOP("frmvoltwatt", "DA WATT A VOLT E dBm"), QT_TRANSLATE_NOOP("frmvoltwatt", "WATT"), 1,
     QT_TRANSLATE_NOOP("frmvoltwatt", " VOLT rms"), 1.0 / 1000, "W", "V"},
    {QT_TRANSLATE_NOOP("frmvoltwatt", "DA MILLIWATT A MILLIVOLT E dBm"), QT_TRANSLATE_NOOP("frmvoltwatt", "milliWATT"), 31.623,
     QT_TRANSLATE_NOOP("frmvoltwatt", " MILLIVOLT rms"), 1, "mW", "mV"},
    {QT_TRANSLATE_NOOP("frmvoltwatt", "DA MICROWATT A MILLIVOLT E dBm"), QT_TRANSLATE_NOOP("frmvoltwatt", "microWATT"), 1,
     QT_TRANSLATE_NOOP("frmvoltwatt", " MILLIVOLT rms"), 1e3, "µW", "mV"},
    {QT_TRANSLATE_NOOP("frmvoltwatt", "DA NANOWATT A MILLIVOLT E dBm"), QT_TRANSLATE_NOOP("frmvoltwatt", "nanoWATT"), 0.0316,
     QT_TRANSLATE_NOOP("frmvoltwatt", " MILLIVOLT rms"), 1e6, "nW", "mV"},
    {QT_TRANSLATE_NOOP("frmvoltwatt", "DA NANOWATT A MICROVOLT E dBm"), QT_TRANSLATE_NOOP("frmvoltwatt", "nanoWatt"), 31.623,
     QT_TRANSLATE_NOOP("frmvoltwatt", " MICROVOLT rms"), 1e6, "nW", "µV"},
    {QT_TRANSLATE_NOOP("frmvoltwatt", "DA PICOWATT A MICROVOLT E dBm"), QT_TRANSLATE_NOOP("frmvoltwatt", "picoWATT"), 1,
     QT_TRANSLATE_NOOP("frmvoltwatt", " MICROVOLT rms"), 1e9, "pW", "µV"},
    {QT_TRANSLATE_NOOP("frmvoltwatt", "DA FEMTOWATT A MICROVOLT E dBm"), QT_TRANSLATE_NOOP("frmvoltwatt", "femtoWATT"), 0.0316,
     QT_TRANSLATE_NOOP("frmvoltwatt", " MICROVOLT rms"), 1e12, "fW", "µV"},
};

} // namespace

frmvoltwatt::frmvoltwatt()
    : CalculatorWindow(Kind::OnDemand, tr("VALORE IN dBm  IN RAPPORTO ALLA POTENZA E ALL' IMPEDENZA"),
                       {9255, 7065})
{
    Frame1 = frame("Frame1");
    QStringList captions, prompts;
    for (const UnitRow &u : kUnits) {
        captions << tr(u.caption);
        prompts << tr(u.prompt);
    }
    // The group has no element 0.
    Option1 = &options("Option1", captions, Frame1, [this](int i) { optionClick(i); }, {}, 1);
    QLabel *Label1 = label("Label1", tr("OHM"));
    txtohm = field("txtohm", Text(QStringLiteral("50")));
    input(txtohm, Label1, Unit("Ω"), {0, HUGE_VAL});
    lblinput = label("lblinput");
    reserve(lblinput, prompts);
    txtinput = field("txtinput");
    // Its unit follows the option chosen.
    input(txtinput, lblinput, Unit(kUnits[0].powerUnit), {0, HUGE_VAL});
    lbloutput = result("lbloutput", Unit(kUnits[0].voltUnit));
    lbldbm = result("lbldbm", Unit("dBm"));
    // Room for the longest voltage and level of a usual power.
    reserve(lbloutput, {QStringLiteral("99.999,999") + tr(kUnits[1].suffix)});
    reserve(lbldbm, {tr("PARI A  ") + QStringLiteral("-000,0") + tr(" dBm")});
    QLabel *Label2 = hint("Label2", tr("SEPARARE GLI EVENTUALI DECIMALI CON IL PUNTO"));
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdesci = button("cmdesci", tr("E S C I"));

    auto *units = column({});
    // Runs from 1 to size() inclusive, since the group is indexed by element number starting at 1.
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
    // index is the element number 1 to 7; row index - 1 holds its prompt and unit.
    lblinput->setText(tr(kUnits[index - 1].prompt));
    setUnit(txtinput, Unit(kUnits[index - 1].powerUnit));
    // Results in the old unit are emptied.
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
    // A negative selection leaves no row to compute from.
    if (index < 0)
        return;
    // selected() is taken as the element number, as in optionClick, hence the minus one.
    const UnitRow &u = kUnits[index - 1];
    // 50 Ω and 2 W on row 0: √100 × 1 = 10 V; 50 Ω and 2 µW on the microwatt row: √100 × 1 = 10
    // mV.
    const double volts = std::sqrt(r * p) * u.m;
    put(lbloutput, {volts, Unit(u.voltUnit)}, formatFixedDigits(volts, 3) + tr(u.suffix));
    // 2 W on row 0: 10 × log10(2 / 0.001) ≈ 33.0 dBm; 2 µW: 10 × log10(2 / 1000) ≈ -27.0 dBm.
    const double level = 10 * std::log10(p / u.d);
    const double dbm = roundedFixed(level, decimalsForDigits(level, 1));
    // The stored value is the unrounded level; only the text carries the rounded figure.
    put(lbldbm, level, tr("PARI A  ") + formatGeneral(dbm) + tr(" dBm"));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmvoltwatt)
