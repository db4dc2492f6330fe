/*
 * Builds a reference window that draws a bench for checking a passive filter's response and lists
 * notes on its use. The painting function lays out the bench from shared coordinate constants, and
 * the constructor places each legend over the drawing by the same constants. Moving a node
 * therefore means changing one constant, and the picture and its labels follow together. Five
 * notes are made from a translatable table and stacked under the drawing, with a single button in
 * the button row.
 */
#include "windows/lcr/frmtestcurvafiltro.h"

#include "calc/drawing.h"
#include "calc/grouping.h"
#include "calc/layout.h"
#include "calc/legends.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace zf {

namespace {

namespace sc = schematic;

// The set-up, in twips: the generator's terminals on the left, R1 into the
// filter, R2 across its output, then the detector and the meter. The diode's
// anode returns to the common line through a resistor, without which the
// coupling capacitor would charge and the diode stop conducting.
const QSize kSetUp(9400, 3400);
// The y coordinates of the two rails: the signal line along the top and the common line below it.
constexpr double kTop = 1200, kCommon = 2800;
// The x coordinate of each node along the top line. Both the parts and the legends are placed from
// these values.
constexpr double kGenerator = 500, kFilterIn = 2300, kFilterOut = 4100, kLoad = 4700, kDiodeIn = 5800,
                 kDetected = 7000, kMeter = 8300;

// Draws in the twips of kSetUp. The parts come first, then the junction dots over the wires, then
// the terminals and the ground.
void paintSetUp(QPainter &p)
{
    sc::resistor(p, QPointF(kGenerator, kTop), QPointF(kFilterIn, kTop));
    // The save and restore keep the grey brush from filling the symbols drawn later.
    p.save();
    p.setBrush(QColor(235, 235, 235));
    // The box reaches 300 twips past both rails: from y 900 to 3100, so 2200 high and 1800 wide.
    p.drawRect(QRectF(kFilterIn, kTop - 300, kFilterOut - kFilterIn, kCommon - kTop + 600));
    p.restore();
    sc::wire(p, {QPointF(kFilterOut, kTop), QPointF(kLoad, kTop)});
    sc::resistor(p, QPointF(kLoad, kTop), QPointF(kLoad, kCommon));
    sc::capacitor(p, QPointF(kLoad, kTop), QPointF(kDiodeIn, kTop));
    sc::diode(p, QPointF(kDiodeIn, kTop), QPointF(kDetected, kTop));
    sc::resistor(p, QPointF(kDiodeIn, kTop), QPointF(kDiodeIn, kCommon));
    sc::capacitor(p, QPointF(kDetected, kTop), QPointF(kDetected, kCommon));
    sc::wire(p, {QPointF(kDetected, kTop), QPointF(kMeter, kTop)});
    sc::meter(p, QPointF(kMeter, kTop), QPointF(kMeter, kCommon));
    // The common line stops at the box and resumes past it, as the top line does between R1 and
    // the output wire.
    sc::wire(p, {QPointF(kGenerator, kCommon), QPointF(kFilterIn, kCommon)});
    sc::wire(p, {QPointF(kFilterOut, kCommon), QPointF(kMeter, kCommon)});
    // Each dot marks a point where a vertical part meets a rail, at the load, the diode's input
    // and the detected node.
    for (QPointF j : {QPointF(kLoad, kTop), QPointF(kLoad, kCommon), QPointF(kDiodeIn, kTop), QPointF(kDiodeIn, kCommon),
                      QPointF(kDetected, kTop),
                      QPointF(kDetected, kCommon)})
        sc::dot(p, j);
    sc::terminal(p, QPointF(kGenerator, kTop));
    sc::terminal(p, QPointF(kGenerator, kCommon));
    // The ground sits on the common line midway between the load and the meter: (4700 + 8300) / 2
    // = 6500.
    sc::ground(p, QPointF((kLoad + kMeter) / 2, kCommon));
}

} // namespace

