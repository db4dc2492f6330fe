#include "windows/antennas/frmcaviRG.h"
#include "windows/antennas/coaxcables.h"

#include "calc/layout.h"
#include "calc/windowregistry.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace zf {

frmcaviRG::frmcaviRG()
    : CalculatorWindow(Kind::Selection,
                       QStringLiteral("CARATTERISTICHE DEI CAVI COASSIALI PER RADIOFREQUENZA  -  SERIE RG/U"), {7500, 5200})
{
    QLabel *Label9 = label("Label9", QStringLiteral("SELEZIONA UN TIPO DI CAVO"));
    Combo1 = list("Combo1", Placeholder(QStringLiteral("CAVI RG")), Tip(QStringLiteral("cliccare e selezionare")));
    {
        const QSignalBlocker quiet(Combo1);
        for (const CoaxCable &cable : coaxCables())
            Combo1->addItem(QString::fromLatin1(cable.entry));
        Combo1->setCurrentIndex(-1);
    }
    QLabel *captions[8] = {
        label("label1", QStringLiteral("IMPEDENZA in Ohm")),
        label("label2", QStringLiteral("CAPACITA'  in  pF/metro")),
        label("label3", QStringLiteral("DIAMETRO ESTERNO ")),
        label("label4", QStringLiteral("PERDITA dB per 100 mt a 100 Mc")),
        label("label5", QStringLiteral("PERDITA dB per 100 mt a 400 Mc")),
        label("label6", QStringLiteral("TENSIONE MAX in kV")),
        label("label7", QStringLiteral("WATT MASSIMI a 100 MHz")),
        label("Label8", QStringLiteral("FATTORE DI VELOCITA'")),
    };
    for (int i = 0; i < 8; ++i)
        lbl[i] = result(Id(QStringLiteral("lbl%1").arg(i + 1)));
    cmdesci = button("cmdesci", QStringLiteral("C H I U D I"));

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
    for (int i = 0; i < 8; ++i)
        lbl[i]->setText(QString::fromLatin1(cable->values[std::size_t(i)]));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmcaviRG)
