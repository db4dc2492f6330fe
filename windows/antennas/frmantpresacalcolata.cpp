/*
 * Computes an off-centre-fed antenna live, while the frequency is typed. The option sets m_k, the
 * length constant: 144 for a half wave, 288 for a whole one. recompute divides m_k by the
 * frequency and puts the feed at 0.33 of that length, the same fraction paintWindom uses to draw
 * the feed. Every edit hides both lengths first, and recompute shows them again only for a
 * positive frequency. Switching the option clears the frequency, so old lengths never stand beside
 * the new radiator.
 */
#include "windows/antennas/frmantpresacalcolata.h"
#include "windows/antennas/wiredipole.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace zf {

namespace {

// The radiator, in twips, fed a third of the way from its left end.
constexpr double kLeft = 700, kRight = 6900, kWire = 900, kGround = 2650;
// 0.33 of 6200 twips puts the feed at 2746 twips, the same fraction recompute uses for the feed
// distance.
constexpr double kFeed = kLeft + 0.33 * (kRight - kLeft);
const QRectF kBalun(kFeed - 300, 1600, 600, 560);

void paintWindom(QPainter &p)
{
    namespace s = schematic;
    wiredipole::paintGround(p, kGround, 7600);
    const QPointF feed = wiredipole::paintWire(p, {kLeft, kWire}, {kRight, kWire}, kFeed, kGround);
    // The whole length is dimensioned above the wire and the feed distance below it, where lblm
    // and lblpresa are placed.
    wiredipole::paintLength(p, kLeft, kRight, kWire - 400, kWire - 60, kWire - 60);
    wiredipole::paintLength(p, kLeft, kFeed, kWire + 350, kWire + 60, kWire + 100);
    s::wire(p, {feed, {kFeed, kBalun.top()}});
    s::balunBox(p, kBalun);
    s::coax(p, {kFeed, kBalun.bottom()}, {kFeed, kGround - 250});
    s::terminal(p, {kFeed, kGround - 200});
}

} // namespace

frmantpresacalcolata::frmantpresacalcolata()
    : CalculatorWindow(Kind::Live, tr("ANTENNA A PRESA CALCOLATA   -   WINDOM"), {8200, 7000})
{
    // The radiator comes first in the tab order, so the window opens on the half wave.
    Frame1 = frame("Frame1", tr("LUNGHEZZA RADIATORE"));
    Option1 = &options("Option1", {tr("A MEZZO LAMBDA"), tr("A LAMBDA INTERO")}, Frame1,
                       [this](int i) { optionClick(i); });
    QLabel *prompt = label({}, tr("FREQUENZA IN MHz :"));
    txtfrequenza = field("txtfrequenza");
    input(txtfrequenza, prompt, Unit("MHz"), {0, HUGE_VAL});

    Drawing *drwwindom = drawing("drwwindom", {7600, 2750}, paintWindom);
    drwwindom->setShows(tr("Antenna Windom"));
    lblm = result("lblm", Unit("m"), {}, {}, drwwindom);
    drwwindom->place(lblm, QRect(int(kLeft), int(kWire) - 780, int(kRight - kLeft), 300));
    lblpresa = result("lblpresa", Unit("m"), {}, {}, drwwindom);
    drwwindom->place(lblpresa, QRect(int(kLeft), int(kWire) + 400, int(kFeed - kLeft), 300));
    QLabel *Label3 = label("Label3", tr("BALUN"), {}, drwwindom);
    drwwindom->place(Label3, QRect(int(kBalun.right()) + 150, int(kBalun.center().y()) - 150, 1500, 300),
                     Qt::AlignLeft | Qt::AlignVCenter);
    QLabel *lbldiscesa = label("lbldiscesa", tr("DISCESA  AL RxTx"), {}, drwwindom);
    drwwindom->place(lbldiscesa, QRect(int(kFeed) + 250, int(kBalun.bottom()) + 90, 2500, 300), Qt::AlignLeft | Qt::AlignVCenter);

    QLabel *Label2 = note("Label2", tr("NELLA SUA PRIMA VERSIONE L'ANTENNA ERA ALIMENTATA DA UN SOLO FILO, PERCORSO DA UNA TENSIONE ELEVATA; "
                                       "CON UN BALUN DI RAPPORTO ADATTO SI PUO' USARE UN NORMALE CAVO COASSIALE."));
    QLabel *Label4 = note("Label4", tr("SE REALIZZATA ORIZZONTALMENTE L'IMPEDENZA E' CIRCA 300 OHM E RICHIEDE UN BALUN 6:1, NELLA CONFIGURAZIONE A "
                                       "INVERTED V DIMINUISCE L'IMPEDENZA E PUO' ESSERE CONVENIENTE UN RAPPORTO 4:1. LA LUNGHEZZA DEI SEMIBRACCI "
                                       "RISENTE MOLTO DELL'ALTEZZA DAL SUOLO E SOLITAMENTE OCCORRE ACCORCIARE. QUINDI LE MISURE SONO INDICATIVE"));
    cmdchiudi = button("cmdchiudi", tr("C H I U D I"));

    Frame1->setLayout(column({(*Option1)[0], (*Option1)[1]}));
    setBody(column({row({Frame1, column({nullptr, row({prompt, txtfrequenza}), nullptr}), nullptr}), drwwindom, Label2,
                    Label4}),
            {nullptr, {cmdchiudi}});

    // Every keystroke hides the lengths first: a frequency that cannot be used shows none.
    results({lblm, lblpresa}, {txtfrequenza}, OnEdit::Hide);
    // Each change recomputes at once; there is no calculate button.
    onChange(txtfrequenza, [this] { recompute(); });
    exitButton(cmdchiudi);
}

void frmantpresacalcolata::optionClick(int index)
{
    hide({lblm, lblpresa});
    if (write(txtfrequenza, {}))
        recompute();  // the emptied field shows what it shows when typed empty
    // m_k changes only after the field is emptied, so the next lengths come from a frequency typed
    // under the new constant.
    m_k = index == 0 ? 144 : 288;
}

void frmantpresacalcolata::recompute()
{
    const double f = read(txtfrequenza);
    // Zero would divide by zero and a negative frequency would give negative lengths, so both
    // leave the lengths hidden.
    if (f <= 0) {
        hide({lblm, lblpresa});
        return;
    }
    // For example, a half wave at 7 MHz gives L = 144 / 7 ≈ 20.57 m and P = 0.33 · 20.571 ≈ 6.79
    // m. The whole wave doubles both to 41.14 m and 13.58 m.
    const double L = m_k / f;
    // P is rounded first so the value put stores equals the text it shows.
    const double P = roundedFixed(0.33 * L, 2);
    put(lblm, L, formatFixed(L, 2) + tr(" mt."));
    put(lblpresa, P, formatGeneral(P) + tr(" mt."));
    show({lblm, lblpresa});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmantpresacalcolata)
