/*
 * Computes the turns of an RF transformer wound on a ferrite rod, and draws the two windings. The
 * constructor builds three input fields, two result labels and the notes. calculate reads the
 * frequency and both impedances, then derives the input winding's inductance and the turns ratio.
 * It shows each winding as a range of turns, from the most permeable ferrite (kHighAl, fewer
 * turns) to the least (kLowAl). The winding note lblh stays hidden until a calculation succeeds,
 * and is hidden again whenever an input is edited.
 */
#include "windows/lcr/frmtrasferroxcube.h"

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

// Inductance indexes, µH per 100 turns, of the least and the most permeable ferrite.
constexpr double kLowAl = 100, kHighAl = 250;

// The two windings on the rod, one over the other: the input's leads leave on
// the left, the output's on the right, each named in its winding's colour.
void drawRodTransformer(QPainter &p)
{
    // The input winding is copper and the output blue; the same colours mark each winding's lead
    // legend.
    const QColor input = schematic::kCopper, output(40, 90, 200);
    // The save and restore keep the legend's font and pen from reaching the rod and the windings
    // drawn after it.
    auto legend = [&p](const QRectF &at, Qt::Alignment alignment, const QColor &colour, const QString &text) {
        p.save();
        QFont f = p.font();
        f.setPixelSize(180);  // the painter's units are twips
        f.setBold(true);
        p.setFont(f);
        p.setPen(colour);
        p.drawText(at, alignment, text);
        p.restore();
    };
    legend(QRectF(250, 0, 2000, 330), Qt::AlignLeft | Qt::AlignBottom, input, frmtrasferroxcube::tr("ENTRATA"));
    legend(QRectF(1950, 1980, 2000, 300), Qt::AlignRight | Qt::AlignTop, output, frmtrasferroxcube::tr("USCITA"));

    // Shifts everything drawn after this line down 150 twips; the two legends, drawn before it,
    // stay where they are.
    p.translate(0, 150);
    const QRectF rod(700, 700, 2800, 500);
    p.save();
    p.setBrush(QColor(70, 70, 75));
    p.drawRoundedRect(rod, 80, 80);
    p.restore();
    const int turns = 8;
    // With a 200-twip margin at each end, pitch = (2800 - 400) / 8 = 300.
    const double pitch = (rod.width() - 400) / turns;
    // Draws eight diagonal strokes, each spanning from above the rod to below it and half a pitch
    // across. It returns the top of the first stroke and the bottom of the last. The output is
    // offset by half a pitch (150), so its strokes fall between the input's.
    auto winding = [&](const QColor &colour, double offset) {
        p.save();
        p.setPen(QPen(colour, 30, Qt::SolidLine, Qt::RoundCap));
        const double x0 = rod.left() + 200 + offset;
        for (int i = 0; i < turns; ++i) {
            const double x = x0 + i * pitch;
            p.drawLine(QPointF(x, rod.top() - 40), QPointF(x + pitch / 2, rod.bottom() + 40));
        }
        p.restore();
        // For the input, x0 = 700 + 200 = 900, so the end is at 900 + 7 × 300 + 150 = 3150.
        return std::pair<QPointF, QPointF>(QPointF(x0, rod.top() - 40),
                                           QPointF(x0 + (turns - 1) * pitch + pitch / 2, rod.bottom() + 40));
    };
    const auto in = winding(input, 0);
    const auto out = winding(output, pitch / 2);
    // The input's leads leave on the left at y 400 and 1650, and the output's on the right at y
    // 250 and 1800, so the two pairs never cross.
    schematic::wire(p, {in.first, QPointF(in.first.x(), 400), QPointF(250, 400)});
    schematic::wire(p, {in.second, QPointF(in.second.x(), 1650), QPointF(250, 1650)});
    schematic::wire(p, {out.first, QPointF(out.first.x(), 250), QPointF(3950, 250)});
    schematic::wire(p, {out.second, QPointF(out.second.x(), 1800), QPointF(3950, 1800)});
    for (const QPointF &end : {QPointF(250, 400), QPointF(250, 1650), QPointF(3950, 250), QPointF(3950, 1800)})
        schematic::terminal(p, end);
}

} // namespace

