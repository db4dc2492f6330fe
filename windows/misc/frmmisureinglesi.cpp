#include "windows/misc/frmmisureinglesi.h"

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
    const char *caption, *prompt, *prefix;
    const char *symbol;
};
const UnitRow kUnits[7] = {
    {QT_TRANSLATE_NOOP("frmmisureinglesi", "CENTIMETRI"), QT_TRANSLATE_NOOP("frmmisureinglesi", "INSERISCI cm "),
     QT_TRANSLATE_NOOP("frmmisureinglesi", "CORRISPONDE A cm "), "cm"},
    {QT_TRANSLATE_NOOP("frmmisureinglesi", "METRI"), QT_TRANSLATE_NOOP("frmmisureinglesi", "INSERISCI mt "),
     QT_TRANSLATE_NOOP("frmmisureinglesi", "CORRISPONDE A mt "), "m"},
    {QT_TRANSLATE_NOOP("frmmisureinglesi", "CHILOMETRI"), QT_TRANSLATE_NOOP("frmmisureinglesi", "INSERISCI Km "),
     QT_TRANSLATE_NOOP("frmmisureinglesi", "CORRISPONDE A Km "), "km"},
    {QT_TRANSLATE_NOOP("frmmisureinglesi", "POLLICI"), QT_TRANSLATE_NOOP("frmmisureinglesi", "INSERISCI POLLICI"),
     QT_TRANSLATE_NOOP("frmmisureinglesi", "CORRISPONDE A POLLICI "), "in"},
    {QT_TRANSLATE_NOOP("frmmisureinglesi", "PIEDI"), QT_TRANSLATE_NOOP("frmmisureinglesi", "INSERISCI PIEDI"),
     QT_TRANSLATE_NOOP("frmmisureinglesi", "CORRISPONDE A PIEDI "), "ft"},
    {QT_TRANSLATE_NOOP("frmmisureinglesi", "IARDE"), QT_TRANSLATE_NOOP("frmmisureinglesi", "INSERISCI IARDE"),
     QT_TRANSLATE_NOOP("frmmisureinglesi", "CORRISPONDE A IARDE "), "yd"},
    {QT_TRANSLATE_NOOP("frmmisureinglesi", "MIGLIA"), QT_TRANSLATE_NOOP("frmmisureinglesi", "INSERISCI MIGLIA"),
     QT_TRANSLATE_NOOP("frmmisureinglesi", "CORRISPONDE A MIGLIA "), "mi"},
};

// result = input x factor / divisor. The factors are this window's own, each
// written out on its own, not derived from one another.
struct Factor {
    double factor, divisor = 1;
};
const Factor kFactors[7][7] = {
    {{1}, {1, 100}, {1, 100000}, {0.3937007}, {0.0328083}, {0.01093613}, {0.0000062137}},
    {{100}, {1}, {1, 1000}, {39.37007}, {3.28083}, {1.093611}, {0.00062137}},
    {{100000}, {1000}, {1}, {39370.07}, {3280.83}, {1093.6133}, {0.62137119}},
    {{2.540005}, {0.02540005}, {2.54, 100000}, {1}, {0.083333}, {0.0277777}, {0.0000157828}},
    {{30.48006}, {0.3048006}, {0.3048006, 1000}, {12}, {1}, {0.333333}, {0.000189394}},
    {{91.44018}, {0.9144018}, {0.0009144018}, {36}, {3}, {1}, {0.000568182}},
    {{160934.72}, {1609.3472}, {1.6093472}, {63360}, {5280}, {1760}, {1}},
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
        longest << tr(u.prefix) + QStringLiteral("-1234567,89012345");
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
    QLabel *Label7 = label("Label7", tr("1 POLLICE (1'') = 2,540005 cm"));
    QLabel *Label6 = label("Label6", tr("1 PIEDE (1') = 12 POLLICI = 30,48006 cm"));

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
        addCell(Id(QStringLiteral("Label4(%1)").arg(i)), QString::fromLatin1(kFractionsMm[i]), 1, i + 1, false);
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
    put(lbloutput, {converted, Unit(kUnits[b].symbol)}, tr(kUnits[b].prefix) + formatGeneral(converted));
    show({lbloutput});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmmisureinglesi)
