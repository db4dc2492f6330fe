#include "windows/antennas/frmcaviRG.h"
#include "windows/antennas/coaxcables.h"

#include "calc/grouping.h"
#include "calc/layout.h"
#include "calc/windowregistry.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include <cmath>

namespace zf {

namespace {

// The units of the sheet's eight values, in the order of its value labels.
const char *const kSheetUnits[8] = {"Ω", "pF/m", "mm", "dB", "dB", "kV", "W", ""};

// The number a printed figure of the sheet states: the first of two sizes
// ("16x24"), a velocity factor without its doubt ("0,66 ?"); none for an
// unknown value.
double sheetValue(const char *printed)
{
    static const QRegularExpression leadingNumber(QStringLiteral("^\\d+(,\\d+)?"));
    const QRegularExpressionMatch m = leadingNumber.match(QString::fromLatin1(printed));
    if (!m.hasMatch())
        return std::nan("");
    return m.captured(0).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

} // namespace

frmcaviRG::frmcaviRG()
    : CalculatorWindow(Kind::Selection,
                       tr("CARATTERISTICHE DEI CAVI COASSIALI PER RADIOFREQUENZA  -  SERIE RG/U"), {7500, 5200})
{
    QLabel *Label9 = label("Label9", tr("SELEZIONA UN TIPO DI CAVO"));
    Combo1 = list("Combo1", Placeholder(tr("CAVI RG")), Tip(tr("cliccare e selezionare")));
    {
        const QSignalBlocker quiet(Combo1);
        for (const CoaxCable &cable : coaxCables())
            Combo1->addItem(QString::fromLatin1(cable.entry));
        Combo1->setCurrentIndex(-1);
    }
    QLabel *captions[8] = {
        label("label1", tr("IMPEDENZA in Ohm")),
        label("label2", tr("CAPACITA'  in  pF/metro")),
        label("label3", tr("DIAMETRO ESTERNO ")),
        label("label4", tr("PERDITA dB per 100 mt a 100 Mc")),
        label("label5", tr("PERDITA dB per 100 mt a 400 Mc")),
        label("label6", tr("TENSIONE MAX in kV")),
        label("label7", tr("WATT MASSIMI a 100 MHz")),
        label("Label8", tr("FATTORE DI VELOCITA'")),
    };
    for (int i = 0; i < 8; ++i)
        lbl[i] = result(Id(QStringLiteral("lbl%1").arg(i + 1)), Unit(kSheetUnits[i]));
    cmdesci = button("cmdesci", tr("C H I U D I"));

    QGridLayout *values = grid({{captions[0], lbl[0]}, {captions[1], lbl[1]}, {captions[2], lbl[2]},
                                {captions[3], lbl[3]}, {captions[4], lbl[4]}, {captions[5], lbl[5]},
                                {captions[6], lbl[6]}, {captions[7], lbl[7]}});
    setBody(column({row({Label9, Combo1, nullptr}), values, nullptr}), {nullptr, {cmdesci}});

    onChoose(Combo1, [this](int p) { cableChosen(p); });
    exitButton(cmdesci);
}

void frmcaviRG::cableChosen(int position)
{
    // Looked up by the entry's text: one that is no cable changes nothing.
    const CoaxCable *cable = coaxCable(Combo1->itemText(position));
    if (!cable)
        return;
    // The data sheet's figures keep their digits, in the regional format; its
    // word for an unknown value is translated.
    for (int i = 0; i < 8; ++i) {
        const char *value = cable->values[std::size_t(i)];
        put(lbl[i], sheetValue(value), qstrcmp(value, "ignota") == 0 ? tr("ignota") : inRegionalFormat(QString::fromLatin1(value)));
    }
}

} // namespace zf

ZF_REGISTER_WINDOW(frmcaviRG)
