#include "windows/misc/frmmisureinglesi.h"

#include "calc/grouping.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace zf {

namespace {

struct UnitRow {
    // The value found is written into its pattern's %1, so that a language
    // may put the unit after the number.
    const char *caption, *prompt, *found;
    const char *symbol;
};
const UnitRow kUnits[7] = {
    {QT_TRANSLATE_NOOP("frmmisureinglesi", "CENTIMETRI"), QT_TRANSLATE_NOOP("frmmisureinglesi", "INSERISCI cm "),
     QT_TRANSLATE_NOOP("frmmisureinglesi", "CORRISPONDE A cm %1"), "cm"},
    {QT_TRANSLATE_NOOP("frmmisureinglesi", "METRI"), QT_TRANSLATE_NOOP("frmmisureinglesi", "INSERISCI mt "),
     QT_TRANSLATE_NOOP("frmmisureinglesi", "CORRISPONDE A mt %1"), "m"},
    {QT_TRANSLATE_NOOP("frmmisureinglesi", "CHILOMETRI"), QT_TRANSLATE_NOOP("frmmisureinglesi", "INSERISCI Km "),
     QT_TRANSLATE_NOOP("frmmisureinglesi", "CORRISPONDE A Km %1"), "km"},
    {QT_TRANSLATE_NOOP("frmmisureinglesi", "POLLICI"), QT_TRANSLATE_NOOP("frmmisureinglesi", "INSERISCI POLLICI"),
     QT_TRANSLATE_NOOP("frmmisureinglesi", "CORRISPONDE A POLLICI %1"), "in"},
    {QT_TRANSLATE_NOOP("frmmisureinglesi", "PIEDI"), QT_TRANSLATE_NOOP("frmmisureinglesi", "INSERISCI PIEDI"),
     QT_TRANSLATE_NOOP("frmmisureinglesi", "CORRISPONDE A PIEDI %1"), "ft"},
    {QT_TRANSLATE_NOOP("frmmisureinglesi", "IARDE"), QT_TRANSLATE_NOOP("frmmisureinglesi", "INSERISCI IARDE"),
     QT_TRANSLATE_NOOP("frmmisureinglesi", "CORRISPONDE A IARDE %1"), "yd"},
    {QT_TRANSLATE_NOOP("frmmisureinglesi", "MIGLIA"), QT_TRANSLATE_NOOP("frmmisureinglesi", "INSERISCI MIGLIA"),
     QT_TRANSLATE_NOOP("frmmisureinglesi", "CORRISPONDE A MIGLIA %1"), "mi"},
};

// result = input x factor / divisor. The factors are this window's own, each
// written out on its own, not derived from one another.
struct Factor {
    double factor, divisor = 1;
};
// The inch is 2.54 cm exactly (international yard and pound, 1959), so every
// factor between the metric and the English units is a division by that
// length, or a multiplication by it.
const Factor kFactors[7][7] = {
    {{1}, {1, 100}, {1, 100000}, {1, 2.54}, {1, 30.48}, {1, 91.44}, {1, 160934.4}},
    {{100}, {1}, {1, 1000}, {100, 2.54}, {100, 30.48}, {100, 91.44}, {100, 160934.4}},
    {{100000}, {1000}, {1}, {100000, 2.54}, {100000, 30.48}, {100000, 91.44}, {100000, 160934.4}},
    {{2.54}, {0.0254}, {2.54, 100000}, {1}, {0.083333}, {0.0277777}, {0.0000157828}},
    {{30.48}, {0.3048}, {0.3048, 1000}, {12}, {1}, {0.333333}, {0.000189394}},
    {{91.44}, {0.9144}, {0.9144, 1000}, {36}, {3}, {1}, {0.000568182}},
    {{160934.4}, {1609.344}, {1.609344}, {63360}, {5280}, {1760}, {1}},
};

// The common fractions of an inch and the same in millimetres, three decimals.
const char *const kFractions[15] = {"1/16", "1/8",  "3/16",  "1/4", "5/16",  "3/8", "7/16", "1/2",
                                    "9/16", "5/8",  "11/16", "3/4", "13/16", "7/8", "15/16"};
const char *const kFractionsMm[15] = {"1,588", "3,175",  "4,763",  "6,350",  "7,938",  "9,525",  "11,113", "12,700",
                                      "14,288", "15,875", "17,463", "19,050", "20,638", "22,225", "23,813"};

} // namespace

