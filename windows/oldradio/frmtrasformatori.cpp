/*
 * Sizes a mains transformer from the core's width and height and the two winding voltages. The
 * constructor builds the four fields, a three-way lamination-quality choice, the core drawing and
 * eleven result labels. Choosing a quality stores its two constants in m_k and m_c through
 * qualityClick, and calculate reads them together with the fields. calculate checks the section,
 * then derives power, turns per volt, total turns, currents and wire diameters in that order, each
 * step using the one before, and writes every result with put. Two buttons open the lamination
 * table and the wire weight/length window beside this one.
 */
#include "windows/oldradio/frmtrasformatori.h"
#include "windows/oldradio/ironcore.h"

#include "calc/checked.h"
#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace zf {

namespace {

// Per lamination quality: its caption, the power coefficient and the turns-per-volt constant.
struct Quality {
    const char *caption;
    float k;
    double c;
};
// Indexed by the option the user picks, so the entries must stay in the order of the captions
// built from them; the captions are only marked for translation here and are translated in the
// constructor's loop.
const Quality kQualities[3] = {
    {QT_TRANSLATE_NOOP("frmtrasformatori", "Qualità bassa"), 0.8f, 4100},
    {QT_TRANSLATE_NOOP("frmtrasformatori", "Qualità media"), 0.83f, 3750},
    {QT_TRANSLATE_NOOP("frmtrasformatori", "A granuli orientati"), 0.86f, 3600},
};

// The core and, below it, the names of the two windings.
const QSize kPictureSize(5200, 2900);
// Inside the 5200 by 2900 picture the core spans x 200 to 5000 and y 150 to 2450, leaving y 2550
// to 2850 for the winding names placed 100 below it.
const QRectF kCore(200, 150, 4800, 2300);

// One rounding and display pattern serves turns per volt, currents and wire diameters, so the
// rounded value a label shows is the value the next step computes with.
const QString kTurnsPattern = QStringLiteral("##0.##");

} // namespace

