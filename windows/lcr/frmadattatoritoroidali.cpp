#include "windows/lcr/frmadattatoritoroidali.h"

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

#include <cmath>

namespace zf {

frmadattatoritoroidali::frmadattatoritoroidali()
    : CalculatorWindow(QStringLiteral("frmadattatoritoroidali"), Kind::OnDemand,
                       QStringLiteral(" ADATTATORI  D'IMPEDENZA A NUCLEI TOROIDALI  PER ANTENNE"), {9600, 7400})
{
    lblhelp1 = label(QStringLiteral("lblhelp1"), QStringLiteral("CLICCARE SUL TOROIDE SELEZIONATO"));
    cmbnucleo = list(QStringLiteral("cmbnucleo"), QStringLiteral("TOROIDI"));
    lbldimensioni = label(QStringLiteral("lbldimensioni"));
    Frame1 = frame(QStringLiteral("Frame1"), QStringLiteral(" CODICE COLORI IN BASE ALLA MISCELA "));
    lblcolor = label(QStringLiteral("lblcolor"), {}, {}, Frame1);
    lblcolore = label(QStringLiteral("lblcolore"), {}, {}, Frame1);
    lblfrequenza = label(QStringLiteral("lblfrequenza"), QStringLiteral("FREQUENZA DI LAVORO DELL'ANTENNA in MHz"));
    txtfrequenza = field(QStringLiteral("txtfrequenza"));
    lblimpantenna = label(QStringLiteral("lblimpantenna"), QStringLiteral("IMPEDENZA DELL'ANTENNA in OHM"));
    txtimpantenna = field(QStringLiteral("txtimpantenna"));
    lblimpcavo = label(QStringLiteral("lblimpcavo"), QStringLiteral("IMPEDENZA DEL CAVO in OHM"));
    txtimpcavo = field(QStringLiteral("txtimpcavo"), {}, QStringLiteral("50"));
    lblspireprimario = label(QStringLiteral("lblspireprimario"));
    lblspiresecondario = label(QStringLiteral("lblspiresecondario"));
    for (QLabel *result : {lblspireprimario, lblspiresecondario})
        setBold(result);
    lblhelp = label(QStringLiteral("lblhelp"),
                    QStringLiteral("SELEZIONARE UN TOROIDE IDONEO PER FREQUENZA E DIMENSIONI PER USO RADIANTISTICO "
                                   "SONO CONSIGLIATE LE MISCELE : 2 - 6 - 12"));
    lblhelp->setWordWrap(true);
    lblpunto = label(QStringLiteral("lblpunto"), QStringLiteral("SEPARARE GLI EVENTUALI DECIMALI CON IL PUNTO"));
    QLabel *broadband = note(QStringLiteral("DA NON CONFONDERE CON BALUN E UN - UN  A LARGA BANDA"));
    cmdcalcola = button(QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"));
    cmdesci = button(QStringLiteral("cmdesci"), QStringLiteral("E S C I"));

    // The antenna's winding and, interleaved on the same core, the cable's.
    drwadattatore = drawing(QStringLiteral("drwadattatore"), {3600, 2200}, [this](QPainter &p) {
        const QPointF centre(1800, 1150);
        drawToroidCore(p, centre, 700, 380, m_core);
        p.save();
        p.setPen(QPen(schematic::kCopper, 30, Qt::SolidLine, Qt::RoundCap));
        const auto antenna = schematic::toroidWinding(p, centre, 700, 380, 110, 140, 9);
        p.setPen(QPen(QColor(40, 90, 200), 30, Qt::SolidLine, Qt::RoundCap));
        const auto cable = schematic::toroidWinding(p, centre, 700, 380, 290, 140, 5);
        p.restore();
        // Antenna on the left, cable on the right.
        schematic::wire(p, {antenna.first, QPointF(600, antenna.first.y()), QPointF(600, 700)});
        schematic::antenna(p, QPointF(600, 700), 300);
        schematic::wire(p, {antenna.second, QPointF(600, antenna.second.y())});
        schematic::ground(p, QPointF(600, antenna.second.y()));
        schematic::wire(p, {cable.first, QPointF(cable.first.x(), 2000), QPointF(3000, 2000)});
        schematic::wire(p, {cable.second, QPointF(3000, cable.second.y())});
        schematic::coax(p, QPointF(3000, cable.second.y()), QPointF(3500, cable.second.y()));
        schematic::wire(p, {QPointF(3000, cable.second.y() + 70), QPointF(3000, 2000)});
    });

    Frame1->setLayout(column({lblcolor, lblcolore}));
    setBody(column({row({column({lblhelp1, cmbnucleo, lbldimensioni, nullptr}), drwadattatore}), Frame1, lblhelp,
                    grid({{lblfrequenza, txtfrequenza}, {lblimpantenna, txtimpantenna}, {lblimpcavo, txtimpcavo}}),
                    lblspireprimario, lblspiresecondario, lblpunto, broadband,
                    row({cmdcalcola, nullptr, cmdesci})}));
    hide({Frame1, lblfrequenza, txtfrequenza, lblimpantenna, txtimpantenna, lblimpcavo, txtimpcavo, lblpunto,
          cmdcalcola});

    fillToroidList(cmbnucleo);
    onChoose(cmbnucleo, [this](int p) { coreChosen(p); });
    onClick(cmdcalcola, [this] { calculate(); });
    clearOnEdit({txtfrequenza, txtimpantenna, txtimpcavo}, {lblspireprimario, lblspiresecondario});
    exitButton(cmdesci);
}

void frmadattatoritoroidali::coreChosen(int position)
{
    hide({lblhelp});
    show({lblpunto});
    clear({lblspireprimario, lblspiresecondario});
    show({cmdcalcola, lblfrequenza, txtfrequenza, lblimpantenna, txtimpantenna, lblimpcavo, txtimpcavo});
    m_core = showToroidCore(*this, {cmbnucleo, lbldimensioni, Frame1, lblcolor, lblcolore}, position);
    drwadattatore->update();
}

void frmadattatoritoroidali::calculate()
{
    const double f = read(txtfrequenza), za = read(txtimpantenna), zc = read(txtimpcavo);
    if (!dataPresent({zc, za, f}, MissingRule::Zero, txtfrequenza))
        return;
    results({lblspireprimario, lblspiresecondario});
    // A reactance of five times the antenna's impedance.
    const double inductance = positive(5 * za / (6.28 * f));
    const double antennaTurns = toroidTurns(inductance, toroidAl(m_core));
    const double cableTurns = antennaTurns / std::sqrt(positive(za / zc));
    positive(roundedFixed(cableTurns, 1));
    put(lblspireprimario,
        QStringLiteral("OCCORRONO ") + formatFixed(antennaTurns, 1) + QStringLiteral(" SPIRE VERSO L'ANTENNA"));
    put(lblspiresecondario,
        QStringLiteral("INTERCALATE CON ") + formatFixed(cableTurns, 1) + QStringLiteral(" SPIRE VERSO IL CAVO"));
}

} // namespace zf

ZF_REGISTER_WINDOW_AS(zf::frmadattatoritoroidali, "frmadattatoritoroidali")
