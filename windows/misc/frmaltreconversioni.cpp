#include "windows/misc/frmaltreconversioni.h"

#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"
#include "windows/misc/designsize.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zf {

namespace {

struct Conversion {
    const char *caption;
    double factor;
    // The value found with its name, one pattern: the name shows before the
    // value's own place, and what follows %1 is written with the value, so
    // that a language may put the unit after the number.
    const char *result;
    const char *from, *to;  // the units of the value typed and of the one found
};
// 100 feet are 30.48 m, so ohms per 100 feet times 1000 / 30.48 are ohms per km.
const Conversion kQuantities[5] = {
    {QT_TRANSLATE_NOOP("frmaltreconversioni", "Pollici quadrati "), 6.45,
     QT_TRANSLATE_NOOP("frmaltreconversioni", "CORRISPONDE A cm quadri %1"), "in²", "cm²"},
    {QT_TRANSLATE_NOOP("frmaltreconversioni", "Spire per pollice "), 1 / 2.54,
     QT_TRANSLATE_NOOP("frmaltreconversioni", "CORRISPONDE A SPIRE PER cm %1"), "1/in", "1/cm"},
    {QT_TRANSLATE_NOOP("frmaltreconversioni", "Spire per pollice quadrato "), 0.155,
     QT_TRANSLATE_NOOP("frmaltreconversioni", "CORRISPONDE A SPIRE PER cm quadro %1"), "1/in²", "1/cm²"},
    {QT_TRANSLATE_NOOP("frmaltreconversioni", "Piedi per libbra "), 0.671,
     QT_TRANSLATE_NOOP("frmaltreconversioni", "CORRISPONDE A METRI PER Kg %1"), "ft/lb", "m/kg"},
    {QT_TRANSLATE_NOOP("frmaltreconversioni", "Ohm per 100 piedi "), 32.808,
     QT_TRANSLATE_NOOP("frmaltreconversioni", "CORRISPONDE A OHM PER Km %1"), "Ω/100 ft", "Ω/km"},
};

// A result's pattern parted at its value: the name before it, the value with what follows.
struct Split {
    QString name, value;
};
Split split(const QString &pattern)
{
    const int at = pattern.indexOf(QLatin1String("%1"));
    return {pattern.left(at), pattern.mid(at)};
}

} // namespace

frmaltreconversioni::frmaltreconversioni()
    : CalculatorWindow(Kind::Live, tr("ULTERIORI CONVERSIONI MISURE INGLESI"), {8160, 5700})
{
    QStringList captions, names, values;
    for (const Conversion &q : kQuantities) {
        captions << tr(q.caption);
        const Split found = split(tr(q.result));
        names << found.name;
        // A dozen digits before the three decimals, and a sign.
        values << found.value.arg(QStringLiteral("-999999999999,999"));
    }
    QGroupBox *Frame1 = frame("Frame1", tr("Da trasformare"));
    Option1 = &options("Option1", captions, Frame1, [this](int) { optionClick(); });
    lblinput = label("lblinput");
    reserve(lblinput, captions);
    txtinput = field("txtinput", {}, Tip(tr("inserire il dato da trasformare")));
    // Its unit follows the option chosen.
    input(txtinput, lblinput, Unit(kQuantities[0].from));
    lbloutput = label("lbloutput");
    // The name of the value found, written with it.
    quantity(lbloutput, Unit::text());
    reserve(lbloutput, names);
    lblrisultato = result("lblrisultato", Unit(kQuantities[0].to));
    reserve(lblrisultato, values);
    cmdesci = button("cmdesci", tr("E S C I"));

    QBoxLayout *choices = column({});
    for (int i = 0; i < 5; ++i)
        choices->addWidget((*Option1)[i]);
    Frame1->setLayout(choices);
    setBody(column({Frame1, row({lblinput, txtinput, nullptr}), row({lbloutput, lblrisultato, nullptr}), nullptr}),
            {nullptr, {cmdesci}});

    results({lbloutput, lblrisultato}, {txtinput}, OnEdit::Recompute);
    onChange(txtinput, [this] { recompute(); });
    exitButton(cmdesci);
    keepDesignSize(this, {8160, 5700});
}

void frmaltreconversioni::optionClick()
{
    if (write(txtinput, {}))
        recompute();  // the emptied field shows what it shows when typed empty
    clear({lbloutput, lblrisultato});
    lblinput->setText(tr(kQuantities[Option1->selected()].caption));
    setUnit(txtinput, Unit(kQuantities[Option1->selected()].from));
}

void frmaltreconversioni::recompute()
{
    const double x = read(txtinput);
    const int chosen = Option1->selected();
    if (chosen < 0)
        return;
    m_factor = kQuantities[chosen].factor;
    const Split found = split(tr(kQuantities[chosen].result));
    put(lbloutput, found.name);
    put(lblrisultato, {m_factor * x, Unit(kQuantities[chosen].to)},
        found.value.arg(formatGeneral(roundedFixed(m_factor * x, 3))));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmaltreconversioni)
