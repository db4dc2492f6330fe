#include "windows/oldradio/frmautotraserieu.h"

#include "calc/drawing.h"
#include "calc/grouping.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace zf {

namespace {

namespace s = schematic;

// The autotransformer, in twips: the winding from the mains at the top down
// to the chassis, its taps evenly spaced, each led out to the right.
const QSize kTransformerSize(8000, 4400);
const double kWindingX = 2000, kTapTop = 500, kTapGap = 550, kMainsX = 500, kTapEnd = 3900;
const char *const kTaps[] = {"160V  100 mA", "125V  100 mA", "115V  100 mA", "70 V", "6,3 V   1A"};
double tapY(int k) { return kTapTop + kTapGap * k; }  // 0 the mains, 1 to 5 the taps, 6 the chassis

// Valves whose heaters are wired in series along a row, one `kHeaterPitch` each.
const double kHeaterPitch = 900;
// The two 35FD5 on the 70 V tap.
const double kSeventyFrom = 4300;
// The 6.3 V valves and the dial lamp in parallel, one column each.
const double kBankFrom = 4300, kBankPitch = 950, kBankReturn = 3950;
const char *const kBank[] = {"6BE6", "6BA6", "6AT6", "LAMP"};

void paintTransformer(QPainter &p)
{
    for (int k = 0; k < 6; ++k)
        s::coil(p, {kWindingX, tapY(k)}, {kWindingX, tapY(k + 1)}, 3);
    s::terminal(p, {kMainsX, tapY(0)});
    s::wire(p, {{kMainsX, tapY(0)}, {kWindingX, tapY(0)}});
    s::ground(p, {kWindingX, tapY(6)});
    for (int k = 1; k <= 3; ++k) {
        s::wire(p, {{kWindingX, tapY(k)}, {kTapEnd, tapY(k)}});
        s::terminal(p, {kTapEnd, tapY(k)});
    }
    for (int k = 1; k <= 5; ++k)
        s::dot(p, {kWindingX, tapY(k)});
    // 70 V: two heaters in series to the chassis.
    const double seventy = tapY(4), seventyTo = kSeventyFrom + 2 * kHeaterPitch;
    s::wire(p, {{kWindingX, seventy}, {kSeventyFrom, seventy}});
    for (int i = 0; i < 2; ++i)
        s::heater(p, {kSeventyFrom + i * kHeaterPitch, seventy}, {kSeventyFrom + (i + 1) * kHeaterPitch, seventy});
    s::wire(p, {{seventyTo, seventy}, {seventyTo + 200, seventy}});
    s::ground(p, {seventyTo + 200, seventy});
    // 6.3 V: the heaters and the lamp side by side.
    const double six = tapY(5), last = kBankFrom + 3 * kBankPitch;
    s::wire(p, {{kWindingX, six}, {last, six}});
    s::wire(p, {{kBankFrom, kBankReturn}, {last, kBankReturn}});
    for (int i = 0; i < 4; ++i) {
        const double x = kBankFrom + i * kBankPitch;
        if (i == 3)
            s::lamp(p, {x, six}, {x, kBankReturn});
        else
            s::heater(p, {x, six}, {x, kBankReturn});
        if (i < 3) {
            s::dot(p, {x, six});
            s::dot(p, {x, kBankReturn});
        }
    }
    s::ground(p, {kBankFrom - 350, kBankReturn});
    s::wire(p, {{kBankFrom - 350, kBankReturn}, {kBankFrom, kBankReturn}});
}

// The heater strings of whole receivers, each from its supply to the chassis.
// What each string's heaters take in series, from the valves' data: U 80
// 38 + 45 + 19 + 14 + 12,6 = 128,6 V, U 40 31 + 14 + 45 + 12,6 = 102,6 V, both
// at 100 mA; the American string 50 + 35 + 3 × 12,6 = 122,8 V at 150 mA,
// more than the autotransformer's 100 mA taps give.
struct HeaterString {
    const char *title;
    std::vector<const char *> valves;
    const char *name;
    double volts;
    int milliamperes;
};
const HeaterString kStrings[] = {
    {QT_TRANSLATE_NOOP("frmautotraserieu", "SERIE U 80"), {"UY85", "UL84", "UCH81", "UBC81", "UF89"}, "serieu80", 128.6, 100},
    {QT_TRANSLATE_NOOP("frmautotraserieu", "SERIE U 40"), {"UY41", "UCH42", "UL41", "UAF42"}, "serieu40", 102.6, 100},
    {nullptr, {"50B5", "35X4", "12AJ8", "12BA6", "12AT6"}, "serie", 122.8, 150},
};
const QSize kStringsSize(5700, 4400);
const double kStringFrom = 500, kStringTop = 1000, kStringGap = 1350;

void paintStrings(QPainter &p)
{
    for (int r = 0; r < 3; ++r) {
        const double y = kStringTop + r * kStringGap;
        const int n = int(kStrings[r].valves.size());
        const double end = kStringFrom + n * kHeaterPitch;
        s::terminal(p, {kStringFrom - 200, y});
        s::wire(p, {{kStringFrom - 200, y}, {kStringFrom, y}});
        for (int i = 0; i < n; ++i)
            s::heater(p, {kStringFrom + i * kHeaterPitch, y}, {kStringFrom + (i + 1) * kHeaterPitch, y});
        s::wire(p, {{end, y}, {end + 200, y}});
        s::ground(p, {end + 200, y});
    }
}

// The name of a valve above its heater, clear of the heater's peak (144 twips
// above the wire).
QRect above(double from, double y) { return QRect(int(from), int(y) - 540, int(kHeaterPitch), 300); }

} // namespace

