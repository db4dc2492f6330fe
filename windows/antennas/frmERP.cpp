#include "windows/antennas/frmERP.h"

#include "calc/grouping.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <cmath>

namespace zf {

namespace {

// Attenuation in dB per 100 m of each cable, in the order of the options, and
// the loss of one connector, for the band up to `upToMHz` (bound included).
struct CableBand {
    double upToMHz;
    std::array<double, 5> dbPer100m;
    float dbPerConnector;
};
constexpr CableBand kBands[] = {
    {10, {4.59, 1.8, 2.2, 1.35, 2.8}, 0.1f},
    {50, {10.8, 4.27, 6.2, 3.28, 6.23}, 0.1f},
    {100, {16.1, 6.23, 6.9, 4.59, 9.68}, 0.2f},
    {200, {24.3, 8.86, 10.2, 6.56, 12}, 0.2f},
    {400, {39.4, 13.5, 15, 10.17, 17.4}, 0.3f},
    {1000, {78.7, 26.3, 23.3, 18, 28.5}, 0.3f},
    {3000, {177, 52.5, 52.5, 40.7, 60.7}, 0.4f},
};
// The last row's figures still hold a little beyond its bound.
constexpr double kHighestMHz = 3200;

// The gain is asked over the isotropic radiator, so the power it gives is the
// EIRP; the ERP is referred to the half-wave dipole, 2.14 dB over isotropic.
constexpr double kDipoleDbi = 2.14;
const char *const kEirp = QT_TRANSLATE_NOOP("frmERP", "EIRP (RIFERITA ALL'ISOTROPICO)  ");

const CableBand &bandOf(double mhz)
{
    for (const CableBand &band : kBands)
        if (mhz <= band.upToMHz)
            return band;
    return kBands[std::size(kBands) - 1];
}

} // namespace

frmERP::frmERP()
    : CalculatorWindow(Kind::OnDemand, tr("POTENZA EFFETTIVA IRRADIATA - E R P"), {8400, 6200})
{
    Frame1 = frame("Frame1", tr(" Tipi di cavo "),
                   Tip(tr("NATURALMENTE IMPEDENZE DIVERSE DEVONO ESSERE ADATTATE")));
    const QString mismatched = tr("IMPEDENZE DIVERSE DEVONO ESSERE ADATTATE");
    Option1 = &options("Option1",
                       {tr("RG 58"), tr("RG 8 - 213"), inRegionalFormat(inRegionalFormat(tr("TV 6.8 mm"), QLatin1Char('.')), QLatin1Char('.')),
                        tr("RG 217"), tr("RG 62")},
                       Frame1, [](int) {}, {QString(), QString(), mismatched, QString(), mismatched});
    Frame1->setLayout(column({(*Option1)[0], (*Option1)[1], (*Option1)[2], (*Option1)[3], (*Option1)[4], nullptr}));

    QLabel *lblfrequenza = label("lblfrequenza", tr("FREQUENZA in MHz"));
    txtfrequenza = field("txtfrequenza");
    input(txtfrequenza, lblfrequenza, Unit("MHz"), {0, kHighestMHz});
    QLabel *lblW = label("lblW", tr("POTENZA D' USCITA TX in Watt"));
    txtW = field("txtW");
    input(txtW, lblW, Unit("W"), {0, HUGE_VAL});
    QLabel *lbllunghezza = label("lbllunghezza", tr("LUNGHEZZA DEL COAX in mt"));
    txtlunghezza = field("txtlunghezza");
    input(txtlunghezza, lbllunghezza, Unit("m"), {0, HUGE_VAL});
    QLabel *lblnr = label("lblnr", tr("NR. DEI CONNETTORI USATI"));
    txtnr = field("txtnr");
    input(txtnr, lblnr, Unit(), {0, HUGE_VAL});
    QLabel *lblguadagno =
        label("lblguadagno", inRegionalFormat(tr("GUADAGNO ISO DELL'ANTENNA in dB (dipolo 1/2 onda =  + 2.14 dB dipolo ISO)"), QLatin1Char('.')));
    lblguadagno->setWordWrap(true);
    txtguadagno = field("txtguadagno");
    input(txtguadagno, lblguadagno, Unit("dBi"), {});

    lblerp = result("lblerp", Unit("W"));
    reserve(lblerp, {tr("POTENZA IRRADIATA  9999999 Watt")});
    lbleirp = result("lbleirp", Unit("W"));
    reserve(lbleirp, {tr(kEirp) + tr("9999999 Watt")});
    lblpt = result("lblpt", Unit("dB"));
    reserve(lblpt, {tr("PERDITA TOT. DELLA LINEA  9999999,99 dB")});
    QLabel *Label1 = note("Label1", tr("LA POTENZA EFFETTIVA IRRADIATA DIPENDE DALLA POTENZA DEL TRASMETTITORE, "
                                       "DALLA FREQUENZA, DALLA LUNGHEZZA E DALLA QUALITA' DELLA LINEA, "
                                       "DALLE PERDITE TOTALI E DAL GUADAGNO DELL'ANTENNA"));
    QLabel *Label7 = note("Label7", tr("I RISULTATI SONO OVVIAMENTE TEORICI ED INDICATIVI"));
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdesci = button("cmdesci", tr("E S C I"));

    setBody(column({Label1,
                    row({Frame1, grid({{lblfrequenza, txtfrequenza},
                                       {lblW, txtW},
                                       {lbllunghezza, txtlunghezza},
                                       {lblnr, txtnr},
                                       {lblguadagno, txtguadagno}})}),
                    lblerp, lbleirp, lblpt, Label7, nullptr}),
            {nullptr, {cmdcalcola, cmdesci}});
    tabOrder({(*Option1)[0], txtfrequenza, txtW, txtlunghezza, txtnr, txtguadagno, cmdcalcola, cmdesci});

    results({lblerp, lbleirp, lblpt}, {txtfrequenza, txtW, txtlunghezza, txtnr, txtguadagno}, OnEdit::Restore);
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
}

void frmERP::calculate()
{
    const double f = read(txtfrequenza), w = read(txtW), length = read(txtlunghezza), connectors = read(txtnr),
                 gainDb = read(txtguadagno);
    // A gain of 0 dBi and no connectors are real values: only a field without
    // a number is missing there (a text such as "abc" also reads as 0).
    const auto withoutNumber = [](const QLineEdit *field) {
        const QString text = field->text();
        return text.trimmed().isEmpty() || (parseLeadingNumber(text) == 0 && !readsWhole(text));
    };
    if (withoutNumber(txtguadagno) || withoutNumber(txtnr)) {
        message(missingDataMessage(), txtfrequenza);
        return;
    }
    if (!dataPresent({length, w, f}, MissingRule::Zero, txtfrequenza))
        return;
    // A pair of negatives passes the check; only the gain may be negative.
    if (f < 0 || w < 0 || length < 0 || connectors < 0) {
        message(invalidDataMessage(), txtfrequenza);
        return;
    }
    if (f > kHighestMHz) {
        message({tr("FREQUENZA ECCESSIVA"), tr("AVVVERTIMENTO")}, txtfrequenza);
        return;
    }
    const CableBand &band = bandOf(f);
    const int cable = Option1->selected() < 0 ? 0 : Option1->selected();
    const double total = length * band.dbPer100m[std::size_t(cable)] / 100 + double(band.dbPerConnector) * connectors;
    const double atAntenna = w / std::pow(10.0, total / 10);
    auto radiated = [atAntenna](double dB) { return std::pow(10.0, dB / 10) * atAntenna; };
    // The two powers with one rule, so that they read alike side by side.
    auto watts = [](double power) { return formatFixedDigits(power, 2) + tr(" Watt"); };
    const double erp = radiated(gainDb - kDipoleDbi), eirp = radiated(gainDb);
    put(lblerp, erp, tr("POTENZA IRRADIATA  ") + watts(erp));
    put(lbleirp, eirp, tr(kEirp) + watts(eirp));
    put(lblpt, total, tr("PERDITA TOT. DELLA LINEA  ") + formatFixedDigits(total, 2) + tr(" dB"));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmERP)
