/*
 * Computes the no-load DC output and the minimum capacitor value of a voltage doubler from the AC
 * input voltage, the load current in mA and the frequency, beside schematics of the grounded and
 * the floating doubler. The two drawing functions paint on a shared canvas size, and each drawing
 * carries an "A C" label of its own placed near its source. Nothing is computed while typing: the
 * calculate command reads the three fields, refuses negative or missing values, then writes both
 * result labels with the numbers in the units they name.
 */
#include "windows/volt/frmduplicatori.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace zf {

namespace {

namespace sc = schematic;

// Both schematics use this canvas: every point in groundedDoubler and floatingDoubler, legends
// included, lies inside it (the farthest is the "-" legend at 4450, 2360).
const QSize kCircuit(4600, 2700);

// Each legend is a UTF-8 literal drawn at its point, so the caller lists pairs instead of
// repeating the text call.
void legends(QPainter &p, std::initializer_list<std::pair<QPointF, const char *>> texts)
{
    for (const auto &[at, s] : texts)
        sc::text(p, at, QString::fromUtf8(s));
}

// Half-wave doubler: C1 in series, D1 clamps to ground, D2 charges C2; the
// negative side is the ground.
void groundedDoubler(QPainter &p)
{
    // The top rail carries C1, D2 and the plus output; the bottom rail is the return from the
    // source to the minus output.
    const double top = 600, bottom = 2100;
    const QPointF in(800, top), clamp(2000, top), out(3300, top), plus(4300, top);
    const QPointF inLow(800, bottom), clampLow(2000, bottom), outLow(3300, bottom), minus(4300, bottom);
    sc::source(p, in, inLow);
    sc::electrolytic(p, QPointF(1700, top), QPointF(1000, top));
    sc::wire(p, {in, QPointF(1000, top)});
    sc::wire(p, {QPointF(1700, top), clamp});
    sc::diode(p, clampLow, clamp);
    sc::diode(p, clamp, out);
    sc::electrolytic(p, out, outLow);
    sc::wire(p, {out, plus});
    sc::wire(p, {inLow, minus});
    for (QPointF j : {clamp, out, clampLow, outLow})
        sc::dot(p, j);
    sc::terminal(p, plus);
    sc::terminal(p, minus);
    // The ground symbol sits on the bottom rail between the clamp and C2, making the negative side
    // the ground.
    sc::ground(p, QPointF(2650, bottom));
    legends(p, {{QPointF(1250, top - 260), "C1"}, {QPointF(2150, 1450), "D1"}, {QPointF(2550, top - 260), "D2"},
                {QPointF(3550, 1450), "C2"}, {QPointF(4450, top + 60), "+"}, {QPointF(4450, bottom + 60), "-"}});
}

// Full-wave doubler: the source feeds both diodes and the middle of the two
// capacitors in series, so neither output side is tied to ground.
void floatingDoubler(QPainter &p)
{
    // The source lies on the middle row, from the diodes' common node to the node between the two
    // capacitors.
    const double top = 400, mid = 1350, bottom = 2300;
    const QPointF feed(1500, mid), centre(3000, mid);
    const QPointF plus(4300, top), common(4300, mid), minus(4300, bottom);
    // D1 joins the feed to the top rail and D2 joins the bottom rail to the feed, so each output
    // rail is reached through its own diode.
    sc::diode(p, feed, QPointF(1500, top));
    sc::diode(p, QPointF(1500, bottom), feed);
    sc::source(p, feed, centre);
    sc::electrolytic(p, QPointF(3000, top), centre);
    sc::electrolytic(p, centre, QPointF(3000, bottom));
    sc::wire(p, {QPointF(1500, top), plus});
    sc::wire(p, {centre, common});
    sc::wire(p, {QPointF(1500, bottom), minus});
    for (QPointF j : {feed, centre, QPointF(3000, top), QPointF(3000, bottom)})
        sc::dot(p, j);
    for (QPointF t : {plus, common, minus})
        sc::terminal(p, t);
    legends(p, {{QPointF(1100, 900), "D1"}, {QPointF(1100, 1900), "D2"}, {QPointF(3250, 900), "C1"},
                {QPointF(3250, 1900), "C2"}, {QPointF(4450, top + 60), "+"}, {QPointF(4450, bottom + 60), "-"}});
}

} // namespace