frmtrasformatori::frmtrasformatori()
    : CalculatorWindow(Kind::OnDemand, tr("CALCOLO TRASFORMATORI DI ALIMENTAZIONE"), {10000, 7000})
{
    QGroupBox *Frame1 = frame("Frame1", tr("QUALITA'  DEI  LAMIERINI"));
    QStringList captions;
    for (const Quality &q : kQualities)
        captions << tr(q.caption);
    // Each option passes its index, 0 to 2, to qualityClick, which uses it to index kQualities
    // directly.
    Option1 = &options("Option1", captions, Frame1, [this](int i) { qualityClick(i); });
    Frame1->setLayout(column({(*Option1)[0], (*Option1)[1], (*Option1)[2]}));

    // The label of the width is named as in the design, after a field.
    QLabel *txtlarghezza = label("txtlarghezza", tr("larghezza del nucleo in mm"));
    txtlunghezza = field("txtlunghezza");
    input(txtlunghezza, txtlarghezza, Unit("mm"), {0, HUGE_VAL});
    QLabel *lblaltezza = label("lblaltezza", tr("altezza del nucleo in mm"));
    txtaltezza = field("txtaltezza");
    input(txtaltezza, lblaltezza, Unit("mm"), {0, HUGE_VAL});
    QLabel *lblvp = label("lblvp", tr("Tensione primario in Volt"));
    // The primary starts at 230 V; the other three fields start empty.
    txtvp = field("txtvp", Text(QStringLiteral("230")));
    input(txtvp, lblvp, Unit("V"), {0, HUGE_VAL});
    QLabel *lblvs = label("lblvs", tr("Tensione secondario in Volt"));
    txtvs = field("txtvs");
    input(txtvs, lblvs, Unit("V"), {0, HUGE_VAL});

    QLabel *Label1 = note("Label1", tr(
        "Gli elementi principali che individuano un trasformatrore sono la potenza (in Watt) che è proporzionale alla "
        "sezione del nucleo,  la tensione dell'avvolgimento primario e quella dell'avvolgimento secondario o dei "
        "secondari. La potenza è inoltre dipendente dalla qualità dei lamierini."));

    // The core is drawn with its secondary, and the winding names are child labels of the drawing
    // rather than painted text.
    Drawing *drwtrasformatore = drawing("drwtrasformatore", kPictureSize,
                                        [](QPainter &p) { paintIronCore(p, kCore, true); });
    drwtrasformatore->setShows(tr("Trasformatore di alimentazione"));
    QLabel *lblprimario = label("lblprimario", tr("PRIMARIO"), {}, drwtrasformatore);
    QLabel *lblsecondario = label("lblsecondario", tr("SECONDARIO"), {}, drwtrasformatore);
    // Both names sit in the band below the core, each 2300 twips wide: the primary's left-aligned
    // from the core's left edge, the secondary's right-aligned to its right edge.
    drwtrasformatore->place(lblprimario, QRect(int(kCore.left()), int(kCore.bottom()) + 100, 2300, 300),
                            Qt::AlignLeft | Qt::AlignVCenter);
    drwtrasformatore->place(lblsecondario, QRect(int(kCore.right()) - 2300, int(kCore.bottom()) + 100, 2300, 300),
                            Qt::AlignRight | Qt::AlignVCenter);

    lblSL = result("lblSL", Unit("mm²"), tr("SEZIONE LORDA  mmq"));
    lblSN = result("lblSN", Unit("mm²"), tr("SEZIONE NETTA  mmq"));
    lblWATT = result("lblWATT", Unit("W"), tr("POTENZA IN WATT"));
    lblSP = result("lblSP", Unit("1/V"), tr("SPIRE PER VOLT PRIMARIO"));
    lblSS = result("lblSS", Unit("1/V"), tr("SPIRE PER VOLT SECONDARIO"));
    lbltotSP = result("lbltotSP", Unit(), tr("TOTALE SPIRE PRIMARIO"));
    lbltotSS = result("lbltotSS", Unit(), tr("TOTALE SPIRE SECONDARIO"));
    lbldiamP = result("lbldiamP", Unit("mm"), tr("DIAMETRO DEL FILO PRIM.  mm"));
    lbldiamS = result("lbldiamS", Unit("mm"), tr("DIAMETRO DEL FILO SEC.   mm"));
    lblampprim = result("lblampprim", Unit("A"), tr("AMPER PRIMARIO"));
    lblampsec = result("lblampsec", Unit("A"), tr("AMPER  SECONDARIO"));
    // Room for the widest value each can show (a 16-bit count, a section up to 20000 mm²).
    reserve(lblSL, {tr("SEZIONE LORDA mmq: ") + QStringLiteral("19999,9999")});
    reserve(lblSN, {tr("SEZIONE NETTA mmq: ") + QStringLiteral("18999,9999")});
    reserve(lblWATT, {tr("POTENZA IN WATT : ") + QStringLiteral("88888")});
    reserve(lblampprim, {tr("AMPER PRIMARIO : ") + QStringLiteral("8888,88")});
    reserve(lblampsec, {tr("AMPER SECONDARIO : ") + QStringLiteral("8888,88")});
    reserve(lblSS, {tr("SPIRE PER VOLT SECONDARIO N. ") + QStringLiteral("888,88")});
    reserve(lbltotSS, {tr("TOTALE SPIRE SECONDARIO N. ") + QStringLiteral("88888")});

    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdchiamatabella = button("cmdchiamatabella", tr("TABELLA DIMENSIONE LAMIERINI"));
    cmdchiamalunghezza = button("cmdchiamalunghezza", tr("PESO/LUNGHEZZA"));
    cmdesci = button("cmdesci", tr("E S C I"));

    // The fields stay beside their prompts.
    setBody(row({column({Frame1, row({grid({{txtlarghezza, txtlunghezza}, {lblaltezza, txtaltezza}, {lblvp, txtvp},
                                            {lblvs, txtvs}}),
                                      nullptr}),
                         Label1, nullptr}),
                 column({drwtrasformatore, row({column({lblSL, lblSN, lblWATT, lblampprim, lblampsec, nullptr}),
                                                column({lblSP, lblSS, lbltotSP, lbltotSS, lbldiamP, lbldiamS})})})}),
            {nullptr, {cmdcalcola, cmdchiamatabella, cmdchiamalunghezza, cmdesci}});
    tabOrder({(*Option1)[0], txtlunghezza, txtaltezza, txtvp, txtvs, cmdcalcola, cmdchiamatabella, cmdchiamalunghezza,
              cmdesci});

    // Ties all eleven results to the four fields they are computed from.
    results({lblSL, lblSN, lblWATT, lblSP, lblSS, lbltotSP, lbltotSS, lbldiamP, lbldiamS, lblampprim, lblampsec},
            {txtlunghezza, txtaltezza, txtvp, txtvs}, OnEdit::Restore);
    onClick(cmdcalcola, [this] { calculate(); });
    onClick(cmdchiamatabella, [this] {
        openCompanion(QStringLiteral("frmuniel"), OpenMode::Modeless, QPoint(180, 300), QPoint(6100, 6000));
    });
    // Opens the wire weight/length calculator beside this one, without blocking this window.
    onClick(cmdchiamalunghezza, [this] { openCompanion(QStringLiteral("frmlunghezzafilo"), OpenMode::Modeless); });
    exitButton(cmdesci);
}

