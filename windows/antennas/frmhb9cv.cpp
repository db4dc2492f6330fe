#include "windows/antennas/frmhb9cv.h"
#include "windows/antennas/beam.h"
#include "windows/antennas/wiredipole.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace zf {

namespace {

// The beam from above, in twips: a wavelength of element is kPerWavelength
// long, the reflector (half a wavelength) and the radiator cross the boom at
// kBoomY; their distance is drawn wider than it is, to leave room for the legends.
constexpr double kPerWavelength = 7200, kBoomY = 2150;
constexpr double kReflectorX = 1900, kRadiatorX = kReflectorX + 1700;
constexpr double kReflector = 0.5 * kPerWavelength, kRadiator = 139.0 / 300 * kPerWavelength;
constexpr double kPhasingTap = 0.076 * kPerWavelength, kFeedTap = 0.072 * kPerWavelength;
constexpr double kDistanceY = 4150;
// The feed: the capacitor from the radiator's lower tap, then the coaxial line.
constexpr double kFeedY = kBoomY + kFeedTap, kCoaxX = 5800, kCoaxEnd = 7100;
constexpr int kLegend = 260;

void paintHb9cv(QPainter &p)
{
    namespace s = schematic;
    beam::paintBoom(p, kReflectorX - 350, kRadiatorX + 350, kBoomY);
    beam::paintElement(p, kReflectorX, kBoomY, kReflector);
    beam::paintElement(p, kRadiatorX, kBoomY, kRadiator);

    // The phasing line, its two wires crossed half way.
    p.save();
    p.setPen(QPen(s::kCopper, 25, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(kReflectorX, kBoomY - kPhasingTap), QPointF(kRadiatorX, kBoomY + kFeedTap));
    p.drawLine(QPointF(kReflectorX, kBoomY + kPhasingTap), QPointF(kRadiatorX, kBoomY - kFeedTap));
    p.restore();
    for (double y : {kBoomY - kPhasingTap, kBoomY + kPhasingTap})
        s::dot(p, {kReflectorX, y});
    for (double y : {kBoomY - kFeedTap, kBoomY + kFeedTap})
        s::dot(p, {kRadiatorX, y});

    // The feed: the line's inner conductor through the capacitor to the
    // radiator's tap, its braid to the boom.
    s::wire(p, {{kRadiatorX, kFeedY}, {kRadiatorX + 450, kFeedY}});
    s::capacitor(p, {kRadiatorX + 450, kFeedY}, {kCoaxX, kFeedY});
    s::wire(p, {{kRadiatorX + 350, kBoomY}, {kCoaxX, kBoomY}, {kCoaxX, kFeedY - 70}});
    s::coax(p, {kCoaxX, kFeedY}, {kCoaxEnd, kFeedY});
    s::terminal(p, {kCoaxEnd, kFeedY});

    // The lengths: the distance below, the taps measured from the boom.
    wiredipole::paintLength(p, kReflectorX, kRadiatorX, kDistanceY, kBoomY + kReflector / 2, kBoomY + kRadiator / 2);
    p.save();
    p.setPen(QPen(Qt::darkBlue, 15));
    s::dimension(p, {kReflectorX - 300, kBoomY}, {kReflectorX - 300, kBoomY - kPhasingTap});
    s::dimension(p, {kRadiatorX + 300, kBoomY - 60}, {kRadiatorX + 300, kBoomY - kFeedTap});
    p.restore();
}

} // namespace

frmhb9cv::frmhb9cv() : CalculatorWindow(Kind::Live, tr("ANTENNA TIPO HB9CV"), {8000, 8400})
{
    QLabel *Label1 = label("Label1", tr("FREQUENZA IN MHz"));
    txtfrequenza = field("txtfrequenza");
    input(txtfrequenza, Label1, Unit("MHz"), {0, HUGE_VAL});

    Drawing *drwhb9cv = drawing("drwhb9cv", {7400, 4500}, paintHb9cv);
    drwhb9cv->setShows(tr("Antenna HB9CV"));
    lblriflettore = result("lblriflettore", Unit("m"), tr("RIFLETTORE"), {}, drwhb9cv);
    drwhb9cv->place(lblriflettore, QRect(int(kReflectorX) - 1000, 40, 2000, kLegend));
    lblradiatore = result("lblradiatore", Unit("m"), tr("RADIATORE"), {}, drwhb9cv);
    drwhb9cv->place(lblradiatore, QRect(int(kRadiatorX) - 1000, int(kBoomY - kRadiator / 2) - 300, 2000, kLegend));
    lbldistanza = result("lbldistanza", Unit("m"), tr("DISTANZA"), {}, drwhb9cv);
    drwhb9cv->place(lbldistanza, QRect(int(kReflectorX), int(kDistanceY) + 60, int(kRadiatorX - kReflectorX), kLegend));
    lblphasingpoint = result("lblphasingpoint", Unit("m"), tr("PhasingPoint"), {}, drwhb9cv);
    drwhb9cv->place(lblphasingpoint, QRect(0, int(kBoomY - kPhasingTap / 2) - kLegend / 2, int(kReflectorX) - 400, kLegend),
                    Qt::AlignRight | Qt::AlignVCenter);
    lblfeedpoint = result("lblfeedpoint", Unit("m"), tr("FeedPoint"), {}, drwhb9cv);
    drwhb9cv->place(lblfeedpoint, QRect(int(kRadiatorX) + 400, int(kBoomY - kFeedTap / 2) - kLegend / 2 - 60, 2000, kLegend),
                    Qt::AlignLeft | Qt::AlignVCenter);
    QLabel *Label4 = label("Label4", tr("FEED"), {}, drwhb9cv);
    drwhb9cv->place(Label4, QRect(int(kCoaxX), int(kFeedY) + 150, int(kCoaxEnd - kCoaxX), kLegend));

    QLabel *Label3 = label("Label3", tr(
        "L'ALIMENTAZIONE AVVIENE TRAMITE UN CONDENSATORE LA CUI ESATTA CAPACITA' DIPENDE DA VARI FATTORI PROVARE "
        "INIZIALMENTE CON UN VARIABILE PER  IL MIGLIOR ADATTAMENTO. IL VALORE TEORICO E' DI CIRCA:"));
    Label3->setWordWrap(true);
    lblc = result("lblc", Unit("pF"));
    QLabel *lblnota = note("lblnota", tr(
        "LA LINEA DI FASE E' STATA REALIZZATA IN MOLTI MODI DIVERSI E LA SUA DISTANZA DAGLI ELEMENTI NON E' "
        "CRITICA. IL CONDENSATORE PUO' ESSERE REALIZZATO CON UN PEZZO DI CAVO COASSIALE."));
    QLabel *Label2 = hint("Label2", tr("SEPARARE I DECIMALI CON IL PUNTO DEL TASTIERINO NUMERICO"));
    cmdesci = button("cmdesci", tr("C H I U D I"));

    setBody(column({row({Label1, txtfrequenza, nullptr}), row({drwhb9cv, column({nullptr, Label3, lblc, nullptr})}), lblnota}),
            {Label2, {cmdesci}});

    // Every keystroke puts the legends back to their names and hides the
    // capacitor; a usable frequency writes them anew.
    results({lblriflettore, lblradiatore, lbldistanza, lblfeedpoint, lblphasingpoint}, {txtfrequenza}, OnEdit::Restore);
    results({lblc}, {txtfrequenza}, OnEdit::Hide);
    onChange(txtfrequenza, [this] { recompute(); });
    exitButton(cmdesci);
}

void frmhb9cv::recompute()
{
    const double f = read(txtfrequenza);
    if (f <= 0) {
        hide({lblc});
        return;
    }
    const double lambda = 300 / f;
    const QString m = tr(" m");
    put(lblriflettore, 150 / f, formatFixedDigits(150 / f, 2) + m);
    put(lblradiatore, 139 / f, formatFixedDigits(139 / f, 2) + m);
    put(lbldistanza, 37.5 / f, formatFixedDigits(37.5 / f, 2) + m);
    put(lblfeedpoint, 0.072 * lambda, formatFixedDigits(0.072 * lambda, 2) + m);
    put(lblphasingpoint, 0.076 * lambda, formatGeneral(roundedFixed(0.076 * lambda, decimalsForDigits(0.076 * lambda, 2))) + m);

    // A whole number of picofarads held in 16 bits: below about 49 kHz it
    // does not fit and the capacitor stays hidden.
    qint16 picofarads;
    try {
        picofarads = toInt16(intPart(1600 / f));
    } catch (const ArithmeticFault &) {
        return;
    }
    put(lblc, picofarads, formatGeneral(int(picofarads)) + tr(" pF"));
    show({lblc});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmhb9cv)