frmautotraserieu::frmautotraserieu()
    : CalculatorWindow(Kind::Reference, tr("SCHEMA DI UTILIZZAZIONE AUTOTRASFORMATORE "), {13000, 6000})
{
    QLabel *lbltitolo = label("lbltitolo", tr("SCHEMA DI UTILIZZO AUTOTRASFORMATORE STANDARD IN ABBINAMENTO "
                                              "CON PICCOLI RICEVITORI ECONOMICI"));
    setBold(lbltitolo);
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;

    Drawing *drwautotrasformatore = drawing("drwautotrasformatore", kTransformerSize, paintTransformer);
    QLabel *lblrete = label("lblrete", QStringLiteral("220 V"), {}, drwautotrasformatore);
    drwautotrasformatore->place(lblrete, QRect(int(kMainsX) - 300, int(tapY(0)) - 380, 1500, 300), left);
    for (int k = 1; k <= 5; ++k) {
        QLabel *tap = label(Id(QStringLiteral("lblpresa(%1)").arg(k - 1)), inRegionalFormat(QString::fromUtf8(kTaps[k - 1])), {},
                            drwautotrasformatore);
        drwautotrasformatore->place(tap, QRect(int(kWindingX) + 200, int(tapY(k)) - 330, 1900, 300), left);
    }
    QLabel *lbltelaio = label("lbltelaio", tr("TELAIO"), {}, drwautotrasformatore);
    drwautotrasformatore->place(lbltelaio, QRect(int(kWindingX) + 280, int(tapY(6)) + 80, 1300, 300), left);
    for (int i = 0; i < 2; ++i) {
        QLabel *valve = label(Id(QStringLiteral("lblvalvola70(%1)").arg(i)), QStringLiteral("35FD5"), {},
                              drwautotrasformatore);
        drwautotrasformatore->place(valve, above(kSeventyFrom + i * kHeaterPitch, tapY(4)));
    }
    for (int i = 0; i < 4; ++i) {
        QLabel *valve = label(Id(QStringLiteral("lblvalvola6(%1)").arg(i)), QString::fromUtf8(kBank[i]), {},
                              drwautotrasformatore);
        const double x = kBankFrom + i * kBankPitch;
        drwautotrasformatore->place(valve, QRect(int(x) + 280, int(tapY(5) + kBankReturn) / 2 - 150, 560, 300), left);
    }

    Drawing *drwserie = drawing("drwserie", kStringsSize, paintStrings);
    drwautotrasformatore->setShows(tr("Autotrasformatore con le sue prese e i filamenti delle valvole"));
    drwserie->setShows(tr("Filamenti delle valvole in serie"));
    for (int r = 0; r < 3; ++r) {
        const HeaterString &string = kStrings[r];
        const QString base = QStringLiteral("lbl") + QString::fromLatin1(string.name);
        const double y = kStringTop + r * kStringGap;
        if (string.title) {
            QLabel *title = label(Id(base), tr(string.title), {}, drwserie);
            drwserie->place(title, QRect(int(kStringFrom) - 300, int(y) - 900, 3000, 300), left);
            setBold(title);
        }
        // Each string under its own need; a string that takes more current
        // than the taps give says so.
        const QString need = QStringLiteral("%1 V  %2 mA").arg(formatFixed(string.volts, 1)).arg(string.milliamperes);
        QLabel *feed = label(Id(base + QStringLiteral("presa")),
                             string.milliamperes > 100 ? tr("%1: prese solo 100 mA").arg(need) : need, {},
                             drwserie);
        drwserie->place(feed, QRect(int(kStringFrom) - 300, int(y) + 140, 3600, 280), left);
        for (int i = 0; i < int(string.valves.size()); ++i) {
            QLabel *valve = label(Id(base + QStringLiteral("(%1)").arg(i)), QString::fromUtf8(string.valves[i]), {},
                                  drwserie);
            drwserie->place(valve, above(kStringFrom + i * kHeaterPitch, y));
        }
    }

    QPushButton *cmdesci = button("cmdesci", tr("C H I U D I"));
    exitButton(cmdesci);
    setBody(column({lbltitolo, row({drwautotrasformatore, nullptr, drwserie})}), {nullptr, {cmdesci}});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmautotraserieu)
