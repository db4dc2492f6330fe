#include "windows/antennas/frmEHstar.h"
#include "windows/antennas/ehantenna.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/legends.h"
#include "calc/messages.h"
#include "calc/numbers.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <cmath>
#include <initializer_list>
#include <iterator>
#include <tuple>

namespace zf {

namespace {

const char *const kMicroHenry = QT_TRANSLATE_NOOP("frmEHstar", " µH");

// The antenna, in twips: the cylinders with the phasing coil between them, the
// tuning coil across them on the right, the source coil below it feeding the line.
constexpr QSize kPicture(6000, 5500);
const ehantenna::Cylinders kCylinders = ehantenna::cylindersAt(1900, 750, 700, 1500);
constexpr double kTuningX = 3900, kTuningTop = 1750, kTuningBottom = 3250, kCoilDiameter = 600;
constexpr double kSourceTop = 3950, kSourceBottom = 4250, kLineBottom = 5350;

// A winding standing on its axis at `x`, from `top` to `bottom`.
void standingCoil(QPainter &p, double x, double top, double bottom, double diameter, int turns)
{
    p.save();
    p.translate(x, top);
    p.rotate(90);
    schematic::solenoid(p, QRectF(0, -diameter / 2, bottom - top, diameter), turns, 40);
    p.restore();
}

void paintStar(QPainter &p)
{
    namespace s = schematic;
    const ehantenna::Cylinders &c = kCylinders;
    const double axis = c.upper.center().x();
    // The phasing coil, close-wound in the gap, its leads hidden in the cylinders.
    standingCoil(p, axis, c.upper.bottom() + 180, c.lower.top() - 180, c.upper.width(), 4);
    ehantenna::paintCylinders(p, c);

    // The tuning coil across the two cylinders.
    standingCoil(p, kTuningX, kTuningTop, kTuningBottom, kCoilDiameter, 8);
    const double topLead = kTuningTop - 350, bottomLead = kTuningBottom + 350;
    s::wire(p, {QPointF(c.upper.right(), c.upper.bottom() - 300), QPointF(kTuningX + kCoilDiameter / 2, c.upper.bottom() - 300),
                QPointF(kTuningX + kCoilDiameter / 2, topLead)});
    s::wire(p, {QPointF(kTuningX - kCoilDiameter / 2, bottomLead), QPointF(kTuningX - kCoilDiameter / 2, c.lower.top() + 600),
                QPointF(c.lower.right(), c.lower.top() + 600)});
    s::dot(p, QPointF(c.upper.right(), c.upper.bottom() - 300));
    s::dot(p, QPointF(c.lower.right(), c.lower.top() + 600));

    // The source coil below it, on the same axis, feeding the line.
    standingCoil(p, kTuningX, kSourceTop, kSourceBottom, kCoilDiameter, 2);
    const double joint = kSourceBottom + 550;
    s::wire(p, {QPointF(kTuningX + kCoilDiameter / 2, kSourceTop - 350), QPointF(kTuningX + kCoilDiameter / 2 + 250, kSourceTop - 350),
                QPointF(kTuningX + kCoilDiameter / 2 + 250, joint), QPointF(kTuningX + 70, joint)});
    s::wire(p, {QPointF(kTuningX - kCoilDiameter / 2, kSourceBottom + 350), QPointF(kTuningX, kSourceBottom + 350),
                QPointF(kTuningX, joint - 100)});
    s::coax(p, QPointF(kTuningX, joint - 100), QPointF(kTuningX, kLineBottom));
    s::terminal(p, QPointF(kTuningX, kLineBottom));
}

} // namespace

frmEHstar::frmEHstar()
    : CalculatorWindow(Kind::OnDemand,
                       tr(" ANTENNA    E H     versione STAR     PROGRAMMA DI CALCOLO TEORICO"), {11000, 9000})
{
    struct Input {
        QLineEdit *&field;
        const char *name;
        QString prompt;
        const char *unit;
    };
    const Input inputs[] = {
        {txtfrequenza, "txtfrequenza", tr("frequenza in MHz"), "MHz"},
        {txtdiametro, "txtdiametro", tr("diametro dei cilindri in mm"), "mm"},
        {txtratio, "txtratio", tr("rapporto lunghezza diametro"), ""},
        {txtsezfilo, "txtsezfilo", tr("diametro filo tuning in mm"), "mm"},
        {txtspaziatura, "txtspaziatura", tr("passo delle spire tuning coil in mm."), "mm"},
        {txtdiametrobobina, "txtdiametrobobina", tr("diametro della tuning c. in mm"), "mm"},
    };
    auto *fields = new QGridLayout;
    for (int i = 0; i < int(std::size(inputs)); ++i) {
        QLabel *prompt = label({}, inputs[i].prompt);
        fields->addWidget(prompt, i, 0);
        inputs[i].field = field(Id(QString::fromLatin1(inputs[i].name)));
        // The wire's and the pitch's limits follow the other sizes: every size is only positive.
        input(inputs[i].field, prompt, Unit(inputs[i].unit), {0, HUGE_VAL});
        fields->addWidget(inputs[i].field, i, 1);
    }
    QLabel *Label8 = note("Label8", tr("IL PASSO DELLE SPIRE NON PUO' ESSERE INFERIORE  AL  DIAMETRO  DEL  "
                                       "FILO  E COINCIDE  QUANDO  SONO  SERRATE"));
    lblfantasma = note("lblfantasma", tr("LE DIMENSIONI DEVONO ESSERE INSERITE IN MILLIMETRI - USARE IL "
                                         "PUNTO PER I DECIMALI"));
    setBold(lblfantasma);

    Drawing *drweh = drawing("drweh", kPicture, paintStar);
    drweh->setShows(tr("Antenna EH a stella"));
    ehantenna::declareLegends(Legends(this, drweh, &frmEHstar::result), kCylinders, lbll, lbll2, lbld, lbldd);
    for (QLabel *size : {lbll, lbll2, lbld, lbldd})
        quantity(size, Unit("cm"));
    const Legends caption(this, drweh, &frmEHstar::label);
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const QRectF &upper = kCylinders.upper;
    caption({}, tr("cilindro superiore"), QRectF(upper.right() + 150, upper.top() + 200, 1900, 300), left);
    caption({}, tr("phasing coil"), QRectF(upper.left() - 1850, upper.bottom() + 200, 1600, 300),
            Qt::AlignRight | Qt::AlignVCenter);
    caption({}, tr("tuning coil"),
            QRectF(kTuningX + kCoilDiameter / 2 + 200, (kTuningTop + kTuningBottom) / 2 - 150, 1500, 300), left);
    caption({}, tr("source coil"),
            QRectF(kTuningX + kCoilDiameter / 2 + 400, (kSourceTop + kSourceBottom) / 2 - 150, 1300, 300), left);
    caption({}, tr("coax"), QRectF(kTuningX + 200, kLineBottom - 450, 1000, 300), left);

    // Each result with the widest text it shows in use, and the name it shows
    // until it has a value, and again after an edit: the frames stand where
    // the results come from the opening, with no empty band waiting.
    auto frameOf = [&](const char *name, const QString &title,
                       std::initializer_list<std::tuple<QLabel **, const char *, QString, Unit, QString>> outputs) {
        QGroupBox *box = frame(Id(QString::fromLatin1(name)), title);
        auto *content = new QVBoxLayout;
        for (const auto &[l, id, sample, unit, waiting] : outputs) {
            *l = result(Id(QString::fromLatin1(id)), unit, Caption(waiting), {}, box);
            reserve(*l, {sample});
            content->addWidget(*l);
        }
        content->addStretch();
        box->setLayout(content);
        return box;
    };
    Frame1 = frameOf("Frame1", tr("PARAMETRI CILINDRI"),
                     {{&lbllunghezza, "lbllunghezza", tr("LA LUNGHEZZA DI OGNI CILINDRO E' 99.999,9 cm."), Unit("cm"),
                       tr("LA LUNGHEZZA DI OGNI CILINDRO E' ")},
                      {&lbldistanza, "lbldistanza", tr("LA DISTANZA TRA I CILINDRI E' UGUALE AL DIAMETRO"), Unit::text(),
                       tr("LA DISTANZA TRA I CILINDRI E' UGUALE AL DIAMETRO")},
                      {&lblxc, "lblxc", tr("LA REATTANZA CAPACITIVA DEI CILINDRI E'  999.999,9 Ohms"), Unit("Ω"),
                       tr("LA REATTANZA CAPACITIVA DEI CILINDRI E'  ")},
                      {&lblc, "lblc", tr("LA CAPACITA' TRA I CILINDRI E'  99.999,9 pF"), Unit("pF"),
                       tr("LA CAPACITA' TRA I CILINDRI E'  ")},
                      {&lblctot, "lblctot", tr("LA CAPACITA' TOTALE E'  99.999,9 pF"), Unit("pF"),
                       tr("LA CAPACITA' TOTALE E'  ")}});
    Frame2 = frameOf("Frame2", tr("PARAMETRI TUNING COIL  -  SINTONIA "),
                     {{&lbluHtuning, "lbluHtuning", tr("L'INDUTTANZA DELLA TUNING COIL E'  99.999,9 µH"), Unit("µH"),
                       tr("L'INDUTTANZA DELLA TUNING COIL E'  ")},
                      {&lblspiretuning, "lblspiretuning", tr("LA TUNING COIL E' FORMATA DA  99.999,9 SPIRE"), Unit(),
                       tr("LA TUNING COIL E' FORMATA DA  ")},
                      {&lbllungbobina, "lbllungbobina", tr("LA TUNING COIL E' LUNGA 99.999,9 mm"), Unit("mm"),
                       tr("LA TUNING COIL E' LUNGA ")},
                      {&lbllungfilo, "lbllungfilo", tr("OCCORRONO 99.999,99 mt DI FILO"), Unit("m"), QString()},
                      {&lblresperdita, "lblresperdita", tr("LA RESISTENZA DI PERDITA E' 99.999,99  Ohms"), Unit("Ω"),
                       tr("LA RESISTENZA DI PERDITA E' ")}});
    Frame3 = frameOf("Frame3", tr("PARAMETRI PHASING COIL  -  DISACCOPPIAMENTO "),
                     {{&lblphasingcoil, "lblphasingcoil",
                       tr("OCCORRONO 9.999,9 cm DI FILO PER 999,9 SPIRE SERRATE"), Unit("cm"), QString()}});
    Frame4 = frameOf("Frame4", tr("PARAMETRI GENERALI"),
                     {{&lblefficienza, "lblefficienza", tr("IL RENDIMENTO E' CIRCA DEL 99,99  % PARI A -99,999 dB"), Unit("%"),
                       tr("IL RENDIMENTO E' CIRCA DEL ")},
                      {&lbllarghbanda, "lbllarghbanda", tr("BANDWIDTH  +/- 3 dB 99.999,9 KHz con un Q = 99.999,9"), Unit("kHz"),
                       tr("BANDWIDTH  +/- 3 dB ")}});
    // The efficiency of a tiny antenna on the low bands, to three digits.
    reserve(lblefficienza, {tr("IL RENDIMENTO E' CIRCA DEL ") + formatFixed(0.000000999, 9) + tr("  % PARI A ")
                                + formatFixed(-99.999, 3) + tr(" dB")});
    Frame5 = frame("Frame5", tr("PARAMETRI SOURCE COIL  -  ALIMENTAZIONE "));
    Label5 = note("Label5", tr("L'INDUTTANZA DELLA SOURCE COIL DIPENDE SOPRATTUTTO DALLE CAPACITA' PARASSITE: PARTIRE DA CIRCA 5 SPIRE "
                               "A MEZZO DIAMETRO DALLA TUNING COIL E TROVARE IL NUMERO ESATTO PER TENTATIVI"), Frame5);
    Frame5->setLayout(column({Label5}));
    Label11 = note("Label11", tr("A COSTRUZIONE ULTIMATA CONTROLLARE CHE LA TUNING COIL ABBIA LA LUNGHEZZA CALCOLATA. LE RISULTANZE SONO "
                                 "TEORICHE E SOGGETTE A VARIAZIONI IN FASE DI TARATURA"));

    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdstampa = button("cmdstampa", tr("S T A M P A"));
    cmdawg = button("cmdawg", tr("Conversioni AWG"));
    cmdesci = exitPicture("cmdesci");

    // The general and phasing results beside the drawing, below the units
    // note; the cylinders' and the tuning coil's below the drawing, above the
    // notes on building.
    setBody(column({row({column({fields, Label8, lblfantasma, Frame4, Frame3, nullptr}), drweh}), grid({{Frame1, Frame2}}),
                    Frame5, Label11}),
            {nullptr, {cmdcalcola, cmdstampa, cmdawg, cmdesci}});

    results({lbllunghezza, lbldistanza, lblxc, lblc, lblctot, lbluHtuning, lblspiretuning, lbllungbobina, lbllungfilo,
             lblresperdita, lblphasingcoil, lblefficienza, lbllarghbanda, lbll, lbll2, lbld, lbldd},
            {txtfrequenza, txtdiametro, txtratio, txtsezfilo, txtspaziatura, txtdiametrobobina}, OnEdit::Restore);
    // The units note gives way for good at the first calculation.
    keepOnPurpose({lblfantasma});
    onClick(cmdcalcola, [this] { calculate(); });
    onClick(cmdstampa, [this] { printImage({cmdcalcola, cmdesci, cmdstampa, cmdawg}); });
    onClick(cmdawg, [this] {
        openCompanion(QStringLiteral("frmawg"), OpenMode::Modeless, QPoint(180, 180), QPoint(4100, 2800));
    });
    exitButton(cmdesci);
}

void frmEHstar::calculate()
{
    hide({lblfantasma});
    const double f = read(txtfrequenza), Dm = read(txtdiametro), k = read(txtratio), w = read(txtsezfilo),
                 p = read(txtspaziatura), dc = read(txtdiametrobobina);
    if (!dataPresent({dc, p, w, k, Dm, f}, MissingRule::NonPositive, txtfrequenza,
                     {tr("MANCANO DATI"), tr("  ATTENZIONE")}))
        return;
    // An even number of negative inputs passes the check, but no frequency,
    // size or ratio here can be negative.
    for (double x : {f, Dm, k, w, p, dc})
        positive(x);
    // Inches.
    const double D = Dm / 25.4, wi = w / 25.4, pi = p / 25.4, di = dc / 25.4;

    const double C = 2.06 * D + 0.546 * k * D;  // pF
    const double Xc = 1 / (1e-6 * C * 6.28 * f);
    const double length = k * D;  // inches
    // A wire as thick as the cylinders leaves no stray capacitance between them.
    const double Cs = positive(length * 0.614 / std::log10(D / wi));
    const double Ct = C / 2 + Cs + C;
    const double L = 1e6 / ((1e6 * f * 6.28) * (1e6 * f * 6.28) * 1e-12 * Ct);  // µH
    const double N = 2 * (10 * L * pi + std::sqrt(4.5 * L * di * di * di + (10 * L * pi) * (10 * L * pi))) / (di * di);
    const double coilLength = p * N;          // mm
    const double W = N * 3.14159 * dc / 1000;  // m
    const double Rl = W * 9.96e-5 * std::sqrt(1e6 * f) / wi / 30.48;
    // The antenna radiates as a short dipole as long as its two cylinders and
    // the gap between them (one diameter): 20π² (ℓ/λ)², a small fraction of an
    // Ohm, against which the tuning coil's loss weighs. The Q of the circuit is
    // the cylinders' reactance over both; matched to the line, the line's
    // resistance doubles the loss and halves the Q, so the -3 dB bandwidth is 2f/Q.
    const double overall = (2 * length + D) * 0.0254;  // m
    const double wavelengths = overall * f / 299.792458;
    const double Rr = 20 * 3.14159265358979 * 3.14159265358979 * wavelengths * wavelengths;
    const double Q = Xc / (Rr + Rl);
    const double B = 1000 * 2 * f / Q;  // kHz
    const double exactEfficiency = 100 * Rr / (Rl + Rr);
    const double decibels = 10 * std::log10(exactEfficiency / 100);
    const double Wp = 500.38 / f;  // cm
    const double turns = roundedFixed(Wp / (0.314 * Dm), 1);

    const double cylinderLength = 2.54 * length;  // cm
    const QString cylinder = formatFixedDigits(cylinderLength, 1);
    // The drawing's values with their unit; the diameter as typed, in
    // centimetres, without trailing zeros.
    put(lbll, cylinderLength, cylinder + tr(" cm"));
    put(lbll2, cylinderLength, cylinder + tr(" cm"));
    const QString diameter = formatGeneral(roundedFixed(Dm / 10, decimalsForDigits(Dm / 10, 2))) + tr(" cm");
    put(lbld, Dm / 10, diameter);
    put(lbldd, Dm / 10, diameter);
    put(lbllunghezza, cylinderLength, tr("LA LUNGHEZZA DI OGNI CILINDRO E' ") + cylinder + tr(" cm."));
    put(lbldistanza, tr("LA DISTANZA TRA I CILINDRI E' UGUALE AL DIAMETRO"));
    put(lblxc, Xc, tr("LA REATTANZA CAPACITIVA DEI CILINDRI E'  ") + formatFixedDigits(Xc, 1) + tr(" Ohms"));
    put(lblc, C, tr("LA CAPACITA' TRA I CILINDRI E'  ") + formatFixedDigits(C, 1) + tr(" pF"));
    put(lblctot, Ct, tr("LA CAPACITA' TOTALE E'  ") + formatFixedDigits(Ct, 1) + tr(" pF"));
    put(lbllarghbanda, B, tr("BANDWIDTH  +/- 3 dB ") + formatFixedDigits(B, 1) + tr(" KHz")
                           + tr(" con un Q = ") + formatFixedDigits(Q, 1));
    put(lbluHtuning, L, tr("L'INDUTTANZA DELLA TUNING COIL E'  ") + formatFixedDigits(L, 1) + tr(kMicroHenry));
    put(lblspiretuning, N, tr("LA TUNING COIL E' FORMATA DA  ") + formatFixedDigits(N, 1) + tr(" SPIRE"));
    put(lbllungbobina, coilLength, tr("LA TUNING COIL E' LUNGA ") + formatFixedDigits(coilLength, 1) + tr(" mm"));
    put(lbllungfilo, W, tr("OCCORRONO ") + formatFixedDigits(W, -1) + tr(" mt DI FILO"));
    put(lblresperdita, Rl, tr("LA RESISTENZA DI PERDITA E' ") + formatFixedDigits(Rl, 2) + tr("  Ohms"));
    put(lblphasingcoil, Wp, tr("OCCORRONO ") + formatFixedDigits(Wp, 1) + tr(" cm DI FILO PER ")
                            + formatGeneral(turns) + tr(" SPIRE SERRATE"));
    put(lblefficienza, exactEfficiency, tr("IL RENDIMENTO E' CIRCA DEL ") + formatFixedDigits(exactEfficiency, 2) + tr("  % PARI A ")
                           + formatFixed(decibels, 3) + tr(" dB"));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmEHstar)
