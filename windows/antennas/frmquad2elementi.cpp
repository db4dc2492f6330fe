#include "windows/antennas/frmquad2elementi.h"

#include "calc/checked.h"
#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/legends.h"
#include "calc/numbers.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"
#include "windows/antennas/quadloop.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <cmath>

#include <tuple>

namespace zf {

namespace {

// In twips: the radiator and the reflector side by side on the boom, each
// side measured above it, the spacing below; the gamma rod along the
// radiator's bottom side, the reflector's stub hanging from its bottom.
constexpr double kRadX = 1900, kRefX = 5500, kY = 2200, kRadSide = 2600, kRefSide = 2760;
constexpr double kSideDimY = 550, kGammaY = kY + kRadSide / 2 + 160, kGammaEnd = kRadX + 900;
constexpr double kCoaxEnd = 4450, kSpacingY = 4800;
const QSize kPicture(7400, 5300);

void paintQuad2(QPainter &p)
{
    namespace s = schematic;
    // The boom between the two hubs, behind the loops.
    s::tube(p, {kRadX, kY}, {kRefX, kY}, 60);
    quadloop::paintSquareLoop(p, {kRadX, kY}, kRadSide, false);
    const QPointF stubTop = quadloop::paintSquareLoop(p, {kRefX, kY}, kRefSide, false);
    s::ladderLine(p, stubTop, {stubTop.x(), stubTop.y() + 600}, 120);

    // The gamma: its rod shorted to the radiator's side at the far end, the
    // capacitor between the rod and the line's inner conductor at the centre.
    const double bottom = kY + kRadSide / 2;
    s::tube(p, {kRadX + 150, kGammaY}, {kGammaEnd, kGammaY}, 50);
    s::wire(p, {{kGammaEnd, bottom}, {kGammaEnd, kGammaY}});
    s::capacitor(p, {kRadX + 150, kGammaY}, {kRadX + 150, kGammaY + 450});
    s::wire(p, {{kRadX, bottom}, {kRadX, kGammaY + 450}});
    s::coax(p, {kRadX + 75, kGammaY + 450}, {kRadX + 75, kCoaxEnd});
    s::terminal(p, {kRadX + 75, kCoaxEnd});

    p.save();
    p.setPen(QPen(Qt::darkBlue, 15));
    s::dimension(p, {kRadX - kRadSide / 2, kSideDimY}, {kRadX + kRadSide / 2, kSideDimY});
    s::dimension(p, {kRefX - kRefSide / 2, kSideDimY - 80}, {kRefX + kRefSide / 2, kSideDimY - 80});
    s::dimension(p, {kRadX, kSpacingY}, {kRefX, kSpacingY});
    // The extension lines: up from the loops' top corners, down from below
    // the line and the stub to the spacing between the centres.
    for (const auto &[x, side, dimY] : {std::tuple{kRadX, kRadSide, kSideDimY}, std::tuple{kRefX, kRefSide, kSideDimY - 80}})
        for (double sign : {-1.0, 1.0})
            p.drawLine(QPointF(x + sign * side / 2, kY - side / 2 - 60), QPointF(x + sign * side / 2, dimY - 100));
    p.drawLine(QPointF(kRadX, kCoaxEnd + 120), QPointF(kRadX, kSpacingY + 100));
    p.drawLine(QPointF(kRefX, stubTop.y() + 700), QPointF(kRefX, kSpacingY + 100));
    p.restore();
}

} // namespace

frmquad2elementi::frmquad2elementi()
    : CalculatorWindow(Kind::Live, tr("ANTENNA QUAD A DUE ELEMENTI"), {9000, 8000})
{
    QLabel *Label1 = label("Label1", tr("FREQUENZA IN MHz"));
    txtfrequenza = field("txtfrequenza");
    // Below about 66 kHz the capacitor and the cable no longer fit their 16 bits.
    input(txtfrequenza, Label1, Unit("MHz"), {0.066, HUGE_VAL});

    Drawing *drwquad = drawing("drwquad", kPicture, paintQuad2);
    drwquad->setShows(tr("Antenna quad a due elementi"));
    constexpr int legend = 280;
    lbllradiatore = result("lbllradiatore", Unit("m"), tr("LATO"), {}, drwquad);
    drwquad->place(lbllradiatore, QRect(int(kRadX) - 1000, int(kSideDimY) - 330, 2000, legend));
    lbllriflettore = result("lbllriflettore", Unit("m"), tr("LATO"), {}, drwquad);
    drwquad->place(lbllriflettore, QRect(int(kRefX) - 1000, int(kSideDimY) - 410, 2000, legend));
    lbls = result("lbls", Unit("m"), tr("SPAZIATURA"), {}, drwquad);
    drwquad->place(lbls, QRect(int(kRadX) + 200, int(kSpacingY) + 90, int(kRefX - kRadX) - 400, legend));
    const Legends caption(this, drwquad, &frmquad2elementi::label);
    // The names in the upper triangle of each loop, between the spreaders.
    const int nameY = int(kY - kRadSide / 2) + 180;
    caption("Label2", tr("RADIATORE"), QRect(int(kRadX) - 700, nameY, 1400, legend));
    caption("Label3", tr("RIFLETTORE"), QRect(int(kRefX) - 700, nameY, 1400, legend));
    caption("Label4", tr("GAMMA"), QRect(int(kGammaEnd) + 100, int(kGammaY) - 60, 1200, legend),
            Qt::AlignLeft | Qt::AlignVCenter);
    caption("Label5", tr("COAX"), QRect(int(kRadX) + 250, int(kCoaxEnd) - 500, 1200, legend),
            Qt::AlignLeft | Qt::AlignVCenter);

    Frame1 = frame("Frame1", tr(" COSTRUZIONE GAMMA  MATCH "));
    lbllunghezza = result("lbllunghezza", Unit("cm"), {}, {}, Frame1);
    reserve(lbllunghezza, {tr("LA LUNGHEZZA DEL GAMMA E' cm. %1").arg(QStringLiteral("9.999.999,9"))});
    lbldistanza = result("lbldistanza", Unit("cm"), {}, {}, Frame1);
    reserve(lbldistanza, {tr("LA DISTANZA DEL GAMMA E' cm %1").arg(QStringLiteral("9.999.999,9"))});
    lblpf = result("lblpf", Unit("pF"), {}, {}, Frame1);
    reserve(lblpf, {tr("OCCORRE UNA CAPACITA' DI CIRCA pF  %1").arg(QStringLiteral("32767"))});
    lblcavo = result("lblcavo", Unit("cm"), {}, {}, Frame1);
    reserve(lblcavo, {tr("USANDO IL CAVO RG 8 - 213 COME CONDENSATORE LA LUNGHEZZA E' CIRCA cm. %1").arg(QStringLiteral("32767"))});
    lbldiametri = result("lbldiametri", Unit::text(), {}, {}, Frame1);
    reserve(lbldiametri, {tr("IL DIAMETRO DEL GAMMA E' 1/2 - 1/4 IL DIAMETRO DEL RADIATORE")});
    lblstub = result("lblstub", Unit("cm"), {}, {}, Frame1);
    reserve(lblstub, {tr("OCCORRE PREVEDERE L'USO DI UNO STUB NEL RIFLETTORE DI CIRCA 32.767 cm PER "
                         "OTTIMIZZARE IL RAPPORTO A/R")});
    Frame1->setLayout(column({lbllunghezza, lbldistanza, lblpf, lblcavo, lbldiametri, lblstub}));
    cmdesci = button("cmdesci", tr("E S C I"));

    setBody(column({row({Label1, txtfrequenza, nullptr}), row({nullptr, drwquad, nullptr}), Frame1}), {nullptr, {cmdesci}});

    // Every change writes the legends anew or hides them; the frame waits for a usable frequency.
    results({lbllradiatore, lbllriflettore, lbls}, {txtfrequenza}, OnEdit::Recompute);
    results({Frame1}, {txtfrequenza}, OnEdit::Hide);
    hide({Frame1});
    onChange(txtfrequenza, [this] { recompute(); });
    exitButton(cmdesci);
}

void frmquad2elementi::recompute()
{
    const double f = read(txtfrequenza);
    const double lambda = 299.793 / f;
    // Capacitor, cable and stub are whole numbers held in 16 bits: a frequency
    // too low for them is treated as no frequency at all.
    Int16 picofarads, cable, stub;
    bool usable = f > 0;
    if (usable) {
        try {
            picofarads = Int16(2100 / f);
            cable = Int16(picofarads.value() / 0.97 + 1);
            stub = Int16(lambda / 0.24);
        } catch (const ArithmeticFault &) {
            usable = false;
        }
    }
    if (!usable) {
        hide({lbllradiatore, lbllriflettore, lbls});
        return;
    }
    const QString mt = tr(" mt");
    put(lbllradiatore, 75.85 / f, formatFixedDigits(75.85 / f, 2) + mt);
    put(lbllriflettore, 79.1 / f, formatFixedDigits(79.1 / f, 2) + mt);
    put(lbls, 0.14 * 300 / f, formatFixed(0.14 * 300 / f, 2) + mt);
    put(lbllunghezza, 6.25 * lambda, tr("LA LUNGHEZZA DEL GAMMA E' cm. %1").arg(formatFixed(6.25 * lambda, 1)));
    put(lbldistanza, 0.7 * lambda, tr("LA DISTANZA DEL GAMMA E' cm %1").arg(formatFixedDigits(0.7 * lambda, 1)));
    put(lblpf, picofarads.value(), tr("OCCORRE UNA CAPACITA' DI CIRCA pF  %1").arg(formatGeneral(int(picofarads.value()))));
    put(lblcavo, cable.value(), tr("USANDO IL CAVO RG 8 - 213 COME CONDENSATORE LA LUNGHEZZA E' CIRCA cm. %1")
                                         .arg(formatGeneral(int(cable.value()))));
    put(lbldiametri, tr("IL DIAMETRO DEL GAMMA E' 1/2 - 1/4 IL DIAMETRO DEL RADIATORE"));
    put(lblstub, stub.value(),
        tr("OCCORRE PREVEDERE L'USO DI UNO STUB NEL RIFLETTORE DI CIRCA ") + formatGeneral(int(stub.value()))
            + tr(" cm PER OTTIMIZZARE IL RAPPORTO A/R"));
    show({Frame1, lbllradiatore, lbllriflettore, lbls});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmquad2elementi)
