/*
 * Estimates a multilayer air-core coil wound on a rectangular core. From the turns, the core
 * height and width and the winding thickness and width, it finds the wire diameter that fills the
 * winding, the turns per layer, the layers, the inductance, the wire length and the resistance.
 * paintCore draws the core end-on and in side section, and the constructor lays letter legends
 * over that drawing and builds the inputs and a hidden result frame. calculate reads all five
 * fields and runs its positive checks; only then does it write the six results and show the frame.
 * Editing any input hides the frame again.
 */
#include "windows/lcr/frmbobinarettangolare.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"
#include "windows/lcr/coilformulas.h"
#include "windows/lcr/multilayerwinding.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace zf {

namespace {

// Grey fills the core. kDimension colours both the dimension pen and the legend letters, so each
// letter matches its dimension line.
const QColor kCore(200, 200, 200), kDimension(0, 0, 160);

// The core seen end-on with the winding round it (left) and from the side,
// cut through the winding (right); the legends name the dimensions.
void paintCore(QPainter &p)
{
    namespace s = zf::schematic;
    const QRectF core(QPointF(700, 900), QPointF(1900, 1900));
    // The winding is drawn 400 units larger than the core on every side, so the end-on core sits
    // inside a rounded copper band.
    const QRectF winding = core.adjusted(-400, -400, 400, 400);

    p.save();
    p.setBrush(schematic::kCopper);
    p.drawRoundedRect(winding, 120, 120);
    p.setBrush(kCore);
    p.drawRect(core);
    // The side view of the core. Its cut winding is drawn as wire sections above and below it,
    // across 3700 to 4600, the span that the L dimension measures.
    p.drawRect(QRectF(QPointF(3300, 900), QPointF(5000, 1900)));
    p.restore();
    multilayer::wireSections(p, QRectF(QPointF(3700, 500), QPointF(4600, 900)), 5, 2);
    multilayer::wireSections(p, QRectF(QPointF(3700, 1900), QPointF(4600, 2300)), 5, 2);

    p.save();
    p.setPen(QPen(Qt::black, 10));
    // Extension lines carry the core's top and bottom out to the d dimension at x 2650, and the
    // winding's ends down to the L dimension.
    p.drawLine(QPointF(1900, 900), QPointF(2750, 900));
    p.drawLine(QPointF(1900, 1900), QPointF(2750, 1900));
    p.drawLine(QPointF(3700, 2300), QPointF(3700, 2700));
    p.drawLine(QPointF(4600, 2300), QPointF(4600, 2700));
    p.setPen(QPen(kDimension, 12));
    s::dimension(p, QPointF(1300, 500), QPointF(1300, 900));    // b
    s::dimension(p, QPointF(700, 1500), QPointF(1900, 1500));   // y
    s::dimension(p, QPointF(2650, 900), QPointF(2650, 1900));   // d
    s::dimension(p, QPointF(3700, 2620), QPointF(4600, 2620));  // L
    p.restore();
}

} // namespace

frmbobinarettangolare::frmbobinarettangolare()
    : CalculatorWindow(Kind::OnDemand, tr("INDUTTANZA DI UNA BOBINA MULTISTRATO RETTANGOLARE IN ARIA"),
                       {9600, 6600})
{
    QLabel *promptN = label({}, tr("NUMERO DI SPIRE"));
    txtspire = field("txtspire");
    input(txtspire, promptN, Unit(), {0, HUGE_VAL});
    QLabel *promptd = label({}, tr("ALTEZZA DEL NUCLEO in mm. (d)"));
    txtaltezza = field("txtaltezza");
    input(txtaltezza, promptd, Unit("mm"), {0, HUGE_VAL});
    QLabel *prompty = label({}, tr("LARGHEZZA DEL NUCLEO in mm. (y)"));
    txtlarghezza = field("txtlarghezza");
    input(txtlarghezza, prompty, Unit("mm"), {0, HUGE_VAL});
    QLabel *promptb = label({}, tr("SPESSORE AVV.TO in mm. (b)"));
    txtspessore = field("txtspessore");
    input(txtspessore, promptb, Unit("mm"), {0, HUGE_VAL});
    QLabel *promptL = label({}, tr("LARGHEZZA AVV.TO in mm. (L)"));
    txtlunghezza = field("txtlunghezza");
    input(txtlunghezza, promptL, Unit("mm"), {0, HUGE_VAL});

    drwnucleo = drawing("drwnucleo", {5200, 3000}, paintCore);
    drwnucleo->setShows(tr("Bobina multistrato rettangolare"));
    const struct {
        const char *text;
        QRect place;
        Qt::Alignment alignment;
    } legends[] = {
        {"b", {1360, 550, 300, 300}, Qt::AlignLeft | Qt::AlignVCenter},
        {"y", {1150, 1180, 300, 300}, Qt::AlignCenter},
        {"d", {2720, 1250, 300, 300}, Qt::AlignLeft | Qt::AlignVCenter},
        {"L", {4000, 2680, 300, 300}, Qt::AlignCenter},
    };
    // Each letter goes over its dimension in the drawing's coordinates, with its own alignment, in
    // the dimension colour and bold.
    for (const auto &legend : legends) {
        QLabel *l = label({}, QString::fromLatin1(legend.text), {}, drwnucleo);
        setColor(l, kDimension);
        setBold(l);
        drwnucleo->place(l, legend.place, legend.alignment);
    }
    QLabel *empirical = note({}, tr("CALCOLO EMPIRICO APPROSSIMATIVO"));

    Frame1 = frame("Frame1");
    lblinduttanza = result("lblinduttanza", Unit("mH"), {}, {}, Frame1);
    lblsezionefilo = result("lblsezionefilo", Unit("mm"), {}, {}, Frame1);
    lbllunghezzafilo = result("lbllunghezzafilo", Unit("m"), {}, {}, Frame1);
    lblresistenza = result("lblresistenza", Unit("Ω"), {}, {}, Frame1);
    lblspirestrato = result("lblspirestrato", Unit(), {}, {}, Frame1);
    lblnrstrati = result("lblnrstrati", Unit(), {}, {}, Frame1);
    // Room for values of twelve digits.
    reserve(lblinduttanza, {tr("L'INDUTTANZA E' 99.999.999,999  milliHENRY")});
    reserve(lblsezionefilo, {tr("IL DIAMETRO DEL FILO E' mm %1").arg(QStringLiteral("9.999.999.999,99"))});
    reserve(lbllunghezzafilo, {tr("LA LUNGHEZZA DEL FILO E' CIRCA METRI  %1").arg(QStringLiteral("9.999.999.999,99"))});
    reserve(lblresistenza, {tr("LA RESISTENZA DEL FILO E' CIRCA OHMS %1").arg(QStringLiteral("9.999.999.999,99"))});
    reserve(lblspirestrato, {tr("SPIRE PER STRATO nr 99.999.999.999,9")});
    reserve(lblnrstrati, {tr("GLI STRATI SONO 99.999.999.999,9")});
    hide({Frame1});

    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdesci = button("cmdesci", tr("E S C I"));

    Frame1->setLayout(column({lblinduttanza, lblsezionefilo, lbllunghezzafilo, lblresistenza, lblspirestrato, lblnrstrati}));
    // The results go under the inputs, beside the core and its note: no band waits for them.
    setBody(row({column({row({grid({{promptN, txtspire},
                                    {promptd, txtaltezza},
                                    {prompty, txtlarghezza},
                                    {promptb, txtspessore},
                                    {promptL, txtlunghezza}}),
                              nullptr}),
                         Frame1, nullptr}),
                 column({drwnucleo, empirical, nullptr})}),
            {nullptr, {cmdcalcola, cmdesci}});

    // Editing any of the five inputs hides Frame1, so no result outlives the values it came from.
    results({Frame1}, {txtspire, txtaltezza, txtlarghezza, txtspessore, txtlunghezza}, OnEdit::Hide);
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
}

