#include "windows/antennas/frmloop.h"
#include "windows/antennas/magneticloop.h"

#include "calc/accessibility.h"
#include "calc/checked.h"
#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"

#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <iterator>

namespace zf {

namespace {

const char *const kTitle = QT_TRANSLATE_NOOP("frmloop", "ANTENNA LOOP DI FORMA "),
                 *const kTitleEnd = QT_TRANSLATE_NOOP("frmloop", " di area mq.: ");
const char *const kPrinted = QT_TRANSLATE_NOOP("frmloop", "STAMPA DEL ");

// The loop, in twips: its size dimensioned on the left, the coupling loop and
// the line at the bottom.
constexpr QSize kPicture(4300, 4300);
const QPointF kCentre(2500, 1850);
constexpr double kRadius = 1450, kDimensionX = 2500 - 1450 - 330, kLineBottom = 4150;

// The feed line's impedance, which the coupling capacitor matches.
constexpr double kLineOhm = 50;

QString printDate(const QDate &date)
{
    return QCoreApplication::translate("frmloop", kPrinted) + QLocale::system().toString(date, QLocale::ShortFormat);
}

} // namespace

frmloop::frmloop()
    : CalculatorWindow(Kind::OnDemand, tr("ANTENNE MAGNETICHE A LOOP DI PICCOLA DIMENSIONE"), {9600, 7800})
{
    QLabel *Label1 = label("Label1", tr(" ANTENNE MAGNETICHE A LOOP   parametri   principali "));
    setBold(Label1);
    // The shape comes first in the tab order: the window opens with the circle chosen.
    fraforma = frame("fraforma", tr("Forma del loop"), Tip(tr("scegli la forma")));
    // The group has no Click of its own; the picture follows the choice.
    Option1 = &options("Option1", {tr("Circolare"), tr("Ottagonale"), tr("Quadrata")},
                       fraforma, [this](int) { drwloop->update(); });

    fraInserimento = frame("fraInserimento", tr("Inserimento dati"));
    lbldiametro = label("lbldiametro", tr("diametro o lato in cm."), {}, fraInserimento);
    reserve(lbldiametro, {tr("diametro in cm."), tr("lato in cm.")});
    txtdiametro = field("txtdiametro", {}, {}, fraInserimento);
    // A circle's circumference must fit 16 bits (about 104 m of diameter); a side has no such bound.
    input(txtdiametro, lbldiametro, Unit("cm"), {0, HUGE_VAL});
    QLabel *lblsezione = label("lblsezione", tr("sezione in mm"), {}, fraInserimento);
    txtsezione = field("txtsezione", {}, Tip(tr("sezione del tubo del loop")), fraInserimento);
    input(txtsezione, lblsezione, Unit("mm"), {0, HUGE_VAL});
    QLabel *lblmhz = label("lblmhz", tr("MHz"), {}, fraInserimento);
    txtmhz = field("txtmhz", {}, Tip(tr("frequenza di lavoro prevista")), fraInserimento);
    input(txtmhz, lblmhz, Unit("MHz"), {0, HUGE_VAL});
    QLabel *lblwatt = label("lblwatt", tr("potenza in Watt"), {}, fraInserimento);
    txtwatt = field("txtwatt", {}, Tip(tr("massima potenza prevista")), fraInserimento);
    input(txtwatt, lblwatt, Unit("W"), {0, HUGE_VAL});

    drwloop = drawing("drwloop", kPicture, [this](QPainter &p) { paintLoop(p); });
    drwloop->setShows(tr("Antenna loop magnetica"));
    QLabel *size = label({}, tr("d"), {}, drwloop);
    drwloop->place(size, QRect(int(kDimensionX) - 330, int(kCentre.y()) - 150, 260, 300), Qt::AlignRight | Qt::AlignVCenter);

    // The shape's title takes the frame's place after the first calculation,
    // the area reading on right after it.
    lblfantasma = label("lblfantasma");
    QStringList titles;
    for (int i = 0; i < Option1->size(); ++i)
        titles << tr(kTitle) + (*Option1)[i]->text().toUpper() + tr(kTitleEnd);
    reserve(lblfantasma, titles);
    lblfantasma->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setBold(lblfantasma);
    lblarea = result("lblarea", Unit("m²"));
    accessibility::bindPrompt(lblarea, lblfantasma);

    struct Row {
        QLabel *&result;
        const char *name;
        QString prompt;
        Unit unit;
    };
    const Row rows[] = {
        {lbllunghezza, "lbllunghezza", tr("Lunghezza del loop in cm."), Unit("cm")},
        {lblRR, "lblRR", tr("Resistenza di radiazione in Ohm"), Unit("Ω")},
        {lblRL, "lblRL", tr("Perdita del conduttore ( rame ) in Ohm"), Unit("Ω")},
        {lblE, "lblE", tr("Percentuale di efficienza"), Unit("%")},
        {lblL, "lblL", tr("Induttanza del loop in microHenry"), Unit("µH")},
        {lblXL, "lblXL", tr("Reattanza in ohm     Xl=Xc"), Unit("Ω")},
        {lblCT, "lblCT", tr("Condensatore di sintonia in pF"), Unit("pF")},
        {lblCC, "lblCC", tr("Condensatore d'accoppiamento pF"), Unit("pF")},
        {lblQ, "lblQ", tr("fattore di merito Q"), Unit()},
        {lblDF, "lblDF", tr("Banda passante in Khz"), Unit("kHz")},
        {lblVC, "lblVC", tr("d.d.p.  al condensatore in Volt."), Unit("V")},
        {lblVCpicco, "lblVCpicco", tr("d.d.p. di picco al condensatore in Volt"), Unit("V")},
        {lblDB, "lblDB", tr("Efficienza in dB"), Unit("dB")},
        {lblCD, "lblCD", tr("Capacità distribuita del Loop in pF"), Unit("pF")},
    };
    auto *table = new QGridLayout;
    constexpr int kLeftRows = 8;
    for (int i = 0; i < int(std::size(rows)); ++i) {
        QLabel *prompt = label({}, rows[i].prompt);
        rows[i].result = result(Id(QString::fromLatin1(rows[i].name)), rows[i].unit);
        const int r = i % kLeftRows, c = i < kLeftRows ? 0 : 3;
        table->addWidget(prompt, r, c);
        table->addWidget(rows[i].result, r, c + 1);
    }
    table->setColumnMinimumWidth(2, 24);
    // The sizes in inches and feet close the second column.
    lblpiedi = label("lblpiedi", tr("lung. in piedi : "));
    Label3 = result("Label3", Unit("ft"));
    lblpollici = label("lblpollici", tr("Sez.in pollici :"));
    Label5 = result("Label5", Unit("in"));
    table->addWidget(lblpiedi, kLeftRows - 2, 3);
    table->addWidget(Label3, kLeftRows - 2, 4);
    table->addWidget(lblpollici, kLeftRows - 1, 3);
    table->addWidget(Label5, kLeftRows - 1, 4);
    lbldata = label("lbldata");
    reserve(lbldata, {printDate(QDate(2000, 12, 30))});

    cmdcalcola = calculateCommand("cmdcalcola", tr("&CALCOLA"));
    cmdinfo = button("cmdinfo", tr("I N F O"));
    cmdcondensatore = button("cmdcondensatore", tr("Info condens. accoppiamento"));
    cmdstampa = button("cmdstampa", tr("Stampa"), Tip(tr("stampa dei dati ottenuti")));
    cmdExit = exitPicture("cmdExit");

    fraforma->setLayout(row({(*Option1)[0], (*Option1)[1], (*Option1)[2], nullptr}));
    fraInserimento->setLayout(
        grid({{lbldiametro, txtdiametro}, {lblsezione, txtsezione}, {lblmhz, txtmhz}, {lblwatt, txtwatt}}));
    QGridLayout *shape = grid({{fraforma}});
    shape->addLayout(row({lblfantasma, lblarea, nullptr}), 0, 0);
    setBody(column({Label1, row({column({fraInserimento, shape, nullptr}), drwloop}), table, row({nullptr, lbldata})}),
            {nullptr, {cmdcalcola, cmdinfo, cmdcondensatore, cmdstampa, cmdExit}});
    hide({lblfantasma, lblpiedi, lblpollici, lbldata});
    // The first calculation fixes the shape: the choice gives way to its name
    // and the size's prompt names the shape's measure, for good.
    keepOnPurpose({fraforma, lblfantasma, lbldiametro, lblpiedi, lblpollici});

    results({lblarea, lbllunghezza, Label3, Label5, lblRR, lblRL, lblE, lblL, lblXL, lblCT, lblCC, lblQ, lblDF, lblVC,
             lblVCpicco, lblDB, lblCD},
            {txtdiametro, txtsezione, txtmhz, txtwatt}, OnEdit::Restore);
    onClick(cmdcalcola, [this] { calculate(); });
    onClick(cmdinfo, [this] { openCompanion(QStringLiteral("frminfoloop"), OpenMode::Modal); });
    onClick(cmdcondensatore, [this] { openCompanion(QStringLiteral("frmhelpcondensatore"), OpenMode::Modal); });
    onClick(cmdstampa, [this] { print(); });
    exitButton(cmdExit);
}

void frmloop::paintLoop(QPainter &p) const
{
    namespace s = schematic;
    using magneticloop::Shape;
    const Shape shape = Option1->isSelected(1) ? Shape::Octagon : Option1->isSelected(2) ? Shape::Square : Shape::Circle;
    magneticloop::paintLoop(p, shape, kCentre, kRadius);
    magneticloop::paintCouplingLoop(p, kCentre, kRadius, kLineBottom);
    // The typed size: the diameter, or a side.
    const double half = magneticloop::halfSide(shape, kRadius);
    p.save();
    p.setPen(QPen(Qt::darkBlue, 15));
    s::dimension(p, {kDimensionX, kCentre.y() - half}, {kDimensionX, kCentre.y() + half});
    p.setPen(QPen(Qt::darkBlue, 8, Qt::DotLine));
    for (double y : {kCentre.y() - half, kCentre.y() + half})
        p.drawLine(QPointF(kDimensionX - 60, y), QPointF(kCentre.x() - (shape == Shape::Circle ? 0 : kRadius), y));
    p.restore();
}

void frmloop::calculate()
{
    hide({fraforma});
    show({lblfantasma});
    const int chosen = Option1->selected();
    if (chosen < 0)
        return;
    lblfantasma->setText(tr(kTitle) + (*Option1)[chosen]->text().toUpper() + tr(kTitleEnd));
    show({lblpiedi, lblpollici});

    const double d = read(txtdiametro), s = read(txtsezione), f = read(txtmhz), P = read(txtwatt);
    if (!dataPresent({P, f, s, d}, MissingRule::Zero, txtdiametro))
        return;
    // An even number of negative inputs passes the check, but no size,
    // frequency or power can be negative.
    for (double x : {d, s, f, P})
        positive(x);

    double perimeter = 0, area = 0;  // cm, m²
    switch (chosen) {
    case 0:
        lbldiametro->setText(tr("diametro in cm."));
        perimeter = Int16(3.14 * d);
        area = 3.1415 * (d / 200) * (d / 200);
        break;
    case 1:
        lbldiametro->setText(tr("lato in cm."));
        perimeter = 8 * d;
        // The regular octagon of side d.
        area = 2 * (1 + std::sqrt(2.0)) * (d / 100) * (d / 100);
        break;
    default:
        lbldiametro->setText(tr("lato in cm."));
        perimeter = 4 * d;
        area = (d / 100) * (d / 100);
        break;
    }
    put(lblarea, area, formatFixedDigits(area, 3));
    put(lbllunghezza, perimeter, formatGeneral(perimeter));

    const double S = 0.0328083 * perimeter;  // feet
    const double c = s * 0.03937;            // inches
    put(Label3, S, formatGeneral(S));
    put(Label5, c, formatGeneral(c));
    const Single lambda = 300 / f;
    const double Rr = 31200 * area * area / std::pow(double(lambda), 4);
    const double RL = 9.96e-4 * std::sqrt(f) * S / c;
    const double efficiency = 100 * Rr / (RL + Rr);
    // A conductor too thick for the loop's length leaves no inductance.
    const double L = positive(1.9e-2 * S * (7.353 * std::log10(96 * S / (3.1415 * c)) - 6.386));
    const double X = L * f * 6.28;
    const double CT = 1e6 / (X * 6.28 * f);
    // The coupling capacitor in series with the line and the tuned circuit
    // make an L network: at resonance the circuit across the tuning capacitor
    // is a resistance (R² + X²) / R, which the series reactance brings down
    // to the line's 50 Ohm.
    const double R = RL + Rr;
    const double parallelR = (R * R + X * X) / R;
    // A loop so lossy that its tuned circuit is below the line's impedance cannot be matched so.
    const double seriesX = kLineOhm * std::sqrt(positive(parallelR / kLineOhm - 1));
    const double CC = checkFinite(1e6 / (seriesX * 6.28 * f));
    const double Q = X / (2 * R);
    const double bandwidth = 1000 * f * 2 * R / X;
    // The capacitor carries the loop's full current at the full power.
    const double V = X * std::sqrt(P / R);
    const double peakV = std::sqrt(2.0) * V;
    const double dB = 10 * std::log10(efficiency / 100);
    const double distributed = 0.82 * S;

    put(lblRR, Rr, formatPatternDigits(Rr, QStringLiteral("#0.###")));
    put(lblRL, RL, formatPatternDigits(RL, QStringLiteral("#0.###")));
    put(lblE, efficiency, formatPatternDigits(efficiency, QStringLiteral("#,##0.##")) + tr("  %"));
    put(lblL, L, formatPattern(L, QStringLiteral("##0.###")));
    put(lblXL, X, formatPattern(X, QStringLiteral("#,##0.##")));
    put(lblCT, CT, formatPattern(CT, QStringLiteral("#,##0.##")));
    put(lblCC, CC, formatPattern(CC, QStringLiteral("#,##0.##")));
    put(lblQ, Q, formatPattern(Q, QStringLiteral("##,##0.##")));
    put(lblDF, bandwidth, formatPattern(bandwidth, QStringLiteral("##,##0.###")));
    put(lblVC, V, formatPattern(V, QStringLiteral("##,##0.##")));
    put(lblVCpicco, peakV, formatPattern(peakV, QStringLiteral("##,##0.##")));
    put(lblDB, dB, formatPattern(dB, QStringLiteral("#,##0.##")) + tr("  dB"));
    put(lblCD, distributed, formatPattern(distributed, QStringLiteral("#,##0.##")));
}

void frmloop::print()
{
    // The date shows on the printed sheet only.
    lbldata->setText(printDate(QDate::currentDate()));
    printImage({cmdcalcola, cmdinfo, cmdExit, cmdstampa, cmdcondensatore}, {lbldata});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmloop)