frmmisureinglesi::frmmisureinglesi()
    : CalculatorWindow(Kind::Live, tr("Conversione misure inglesi"), {8955, 10260})
{
    QStringList captions, prompts, longest;
    for (const UnitRow &u : kUnits) {
        captions << tr(u.caption);
        prompts << tr(u.prompt);
        longest << tr(u.found).arg(QStringLiteral("-1234567,89012345"));
    }
    QGroupBox *Frame2 = frame("Frame2", tr("DA"));
    Option1 = &options("Option1", captions, Frame2, [this](int i) { fromClick(i); });
    QGroupBox *Frame3 = frame("Frame3", tr("A"));
    Option2 = &options("Option2", captions, Frame3, [this](int) { toClick(); });
    Option1->preselect(0);
    Option2->preselect(3);

    lblinput = label("lblinput", tr("INSERISCI cm"));
    reserve(lblinput, prompts);
    txtinput = field("txtinput", {}, Tip(tr("inserisci misura da convertire")));
    // The units follow the options chosen.
    input(txtinput, lblinput, Unit(kUnits[0].symbol));
    lbloutput = result("lbloutput", Unit(kUnits[3].symbol));
    reserve(lbloutput, longest);
    QLabel *Label7 = label("Label7", tr("1 POLLICE (1'') = %1 cm").arg(formatFixed(2.54, 2)));
    QLabel *Label6 = label("Label6", tr("1 PIEDE (1') = 12 POLLICI = %1 cm").arg(formatFixed(30.48, 2)));

    QGroupBox *Frame1 =
        frame("Frame1", tr(" Frazioni inglesi ordinarie "), Tip(tr("frazioni di uso comune")));
    QGridLayout *fractions = ruledTable("tblfrazioni", Frame1);
    QWidget *table = fractions->parentWidget();
    auto addCell = [&](const Id &name, const QString &text, int r, int c, bool heading) {
        QLabel *cell = label(name, text, {}, table);
        cell->setAutoFillBackground(true);
        QPalette p = cell->palette();
        p.setColor(QPalette::Window, heading ? p.color(QPalette::Button) : p.color(QPalette::Base));
        cell->setPalette(p);
        cell->setAlignment(Qt::AlignCenter);
        cell->setContentsMargins(4, 2, 4, 2);
        if (heading)
            setBold(cell);
        fractions->addWidget(cell, r, c);
    };
    addCell("Label1", tr("In pollice"), 0, 0, true);
    addCell("Label2", tr("in mm"), 1, 0, true);
    for (int i = 0; i < 15; ++i) {
        addCell(Id(QStringLiteral("Label3(%1)").arg(i)), QString::fromLatin1(kFractions[i]), 0, i + 1, false);
        addCell(Id(QStringLiteral("Label4(%1)").arg(i)), inRegionalFormat(QString::fromLatin1(kFractionsMm[i])), 1, i + 1,
                false);
    }

    cmdaltreconversioni = button("cmdaltreconversioni", tr("Altre conversioni"));
    cmdesci = button("cmdesci", tr("CHIUDI"));

    QBoxLayout *from = column({});
    QBoxLayout *to = column({});
    for (int i = 0; i < 7; ++i) {
        from->addWidget((*Option1)[i]);
        to->addWidget((*Option2)[i]);
    }
    Frame2->setLayout(from);
    Frame3->setLayout(to);
    Frame1->setLayout(row({table}));
    // The input, its result and the two reference lines beside the units, the table of fractions under them.
    setBody(column({row({Frame2, Frame3,
                         column({row({lblinput, txtinput, nullptr}), lbloutput, nullptr, Label7, Label6})}),
                    Frame1, nullptr}),
            {nullptr, {cmdaltreconversioni, cmdesci}});

    results({lbloutput}, {txtinput}, OnEdit::Recompute);
    onChange(txtinput, [this] { recompute(); });
    // The design's prompt has no trailing blank; choosing centimetres again
    // puts the unit's own prompt, which has one. Both name the same unit.
    keepOnPurpose({lblinput});
    onClick(cmdaltreconversioni, [this] {
        openCompanion(QStringLiteral("frmaltreconversioni"), OpenMode::Modeless, QPoint(200, 800), QPoint(5100, 3500));
    });
    exitButton(cmdesci);
}

void frmmisureinglesi::fromClick(int index)
{
    hide({lbloutput});
    if (write(txtinput, {}))
        recompute();  // the emptied field shows what it shows when typed empty
    lblinput->setText(tr(kUnits[index].prompt));
    setUnit(txtinput, Unit(kUnits[index].symbol));
}

void frmmisureinglesi::toClick()
{
    hide({lbloutput});
    if (write(txtinput, {}))
        recompute();  // the emptied field shows what it shows when typed empty
}

void frmmisureinglesi::recompute()
{
    // An emptied field (a unit chosen anew empties it) converts nothing, as
    // when the window opens.
    if (txtinput->text().isEmpty()) {
        clear({lbloutput});
        hide({lbloutput});
        return;
    }
    const double x = read(txtinput);
    const int a = Option1->selected(), b = Option2->selected();
    if (a < 0 || b < 0)
        return;
    const Factor &f = kFactors[a][b];
    const double converted = a == b ? x : x * f.factor / f.divisor;
    put(lbloutput, {converted, Unit(kUnits[b].symbol)}, tr(kUnits[b].found).arg(formatGeneral(converted)));
    show({lbloutput});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmmisureinglesi)