void frmtrasformatori::qualityClick(int index)
{
    // There is no range check because the index comes from the three options wired in the
    // constructor.
    m_k = kQualities[index].k;
    m_c = kQualities[index].c;
}

void frmtrasformatori::calculate()
{
    const double a = read(txtlunghezza), b = read(txtaltezza), vp = read(txtvp), vs = read(txtvs);
    // All four values are checked in one call, with txtlunghezza as the control the message refers
    // to; on failure nothing is computed.
    if (!dataPresent({vs, vp, b, a}, MissingRule::NonPositive, txtlunghezza))
        return;
    // The gross section in mm² is the product of the two sides and the net section is 95 % of it:
    // 30 by 40 mm gives 1200 and 1140 mm².
    const double sg = a * b, sn = 0.95 * sg;
    // Sections below 160 or above 20000 mm² stop the calculation before any put, so no result is
    // written for them.
    if (sg < 160) {
        message(invalidDataMessage(tr("SEZIONE TROPPO PICCOLA")), txtlunghezza);
        return;
    }
    if (sg > 20000) {
        message(invalidDataMessage(tr("SEZIONE TROPPO GROSSA")), txtlunghezza);
        return;
    }
    // Power grows with the square of the section: with k 0.8 and 1200 mm², 0.8 × 1200² / 13500 ≈
    // 85 W. The 20000 mm² limit with k 0.86 gives about 25481, still within a 16-bit count.
    const Int16 power(double(m_k) * sg * sg / 13500);
    // Turns per volt fall as the net section grows: 4100 / 1140 ≈ 3.6. The secondary's figure is 6
    // % above the rounded primary one, about 3.82.
    const double tp = roundedPattern(m_c / sn, kTurnsPattern);
    const double ts = roundedPattern(1.06 * tp, kTurnsPattern);
    // Two negative voltages pass the check but would wind negative turns.
    const Int16 np(positive(tp * vp)), ns(positive(ts * vs));
    // The currents divide the integer power by each voltage: 85 W at 230 V is about 0.37 A.
    const double ip = roundedPattern(double(power.value()) / vp, kTurnsPattern);
    const double is = roundedPattern(double(power.value()) / vs, kTurnsPattern);
    // Wire diameter grows with the square root of the current: 0.72 × √0.37 ≈ 0.44 mm.
    const double primaryWire = 0.72 * std::sqrt(nonNegative(ip)), secondaryWire = 0.72 * std::sqrt(nonNegative(is));
    const QString dp = formatPatternDigits(primaryWire, kTurnsPattern);
    const QString ds = formatPatternDigits(secondaryWire, kTurnsPattern);

    // Each put stores the numeric value alongside its captioned text; turn counts and power are
    // shown as integers.
    put(lblSL, sg, tr("SEZIONE LORDA mmq: ") + formatGeneral(sg));
    put(lblSN, sn, tr("SEZIONE NETTA mmq: ") + formatGeneral(sn));
    put(lblSP, tp, tr("SPIRE PER VOLT PRIMARIO N. ") + formatPattern(tp, kTurnsPattern));
    put(lblSS, ts, tr("SPIRE PER VOLT SECONDARIO N. ") + formatPattern(ts, kTurnsPattern));
    put(lbltotSP, np.value(), tr("TOTALE SPIRE PRIMARIO N. ") + formatGeneral(int(np.value())));
    put(lbltotSS, ns.value(), tr("TOTALE SPIRE SECONDARIO N. ") + formatGeneral(int(ns.value())));
    put(lbldiamP, primaryWire, tr("DIAMETRO FILO PRIM. mm. ") + dp);
    put(lbldiamS, secondaryWire, tr("DIAMETRO FILO SEC.  mm. ") + ds);
    put(lblampprim, ip, tr("AMPER PRIMARIO : ") + formatPattern(ip, kTurnsPattern));
    put(lblampsec, is, tr("AMPER SECONDARIO : ") + formatPattern(is, kTurnsPattern));
    put(lblWATT, power.value(), tr("POTENZA IN WATT : ") + formatGeneral(int(power.value())));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmtrasformatori)