frmduplicatori::frmduplicatori()
    : CalculatorWindow(Kind::OnDemand, tr("CALCOLO DEI CONDENSATORI IN CIRCUITI DUPLICATORI DI TENSIONI"),
                       {9780, 7440})
{
    QLabel *Label1 = label("Label1", tr("TENSIONE ALTERNATA IN INGRESSO"));
    txtvolt = field("txtvolt");
    input(txtvolt, Label1, Unit("V"), {0, HUGE_VAL});
    QLabel *Label2 = label("Label2", tr("ASSORBIMENTO IN mA"));
    txtassorbimento = field("txtassorbimento");
    input(txtassorbimento, Label2, Unit("mA"), {0, HUGE_VAL});
    QLabel *Label3 = label("Label3", tr("FREQUENZA IN Hz"));
    txtfrequenza = field("txtfrequenza", Text(QStringLiteral("50")));
    input(txtfrequenza, Label3, Unit("Hz"), {0, HUGE_VAL});
    lblvcc = result("lblvcc", Unit("V"));
    lblcap = result("lblcap", Unit("µF"));
    // Room for the texts with a value of a few thousand.
    reserve(lblvcc, {tr("LA TENSIONE CONTINUA E' ") + QStringLiteral("-00.000,0") + tr(" VOLT A VUOTO")});
    reserve(lblcap, {tr("LA CAPACITA' MINIMA E' ") + QStringLiteral("000,000") + tr(" nanoFARAD"),
                     tr("LA CAPACITA' MINIMA E' ") + QStringLiteral("00.000,0") + tr(" microFARAD")});

    QLabel *Label4 = label("Label4", tr("DUPLICATORE CON NEGATIVO A MASSA"));
    Drawing *grounded = drawing("Picture1", kCircuit, groundedDoubler);
    QLabel *Label5 = label("Label5", tr("DUPLICATORE CON NEGATIVO ISOLATO DA MASSA (per ottenere tensioni "
                                                    "duali , oppure la massa potrebbe essere collegata al positivo )"));
    Drawing *floating = drawing("Picture2", kCircuit, floatingDoubler);
    grounded->setShows(tr("Duplicatore con il negativo a massa"));
    floating->setShows(tr("Duplicatore con il negativo isolato da massa"));
    // The label is a child of the drawing, placed left of the source's midpoint (source 600 to
    // 2100 high, label 1150 to 1450).
    QLabel *lblac1 = label("Label6", tr("A C"), {}, grounded);
    grounded->place(lblac1, QRect(0, 1150, 550, 300));
    // Here the source is horizontal from 1500 to 3000, so the label sits above it, 850 to 1150
    // high.
    QLabel *lblac2 = label("Label7", tr("A C"), {}, floating);
    floating->place(lblac2, QRect(1950, 850, 600, 300));

    QLabel *Label8 = hint("Label8", tr("USARE IL PUNTO PER SEPARARE I DECIMALI"));
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdesci = button("cmdesci", tr("E S C I"));

    // The titles wrap and centre so each stays within its schematic's column, Label5 being several
    // lines long.
    for (QLabel *title : {Label4, Label5}) {
        title->setWordWrap(true);
        title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    // The inputs and the results share the room by stretch, so that neither gets less than its texts.
    QBoxLayout *values = row({grid({{Label1, txtvolt}, {Label2, txtassorbimento}, {Label3, txtfrequenza}}),
                              column({nullptr, lblvcc, lblcap, nullptr})});
    values->setStretch(0, 1);
    values->setStretch(1, 1);
    // The titles form the first row of the grid, so each stands above the schematic it names.
    setBody(column({grid({{Label4, Label5}, {grounded, floating}}), values}), {Label8, {cmdcalcola, cmdesci}});

    results({lblvcc, lblcap}, {txtvolt, txtassorbimento, txtfrequenza}, OnEdit::Restore);
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
}

void frmduplicatori::calculate()
{
    const double v = read(txtvolt), ma = read(txtassorbimento), f = read(txtfrequenza);
    // The voltage is an r.m.s. value and the load draws current: neither is negative.
    const std::initializer_list<std::pair<double, QLineEdit *>> typed{{v, txtvolt}, {ma, txtassorbimento}};
    // Only the voltage and the current are checked for sign here; the frequency is left to the
    // result check below.
    for (const auto &[value, field] : typed)
        if (value < 0) {
            message(invalidDataMessage(), field);
            return;
        }
    // Zero or negative current or voltage fails this check, with txtvolt given as the field for
    // its message.
    if (!dataPresent({ma, v}, MissingRule::NonPositive, txtvolt))
        return;
    // The capacitance follows from the output voltage as it is shown.
    const QString vdc = formatFixed(2 * 1.41 * v, 1);
    // A frequency of zero or below has no capacitance: nothing is shown.
    const double c = positive((40000 / f) / (readBack(vdc) / ma));
    put(lblvcc, 2 * 1.41 * v, tr("LA TENSIONE CONTINUA E' ") + vdc + tr(" VOLT A VUOTO"));
    // Below 1 µF the value is shown in nanofarad with three decimals: 0.47 µF reads 470.000
    // nanoFARAD.
    const QString cap = c >= 1 ? formatFixed(c, 1) + tr(" microFARAD")
                               : formatFixed(1000 * c, 3) + tr(" nanoFARAD");
    // The quantity's unit follows the same 1 µF threshold as the text, so value and caption agree.
    put(lblcap, c >= 1 ? Quantity{c, Unit("µF")} : Quantity{1000 * c, Unit("nF")}, tr("LA CAPACITA' MINIMA E' ") + cap);
}

} // namespace zf

ZF_REGISTER_WINDOW(frmduplicatori)
