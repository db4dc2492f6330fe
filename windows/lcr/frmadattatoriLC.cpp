/*
 * Designs the two L networks that match one resistance to another at one frequency. One is
 * high-pass, with a series capacitor and a shunt coil; the other is low-pass, with a series coil
 * and a shunt capacitor. The constructor builds one picture place per network, each holding a
 * step-up and a step-down drawing with end legends above, plus a results frame that shares its
 * cell with a note. calculate reads the frequency and both resistances, writes the legends, works
 * out both networks and shows the drawings for the direction found; an edit hides the results and
 * returns the pictures to step-up. namedCircuits turns what is shown back into two circuits, and
 * does so only while the results frame is visible.
 */
#include "windows/lcr/frmadattatoriLC.h"

#include "calc/checked.h"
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

#include <algorithm>
#include <cmath>

namespace zf {

namespace {

namespace sc = schematic;

// One L network, in twips, between its input on the left and its output on
// the right: the series element along the top, the shunt element across the
// side of the higher resistance (the output when stepping up).
enum class Element { Capacitor, Coil };
const QSize kPicture(4400, 2050);
const double kTop = 650, kBottom = 1750, kInputX = 300, kOutputX = 4100;

// Draws a coil or a capacitor between a and b; the 4 is passed only to the coil drawing.
void paintElement(QPainter &p, Element e, QPointF a, QPointF b)
{
    if (e == Element::Coil)
        sc::coil(p, a, b, 4);
    else
        sc::capacitor(p, a, b);
}

QString letterOf(Element e) { return e == Element::Coil ? QStringLiteral("L") : QStringLiteral("C"); }

// The series element is always 1500 long and sits on the side away from the shunt. Stepping up, it
// runs from 900 to 2400 with the shunt at 3000, near the output. Stepping down, it runs from 2000
// to 3500 with the shunt at 1400, near the input. Both rails run the full width between the
// terminals.
void paintNetwork(QPainter &p, Element series, Element shunt, bool stepUp)
{
    const double shuntX = stepUp ? 3000 : 1400;
    const double seriesFrom = stepUp ? 900 : 2000, seriesTo = seriesFrom + 1500;
    sc::wire(p, {{kInputX, kTop}, {seriesFrom, kTop}});
    paintElement(p, series, {seriesFrom, kTop}, {seriesTo, kTop});
    sc::wire(p, {{seriesTo, kTop}, {kOutputX, kTop}});
    sc::wire(p, {{kInputX, kBottom}, {kOutputX, kBottom}});
    paintElement(p, shunt, {shuntX, kTop}, {shuntX, kBottom});
    // The dots mark where the shunt element joins each rail.
    sc::dot(p, {shuntX, kTop});
    sc::dot(p, {shuntX, kBottom});
    // One terminal at each of the four corners: top and bottom of the input and of the output.
    for (double x : {kInputX, kOutputX})
        for (double y : {kTop, kBottom})
            sc::terminal(p, {x, y});
    p.save();
    p.setPen(Qt::darkBlue);
    // The letters go in dark blue: the series letter above the middle of its element, the shunt
    // letter to the right of its middle. save and restore keep the pen change out of later
    // painting.
    sc::text(p, {(seriesFrom + seriesTo) / 2 - 50, kTop - 270}, letterOf(series));
    sc::text(p, {shuntX + 230, (kTop + kBottom) / 2 + 80}, letterOf(shunt));
    p.restore();
}

// The end legends open capitalised; an edit (or a fault) writes them in small letters.
const QString kZin = QStringLiteral("Zin"), kZout = QStringLiteral("Zout");
const QString kZinEdited = QStringLiteral("zin"), kZoutEdited = QStringLiteral("zout");
// The two networks' titles, over the left and the right picture.
const char *const kStepUp = QT_TRANSLATE_NOOP(
                     "frmadattatoriLC", "  PASSA ALTO IN SALITA                             PASSA BASSO IN SALITA"),
                 *const kStepDown = QT_TRANSLATE_NOOP(
                     "frmadattatoriLC", "  PASSA ALTO IN DISCESA                           PASSA BASSO IN DISCESA");

} // namespace

frmadattatoriLC::frmadattatoriLC()
    : CalculatorWindow(Kind::OnDemand, tr("ADATTATORI AD INDUTTANZA - CAPACITA'      RETI A \" L \""),
                       {9600, 7800})
{
    QLabel *lblfrequenza = label("lblfrequenza", tr("FREQUENZA in MHz"));
    txtfrequenza = field("txtfrequenza");
    // Each input takes a range of zero to HUGE_VAL; calculate still tests for negatives itself.
    input(txtfrequenza, lblfrequenza, Unit("MHz"), {0, HUGE_VAL});
    QLabel *lblinput = label("lblinput", tr("IMPEDENZA INPUT in Ohm"));
    txtinput = field("txtinput");
    input(txtinput, lblinput, Unit("Ω"), {0, HUGE_VAL});
    QLabel *lbloutput = label("lbloutput", tr("IMPEDENZA OUTPUT in Ohm"));
    txtoutput = field("txtoutput");
    input(txtoutput, lbloutput, Unit("Ω"), {0, HUGE_VAL});

    // Each place holds the step-up and the step-down form of its network, one
    // shown at a time, with the end legends over both.
    auto place = [this](Id name, Id up, Id down, Element series, Element shunt, Drawing *&stepUp, Drawing *&stepDown) {
        // The holder paints nothing; the two forms are created with it as their parent, each of
        // size kPicture.
        Drawing *holder = drawing(std::move(name), kPicture, [](QPainter &) {});
        stepUp = drawing(std::move(up), kPicture,
                         [series, shunt](QPainter &p) { paintNetwork(p, series, shunt, true); }, holder);
        stepDown = drawing(std::move(down), kPicture,
                           [series, shunt](QPainter &p) { paintNetwork(p, series, shunt, false); }, holder);
        return holder;
    };
    // The high-pass place has a series capacitor and a shunt coil, the low-pass place the reverse.
    // Image1 and Image2 are their step-up forms, Image3 and Image4 the step-down ones.
    Drawing *drwpassaalto = place("drwpassaalto", "Image1", "Image3", Element::Capacitor, Element::Coil, Image1, Image3);
    Drawing *drwpassabasso = place("drwpassabasso", "Image2", "Image4", Element::Coil, Element::Capacitor, Image2, Image4);
    drwpassaalto->setShows(tr("Rete a L passa-alto"));
    drwpassabasso->setShows(tr("Rete a L passa-basso"));
    // The window opens on the step-up forms.
    hide({Image3, Image4});
    // The legend boxes are 1300 wide and 300 high, from y 150 to 450, above the top rail. The
    // input box starts at x 0 and the output box at x 3100, so they hang over the left and right
    // terminals.
    const QRect inputEnd(0, int(kTop) - 500, 1300, 300), outputEnd(int(kPicture.width()) - 1300, int(kTop) - 500, 1300, 300);
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter, right = Qt::AlignRight | Qt::AlignVCenter;
    lblzin = label("lblzin", kZinEdited, {}, drwpassaalto);
    drwpassaalto->place(lblzin, inputEnd, left);
    lblzout = label("lblzout", kZoutEdited, {}, drwpassaalto);
    drwpassaalto->place(lblzout, outputEnd, right);
    lblzin1 = label("lblzin1", kZinEdited, {}, drwpassabasso);
    drwpassabasso->place(lblzin1, inputEnd, left);
    lblzout1 = label("lblzout1", kZoutEdited, {}, drwpassabasso);
    drwpassabasso->place(lblzout1, outputEnd, right);
    // The legends carry resistances in Ω, which namedCircuits reads back as the values shown.
    for (QLabel *end : {lblzin, lblzout, lblzin1, lblzout1})
        quantity(end, Unit("Ω"));

    Frame1 = frame("Frame1");
    lbldescrizione = label("lbldescrizione", {}, {}, Frame1);
    // The description is given both titles, and calculate picks between them.
    reserve(lbldescrizione, {tr(kStepUp), tr(kStepDown)});
    lblc1 = result("lblc1", Unit("pF"), {}, {}, Frame1);
    lbll1 = result("lbll1", Unit("µH"), {}, {}, Frame1);
    lblc2 = result("lblc2", Unit("pF"), {}, {}, Frame1);
    lbll2 = result("lbll2", Unit("µH"), {}, {}, Frame1);
    // Each title and each value stands centred over its own picture.
    for (QLabel *value : {lblc1, lbll1, lblc2, lbll2})
        value->setAlignment(Qt::AlignCenter);
    for (QLabel *c : {lblc1, lblc2})
        reserve(c, {tr("LA CAPACITA' E' 99.999.999,9 pF")});
    for (QLabel *l : {lbll1, lbll2})
        reserve(l, {tr("L'INDUTTANZA E' 99.999.999,99µH")});
    hide({Frame1});
    Label1 = note("Label1", tr(
        "UN TRASFORMATORE DI ADATTAMENTO PUO' ESSERE COSTITUITO DA UNA RETE AD \" L\"  COMPOSTA DA UN CONDENSATORE E "
        "DA UNA BOBINA QUINDI DA DUE REATTANZE DI SEGNO OPPOSTO. PUO' ESSERE IN SALITA (Zin < Zout) O IN DISCESA "
        "(Zin > Zout), PASSA ALTO O BASSO"));
    QLabel *Label2 = note("Label2", tr(
        "LE PERDITE SONO DOVUTE ALLA RESISTENZA OHMICA DEL FILO DELLA BOBINA E ALLA PERDITA DI ISOLAMENTO NEL "
        "DIELETTRICO DEL CONDENSATORE"));
    QLabel *lblteoria = note("lblteoria", tr(
        "PERCHE' UN GENERATORE CEDA AL CARICO LA MASSIMA POTENZA, L'IMPEDENZA DEL CARICO DEVE ESSERE UGUALE A "
        "QUELLA DEL GENERATORE. UNA RETE FATTA DI SOLE INDUTTANZE E CAPACITA' IDEALMENTE NON DISSIPA POTENZA, MA "
        "ADATTA LE DUE IMPEDENZE A UNA SOLA FREQUENZA. IN UN TRASMETTITORE CHE ALIMENTA UN'ANTENNA, L'INGRESSO "
        "DELLA LINEA E' DI 50 OHM SOLO IN ASSENZA DI ONDE STAZIONARIE: PER QUESTO CONVIENE REALIZZARE VARIABILI "
        "IL CONDENSATORE E LA BOBINA."));
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdchiamabobine = button("cmdchiamabobine", tr("COST.BOBINE"));
    cmdesci = button("cmdesci", tr("E S C I"));

    // Column 0 holds the high-pass values and column 1 the low-pass ones, capacitances above
    // inductances, matching the columns of the pictures; equal stretch keeps each column under its
    // picture.
    QGridLayout *values = grid({{lblc1, lblc2}, {lbll1, lbll2}});
    values->setColumnStretch(0, 1);
    values->setColumnStretch(1, 1);
    Frame1->setLayout(column({row({nullptr, lbldescrizione, nullptr}), values}));
    // The note stands where the results go while there are none.
    QGridLayout *resultPlace = grid({{Frame1}});
    // Label1 shares the cell of Frame1, so whichever of the two is visible takes the place.
    resultPlace->addWidget(Label1, 0, 0);
    QGridLayout *pictures = grid({{drwpassaalto, drwpassabasso}});
    pictures->setColumnStretch(0, 1);
    pictures->setColumnStretch(1, 1);
    pictures->setHorizontalSpacing(40);  // the end legends of the two pictures stay apart
    setBody(column({row({grid({{lblfrequenza, txtfrequenza}, {lblinput, txtinput}, {lbloutput, txtoutput}}), Label2}),
                    pictures, resultPlace, lblteoria, nullptr}),
            {nullptr, {cmdcalcola, cmdchiamabobine, cmdesci}});

    // An edit hides the results and puts the note back. The end legends are
    // declared in small letters, which an edit or a fault puts back; they open
    // capitalised.
    results({Frame1}, {txtfrequenza, txtinput, txtoutput}, OnEdit::Hide);
    results({lbldescrizione, lblc1, lbll1, lblc2, lbll2}, {txtfrequenza, txtinput, txtoutput}, OnEdit::Restore);
    results({lblzin, lblzout, lblzin1, lblzout1}, {txtfrequenza, txtinput, txtoutput}, OnEdit::Restore);
    for (QLabel *zin : {lblzin, lblzin1})
        zin->setText(kZin);
    for (QLabel *zout : {lblzout, lblzout1})
        zout->setText(kZout);
    // The pictures go back to the step-up networks the window opens with.
    results({Image3, Image4}, {txtfrequenza, txtinput, txtoutput}, OnEdit::Hide);
    // An edit also shows the note and the step-up pictures; with the Hide entries above, this
    // leaves the window as it opened.
    for (QLineEdit *f : {txtfrequenza, txtinput, txtoutput})
        onChange(f, [this] { show({Label1, Image1, Image2}); });
    onClick(cmdcalcola, [this] { calculate(); });
    onClick(cmdchiamabobine, [this] {
        openCompanion(QStringLiteral("frmbobine"), OpenMode::Modeless, QPoint(180, 180), QPoint(4100, 3000));
    });
    exitButton(cmdesci);
}

void frmadattatoriLC::calculate()
{
    // The note gives way at once, whether or not the data then pass.
    hide({Label1});
    const double f = read(txtfrequenza), Zin = read(txtinput), Zout = read(txtoutput);
    if (!dataPresent({Zout, Zin, f}, MissingRule::Zero, txtfrequenza,
                     {tr("MANCANO UNO O PIU' DATI"), errorTitle()}))
        return;
    // Two negative inputs pass the check, but no network matches a negative
    // resistance or works at a negative frequency.
    if (f < 0 || Zin < 0 || Zout < 0) {
        message(invalidDataMessage(), txtfrequenza);
        return;
    }
    // The legends take the entered resistances before the equality test, so they show them even
    // when no network is needed; put keeps the number for namedCircuits.
    put(lblzin, Zin, formatGeneral(Zin));
    put(lblzin1, Zin, formatGeneral(Zin));
    put(lblzout, Zout, formatGeneral(Zout));
    put(lblzout1, Zout, formatGeneral(Zout));
    // Equal resistances need no network, and they would make Rl - Rs zero, so Xs would be zero and
    // c1 and l1 would divide by zero.
    if (Zin == Zout) {
        message({tr("NON OCCORRE ADATTAMENTO"), tr("AVVISO")}, txtinput);
        hide({Frame1});
        return;
    }
    // Values too large to show are a fault, found before the frame is shown.
    const double Rs = std::min(Zin, Zout), Rl = std::max(Zin, Zout);
    // Rs and Rl are the lower and the higher resistance, so the same formulas serve both
    // directions; only the pictures and the title depend on the direction.
    const double Xs = std::sqrt((Rl - Rs) * Rs);
    // Take Zin 50, Zout 200 and 10 MHz. Then Rs is 50, Rl is 200 and Xs = sqrt(150·50) ≈ 86.60.
    // That gives c1 ≈ 159150/866.0 ≈ 183.8 pF, l1 ≈ 0.5774·200/62.8 ≈ 1.839 µH, c2 ≈
    // 1.732·159155/2000 ≈ 137.8 pF and l2 ≈ 86.60/62.8 ≈ 1.379 µH.
    const double c1 = 159150 / (Xs * f), l1 = std::sqrt(Rs / (Rl - Rs)) * Rl / (6.28 * f);
    const double c2 = std::sqrt((Rl - Rs) / Rs) * 159155 / (Rl * f), l2 = Single(Xs / (6.28 * f)).value();
    const QString C1 = formatFixedDigits(c1, 1);
    const QString L1 = formatFixedDigits(l1, 2);
    const QString C2 = formatFixedDigits(c2, 1);
    const QString L2 = formatFixedDigits(l2, 2);
    // Zin below Zout means stepping up, which puts the shunt element across the output.
    const bool stepUp = Zin < Zout;
    // The frequency is stored only once all four values are made and formatted; namedCircuits
    // needs it.
    m_frequency = f;
    lbldescrizione->setText(tr(stepUp ? kStepUp : kStepDown));
    // Exactly one form of each place is left visible.
    Image1->setVisible(stepUp);
    Image2->setVisible(stepUp);
    Image3->setVisible(!stepUp);
    Image4->setVisible(!stepUp);
    show({Frame1});
    put(lblc1, c1, tr("LA CAPACITA' E' ") + C1 + tr(" pF"));
    put(lblc2, c2, tr("LA CAPACITA' E' ") + C2 + tr(" pF"));
    put(lbll1, l1, tr("L'INDUTTANZA E' ") + L1 + tr("µH"));
    put(lbll2, l2, tr("L'INDUTTANZA E' ") + L2 + tr("µH"));
}

// Returns both circuits or none. The result is empty unless both legends hold a shown value, the
// frequency is above zero and the frame is visible to the window; it is also empty if any of the
// four parts cannot be read.
std::vector<NamedCircuit> frmadattatoriLC::namedCircuits() const
{
    // Only the high-pass legends are read; calculate puts the same values into the low-pass ones.
    const std::optional<double> zin = quantities().valueShown(lblzin), zout = quantities().valueShown(lblzout);
    if (!zin || !zout || !(m_frequency > 0) || !Frame1->isVisibleTo(this))
        return {};
    // The shunt element stands on the side of the higher resistance: across
    // the output 2 stepping up, across the input 1 stepping down; the series
    // element joins 1 and 2.
    const bool stepUp = *zin < *zout;
    // build fills a Circuit with the source and load resistances from the legends and the
    // frequency in Hz. Nodes 1 and 2 are the input and the output, and 0 is the common rail.
    const auto build = [&](CircuitPart::Kind seriesKind, QLabel *series, CircuitPart::Kind shuntKind, QLabel *shunt)
        -> std::optional<Circuit> {
        Circuit c;
        c.sourceImpedance = *zin;
        c.loadImpedance = *zout;
        c.designFrequency = m_frequency * 1e6;
        // Each part is named L1 or C1 by its kind alone; each circuit has one coil and one
        // capacitor, so the names never clash within it.
        const auto part = [this](CircuitPart::Kind kind, QLabel *label, int from, int to) {
            return partShown(this, kind, QString::fromLatin1(kind == CircuitPart::Kind::Inductor ? "L1" : "C1"), label,
                             from, to);
        };
        const std::optional<CircuitPart> s = part(seriesKind, series, 1, 2);
        const std::optional<CircuitPart> p = part(shuntKind, shunt, stepUp ? 2 : 1, 0);
        if (!s || !p)
            return std::nullopt;
        c.parts = {*s, *p};
        return c;
    };
    // The high-pass network uses the first column (C1 in series, L1 as shunt), the low-pass one
    // the second (L2 in series, C2 as shunt).
    const std::optional<Circuit> highPass =
        build(CircuitPart::Kind::Capacitor, lblc1, CircuitPart::Kind::Inductor, lbll1);
    const std::optional<Circuit> lowPass =
        build(CircuitPart::Kind::Inductor, lbll2, CircuitPart::Kind::Capacitor, lblc2);
    if (!highPass || !lowPass)
        return {};
    return {{QStringLiteral("HP"), *highPass}, {QStringLiteral("LP"), *lowPass}};
}

// The single circuit is whatever firstCircuit of DesignsSeveralCircuits gives.
std::optional<Circuit> frmadattatoriLC::circuit() const
{
    return firstCircuit();
}

} // namespace zf

ZF_REGISTER_WINDOW(frmadattatoriLC)