void frmbobinarettangolare::calculate()
{
    const double N = read(txtspire), d = read(txtaltezza), y = read(txtlarghezza), b = read(txtspessore),
                 Lw = read(txtlunghezza);
    // Empty fields would divide zero by zero: the check of the sister windows.
    if (!dataPresent({N, d, y, b, Lw}, MissingRule::NonPositive, txtspire))
        return;

    // A pair of negative inputs passes the check: what cannot exist is refused
    // before anything is shown.
    const double dw = positive(std::sqrt(0.95 * b * Lw / N));
    // The wire's cross-section, π/4·dw² with π taken as 3.1415: about 0.785 mm² for 1 mm wire.
    const double section = 3.1415 * (dw / 2) * (dw / 2);
    // 0.95 of the winding width, over the wire diameter: 19 turns per layer in the example, and
    // 190 / 19 = 10 layers.
    const double perLayer = positive(0.95 * Lw / dw), layers = positive(N / perLayer);
    // The return values are unused. These two calls only subject the core sides to the same check
    // as the other values, before any output.
    positive(d);
    positive(y);
    // Wheeler's multilayer coil, in centimetres, on the circle as large as the mean turn.
    const double a = coil::meanTurnEqualAreaRadius(d, y, b) / 10;
    // The multilayer inductance comes back in µH, and the division by 1000 gives the mH that the
    // result label carries.
    const double L = positive(multilayer::inductance(a, Lw / 10, b / 10, N) / 1000);
    // Each turn runs round a rectangle that is b larger than the core in both sides, the mean turn
    // halfway through the winding. Its perimeter is 2y + 2d + 4b in mm, and dividing by 1000 gives
    // metres: y = 20, d = 10, b = 10 and N = 190 give 100 mm a turn and 19 m.
    const double W = positive(N * (4 * b + 2 * y + 2 * d) / 1000);
    // Metres times 0.017241, over the section in mm²: 19 m of 1 mm wire give about 0.42 Ω.
    const double resistance = W * 0.017241 / section;

    // The texts are written only after every positive() check above has passed.
    put(lblinduttanza, L, tr("L'INDUTTANZA E' ") + formatFixedDigits(L, 3) + tr("  milliHENRY"));
    put(lblsezionefilo, dw, tr("IL DIAMETRO DEL FILO E' mm %1").arg(formatFixedDigits(dw, 2)));
    put(lbllunghezzafilo, W, tr("LA LUNGHEZZA DEL FILO E' CIRCA METRI  %1").arg(formatFixedDigits(W, 2)));
    put(lblresistenza, resistance, tr("LA RESISTENZA DEL FILO E' CIRCA OHMS %1").arg(formatFixedDigits(resistance, 2)));
    put(lblspirestrato, perLayer, tr("SPIRE PER STRATO nr ") + formatFixedDigits(perLayer, 1));
    put(lblnrstrati, layers, tr("GLI STRATI SONO ") + formatFixedDigits(layers, 1));
    show({Frame1});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmbobinarettangolare)