frmtrasferroxcube::frmtrasferroxcube()
    : CalculatorWindow(Kind::OnDemand, tr("TRASFORMATORI CILINDRICI PER RADIO FREQUENZA IN FERROXCUBE"),
                    {8400, 6600})
{
    QLabel *lblf = label("lblf", tr("FREQUENZA DI LAVORO in MHz :"));
    txtf = field("txtf");
    // The lower bound of 0.1 MHz matches the check in calculate.
    input(txtf, lblf, Unit("MHz"), {0.1, HUGE_VAL});
    QLabel *lblimpinput = label("lblimpinput", tr("IMPEDENZA D' ENTRATA in OHM :"));
    txtimpinput = field("txtimpinput");
    input(txtimpinput, lblimpinput, Unit("Ω"), {0, HUGE_VAL});
    QLabel *lblimpoutput = label("lblimpoutput", tr("IMPEDENZA D' USCITA in OHM :"));
    txtimpoutput = field("txtimpoutput");
    input(txtimpoutput, lblimpoutput, Unit("Ω"), {0, HUGE_VAL});
    lblspire1 = result("lblspire1", Unit());
    // Reserves room for the widest sentence, so that the layout does not move when a result
    // appears.
    reserve(lblspire1, {tr("L'ENTRATA E' FORMATA DA 99999 - 99999 SPIRE")});
    lblspire2 = result("lblspire2", Unit());
    reserve(lblspire2, {tr("L'USCITA E' FORMATA DA 99999 - 99999 SPIRE")});
    lblh = note("lblh", tr("I DUE AVVOLGIMENTI  VANNO REALIZZATI SOVRAPPOSTI O INTERCALATI"));
    QLabel *permeability = note("lblpermeabilita",
        tr("LA PERMEABILITA' DEI NUCLEI CILINDRICI IN FERRITE NON E' RICAVABILE DA ALCUNA SIGLA O "
                       "COLORE: IL RISULTATO E' PERCIO' UN INTERVALLO INDICATIVO TRA LA PRESUNTA PERMEABILITA' "
                       "MINIMA E QUELLA MASSIMA"));
    QLabel *mix = note("lblmiscela", tr("IL NUMERO DELLE SPIRE VARIA IN FUNZIONE DELLA MISCELA UTILIZZATA"));
    QLabel *broadband = note("lblbanda", tr("DA NON CONFONDERE CON BALUN E UN - UN  A LARGA BANDA"));
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdesci = button("cmdesci", tr("C H I U D I"));
    Drawing *drwferrite = drawing("drwferrite", {4200, 2300}, drawRodTransformer);
    drwferrite->setShows(tr("Trasformatore su bacchetta di ferrite"));

    setBody(column({row({grid({{lblf, txtf}, {lblimpinput, txtimpinput}, {lblimpoutput, txtimpoutput}}), nullptr,
                         drwferrite}),
                    lblspire1, lblspire2, lblh, permeability, mix, broadband}),
            {nullptr, {cmdcalcola, cmdesci}});
    hide({lblh});

    results({lblspire1, lblspire2}, {txtf, txtimpinput, txtimpoutput});
    // Under OnEdit::Hide, editing any of the three inputs hides lblh again.
    results({lblh}, {txtf, txtimpinput, txtimpoutput}, OnEdit::Hide);
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
}

void frmtrasferroxcube::calculate()
{
    const double f = read(txtf), zin = read(txtimpinput), zout = read(txtimpoutput);
    if (!dataPresent({zout, zin, f}, MissingRule::NonPositive, txtf))
        return;
    // A frequency below 0.1 MHz gets a notice of its own, pointing at txtf.
    if (f < 0.1) {
        message(noticeMessage(tr("FREQUENZA NON COMPATIBILE")), txtf);
        return;
    }
    // The input winding has a reactance of five times the input impedance.
    const double inductance = positive(5 * zin / (6.28 * f));
    // The turns ratio is the square root of the impedance ratio; for example, 50 Ω into 200 Ω
    // gives 0.5.
    const double ratio = std::sqrt(positive(zin / zout));
    // The index is in µH per 100 turns, so L = AL·(N/100)² gives N = 100·√(L/AL). For 3.98 µH this
    // is ≈ 19.95 turns on the low index and ≈ 12.6 on the high one.
    const double n1 = 100 * std::sqrt(inductance / kLowAl), n2 = 100 * std::sqrt(inductance / kHighAl);
    // Whole turns; a winding left without any cannot be made.
    const double in1 = positive(intPart(n1)), in2 = positive(intPart(n2));
    // Continuing the example, 19.95 / 0.5 = 39.9 and 12.6 / 0.5 = 25.2, which truncate to 39 and
    // 25 output turns.
    const double out1 = positive(intPart(n1 / ratio)), out2 = positive(intPart(n2 / ratio));
    // Each range is shown as fewer turns (the high index) first; the fewer turns is also the value
    // stored for the label.
    put(lblspire1, in2, tr("L'ENTRATA E' FORMATA DA ") + formatGeneral(in2) + QStringLiteral(" - ")
                       + formatGeneral(in1) + tr(" SPIRE"));
    put(lblspire2, out2, tr("L'USCITA E' FORMATA DA ") + formatGeneral(out2) + QStringLiteral(" - ")
                       + formatGeneral(out1) + tr(" SPIRE"));
    // Shown only once both results have been put.
    show({lblh});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmtrasferroxcube)
