#include "windows/lcr/frmamidon.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"
#include "windows/lcr/toroidlist.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace zf {

frmamidon::frmamidon()
    : CalculatorWindow(QStringLiteral("frmamidon"), Kind::Selection,
                       QStringLiteral("NUCLEI TOROIDALI IN POLVERE DI FERRO   SERIE T"), {9000, 6600})
{
    lblhelp1 = label(QStringLiteral("lblhelp1"), QStringLiteral("SELEZIONARE IL TOROIDE"));
    cmbnucleo = list(QStringLiteral("cmbnucleo"), QStringLiteral("TOROIDI"),
                     QStringLiteral("CLICCARE E TASTI CURSORE O MOUSE"));
    lbldimensioni = label(QStringLiteral("lbldimensioni"));
    Frame1 = frame(QStringLiteral("Frame1"), QStringLiteral(" CODICE COLORI IN BASE ALLA MISCELA "));
    lblcolor = label(QStringLiteral("lblcolor"), {}, {}, Frame1);
    lblcolore = label(QStringLiteral("lblcolore"), {}, {}, Frame1);
    txtinduttanza = field(QStringLiteral("txtinduttanza"), QStringLiteral("INDUTTANZA IN microHENRY"));
    cmdcalcola = button(QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"));
    lblspire = label(QStringLiteral("lblspire"));
    setBold(lblspire);
    lblhelp2 = label(QStringLiteral("lblhelp2"),
                     QStringLiteral("PER TROVARE IL NUMERO DELLE SPIRE INSERIRE IL VALORE DELL'INDUTTANZA IN "
                                    "microHENRY. IL RISULTATO E' TEORICO IN QUANTO LA PIU' O MENO OMOGENEA "
                                    "DISTRIBUZIONE DELLE SPIRE MODIFICA  L' INDUTTANZA E GLI STESSI  PRODUTTORI "
                                    "DICHIARANO UNA TOLLERANZA DEL 20 % DELLA PERMEABILITA'"));
    lblhelp2->setWordWrap(true);
    lblpunto = label(QStringLiteral("lblpunto"),
                     QStringLiteral("GLI EVENTUALI DECIMALI DEVONO ESSERE SEPARATI CON IL PUNTO"));
    cmdesci = button(QStringLiteral("cmdesci"), QStringLiteral("E S C I"));

    // A core with a winding, painted in the colour of the chosen mix.
    drwtoroide = drawing(QStringLiteral("drwtoroide"), {2400, 2000}, [this](QPainter &p) {
        const QPointF centre(1200, 1000);
        drawToroidCore(p, centre, 700, 380, m_core);
        p.save();
        p.setPen(QPen(schematic::kCopper, 30, Qt::SolidLine, Qt::RoundCap));
        const auto [first, last] = schematic::toroidWinding(p, centre, 700, 380, 200, 140, 9);
        schematic::wire(p, {first, QPointF(first.x() - 250, 1950)});
        schematic::wire(p, {last, QPointF(last.x() + 250, 1950)});
        p.restore();
        schematic::terminal(p, QPointF(first.x() - 250, 1950));
        schematic::terminal(p, QPointF(last.x() + 250, 1950));
    });

    Frame1->setLayout(column({lblcolor, lblcolore}));
    setBody(column({row({column({lblhelp1, cmbnucleo, lbldimensioni, nullptr}), drwtoroide}), Frame1,
                    row({txtinduttanza, cmdcalcola, lblspire, nullptr}), lblhelp2, lblpunto,
                    row({nullptr, cmdesci})}));
    hide({Frame1, txtinduttanza, cmdcalcola, lblhelp2, lblpunto});

    fillToroidList(cmbnucleo);
    onChoose(cmbnucleo, [this](int p) { coreChosen(p); });
    onClick(cmdcalcola, [this] { calculate(); });
    clearOnEdit({txtinduttanza}, {lblspire});
    exitButton(cmdesci);
}

void frmamidon::coreChosen(int position)
{
    clear({lblspire});
    show({cmdcalcola, txtinduttanza, lblhelp2, lblpunto});
    m_core = showToroidCore(*this, {cmbnucleo, lbldimensioni, Frame1, lblcolor, lblcolore}, position);
    drwtoroide->update();
}

void frmamidon::calculate()
{
    const double inductance = read(txtinduttanza);
    if (inductance == 0) {
        lblspire->setText(QStringLiteral("INSERIRE INDUTTANZA"));
        focusControl(txtinduttanza);
        return;
    }
    results({lblspire});
    const double turns = toroidTurns(inductance, toroidAl(m_core));
    put(lblspire, QStringLiteral("OCCORRONO ") + formatFixed(turns, 1) + QStringLiteral(" SPIRE"));
}

} // namespace zf

ZF_REGISTER_WINDOW_AS(zf::frmamidon, "frmamidon")