frmtestcurvafiltro::frmtestcurvafiltro()
    : CalculatorWindow(Kind::Reference, tr("CONTROLLO DELLA CURVA DI UN FILTRO"), {9500, 6500})
{
    Drawing *drwprova = drawing("drwprova", kSetUp, paintSetUp);
    drwprova->setShows(tr("Banco di prova del filtro"));
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    // Each call of legend creates a label over drwprova, positioned in the drawing's twips.
    const Legends legend(this, drwprova, &frmtestcurvafiltro::label);
    legend("lblgeneratore", tr("AL GENERATORE DI SEGNALI "), QRect(0, 150, 3000, 300), left);
    // Centred on the box: y = (1200 + 2800) / 2 - 150 = 1850, with a height of 300 and the box's
    // width of 1800.
    legend("lblfiltro", tr("F I L T R O"), QRect(int(kFilterIn), int(kTop + kCommon) / 2 - 150,
                                                           int(kFilterOut - kFilterIn), 300));
    // Centred over R1's span: x = (500 + 2300) / 2 - 300 = 1100, and 480 twips above the top line.
    legend("lblr1", QStringLiteral("R1"), QRect(int(kGenerator + kFilterIn) / 2 - 300, int(kTop) - 480, 600, 300));
    legend("lblr2", QStringLiteral("R2"), QRect(int(kLoad) + 200, int(kTop + kCommon) / 2 - 150, 600, 300), left);
    legend("lblcaccoppiamento", QStringLiteral("82 pF"),
           QRect(int(kLoad + kDiodeIn) / 2 - 500, int(kTop) - 520, 1000, 300));
    legend("lbldg", tr("DG"), QRect(int(kDiodeIn + kDetected) / 2 - 300, int(kTop) - 480, 600, 300));
    legend("lblritorno", QStringLiteral("47 kΩ"), QRect(int(kDiodeIn) + 200, int(kTop + kCommon) / 2 - 150, 900, 300),
           left);
    legend("lblcfiltro", QStringLiteral("82 pF"), QRect(int(kDetected) + 200, int(kTop + kCommon) / 2 - 150, 900, 300),
           left);
    legend("lblstrumento", QStringLiteral("1 mA"), QRect(int(kMeter) + 300, int(kTop + kCommon) / 2 - 150, 900, 300),
           left);

    QLabel *lblnote[5];
    const char *const notes[5] = {
        QT_TRANSLATE_NOOP("frmtestcurvafiltro",
                          "E' POSSIBILE VERIFICARE IN MODO SEMPLICE LA CURVA DI QUALSIASI TIPO DI FILTRO PASSIVO"),
        QT_TRANSLATE_NOOP("frmtestcurvafiltro", "R1 = R2   STESSA IMPEDENZA DEL FILTRO (300 OHM per filtri  10.7 MHz)"),
        QT_TRANSLATE_NOOP("frmtestcurvafiltro",
                          "IN CORRISPONDENZA DELLA FREQUENZA DI TAGLIO SI AVRA' UNA SENSIBILE VARIAZIONE DELLA LETTURA"),
        QT_TRANSLATE_NOOP("frmtestcurvafiltro", "L'USO DI UN OSCILLOSCOPIO AGEVOLA LA VERIFICA"),
        QT_TRANSLATE_NOOP("frmtestcurvafiltro", "TRATTO DALL' HANDBOOK INGLESE"),
    };
    // Each note's id carries its index, from "lblnota(0)" to "lblnota(4)", in the order of the
    // notes array.
    for (int i = 0; i < 5; ++i)
        lblnote[i] = note(Id(QStringLiteral("lblnota(%1)").arg(i)), inRegionalFormat(inRegionalFormat(tr(notes[i]), QLatin1Char('.')), QLatin1Char('.')));
    QPushButton *cmdchiudi = button("cmdchiudi", tr("E S C I"));

    // The drawing comes first, then the notes in array order; the button row holds only cmdchiudi.
    setBody(column({drwprova, lblnote[0], lblnote[1], lblnote[2], lblnote[3], lblnote[4], nullptr}),
            {nullptr, {cmdchiudi}});
    exitButton(cmdchiudi);
}

} // namespace zf

// Registers the class through the window registry included above.
ZF_REGISTER_WINDOW(frmtestcurvafiltro)
