/*
 * Works out a smoothing choke from its inductance, current and air gap: wire diameter, core
 * section, number of turns and winding area, shown beside a sketch of the gapped core. The
 * constructor builds the three fields, the drawing with its "TRAFERRO" label, and four result
 * labels. It then ties the calculate button to calculate(), which reads and checks the fields
 * before putting every result. A second button opens the lamination table as a modeless companion
 * window.
 */
#include "windows/oldradio/frmimpedenzefiltro.h"
#include "windows/oldradio/ironcore.h"

#include "calc/drawing.h"
#include "calc/grouping.h"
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

// The choke, in twips: its air gap drawn wide enough to be seen, and pointed at.
const QSize kPictureSize(4600, 2900);
const QRectF kCore(200, 150, 4200, 2100);
const double kGap = 70;

void paintChoke(QPainter &p)
{
    paintIronCore(p, kCore, false, kGap);
    // The pointer starts at the middle of the core's width, a fifth of its height above the
    // bottom, less half the gap: 2250 - 420 - 35 = 1795 twips, at x = 2300.
    const double gapY = kCore.bottom() - kCore.height() / 5 - kGap / 2;
    const double gapX = kCore.center().x();
    // The wire bends down to y 2600, the height at which lblgap is centred below, and ends at x
    // 3200, just left of where that label starts.
    schematic::wire(p, {{gapX, gapY}, {gapX + 500, 2600}, {gapX + 900, 2600}});
    schematic::dot(p, {gapX, gapY});
}

} // namespace

frmimpedenzefiltro::frmimpedenzefiltro()
    : CalculatorWindow(Kind::OnDemand,
                       tr("IMPEDENZE DI FILTRO       PER ALIMENTAZIONE APPARATI VALVOLARI"), {9500, 5000})
{
    QLabel *lblhenry = label("lblhenry", tr("VALORE DELL'INDUTTANZA IN Henry"));
    txthenry = field("txthenry");
    input(txthenry, lblhenry, Unit("H"), {0, HUGE_VAL});
    QLabel *lblcorrente = label("lblcorrente", tr("VALORE DELLA CORRENTE IN mA"));
    txtcorrente = field("txtcorrente");
    input(txtcorrente, lblcorrente, Unit("mA"), {0, HUGE_VAL});
    QLabel *lbltraferro = label("lbltraferro", tr("VALORE DEL TRAFERRO IN mm"));
    txttraferro = field("txttraferro", Text(QStringLiteral("0.3")), Tip(inRegionalFormat(tr("da mm 0.1 a mm 0.7"), QLatin1Char('.'))));
    input(txttraferro, lbltraferro, Unit("mm"), {0, 0.6});

    Drawing *drwimpedenza = drawing("drwimpedenza", kPictureSize, paintChoke);
    drwimpedenza->setShows(tr("Impedenza di filtro"));
    QLabel *lblgap = label("lblgap", tr("TRAFERRO"), {}, drwimpedenza);
    // 2300 + 950 = 3250 puts the label 50 twips past the wire's end, and 2450 + 300 / 2 = 2600
    // puts its middle on the wire's level.
    drwimpedenza->place(lblgap, QRect(int(kCore.center().x()) + 950, 2450, 1500, 300), Qt::AlignLeft | Qt::AlignVCenter);

    lbld = result("lbld", Unit("mm"));
    lblsezione = result("lblsezione", Unit("cm²"));
    lbln = result("lbln", Unit());
    lblsa = result("lblsa", Unit("cm²"));
    reserve(lblsa, {tr("AREA OCCUPATA DALL'AVVOLGIMENTO ") + QStringLiteral("8888,88") + tr(" cmq")});

    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdchiamatabella = button("cmdchiamatabella", tr("TABELLA DIMENSIONE LAMIERINI"));
    cdmesci = button("cdmesci", tr("E S C I"));

    setBody(row({column({grid({{lblhenry, txthenry}, {lblcorrente, txtcorrente}, {lbltraferro, txttraferro}}),
                         lbld, lblsezione, lbln, lblsa, nullptr}),
                 drwimpedenza}),
            {nullptr, {cmdcalcola, cmdchiamatabella, cdmesci}});

    // Editing any of the three fields acts on all four results together.
    results({lbld, lblsezione, lbln, lblsa}, {txthenry, txtcorrente, txttraferro}, OnEdit::Restore);
    onClick(cmdcalcola, [this] { calculate(); });
    onClick(cmdchiamatabella, [this] {
        openCompanion(QStringLiteral("frmuniel"), OpenMode::Modeless, QPoint(180, 300), QPoint(6100, 6000));
    });
    exitButton(cdmesci);
}

void frmimpedenzefiltro::calculate()
{
    const double henry = read(txthenry), milliampere = read(txtcorrente), gap = read(txttraferro);
    if (!dataPresent({gap, milliampere, henry}, MissingRule::NonPositive, txthenry))
        return;
    // A gap above 0.6 mm is refused with a message aimed at the gap field, and no result is
    // touched.
    if (gap > 0.6) {
        message(invalidDataMessage(inRegionalFormat(tr("VALORE MAX 0.6 mm"), QLatin1Char('.'))), txttraferro);
        return;
    }
    // Two negative inputs pass the check but give no wire, a negative core or negative turns.
    const double wire = 0.7 * std::sqrt(positive(milliampere / 1000));
    // With the same inputs: 100² × 10 / (40000 × 0.3) ≈ 8.33 cm² of core.
    const double section = positive(milliampere * milliampere * henry / (40000 * gap));
    // 800000 × 0.3 / 100 = 2400 turns; more current gives fewer turns for the same gap.
    const double turns = positive(800000 * gap / milliampere);
    // 0.049 × 2400 × 0.015 = 1.764 cm², rounded only for the text; put() below still gets the
    // unrounded product.
    const double area = roundedFixed(wire * wire * turns * 0.015, decimalsForDigits(wire * wire * turns * 0.015, 2));

    put(lbld, wire, tr("DIAMETRO DEL FILO ") + formatFixedDigits(wire, 2) + QStringLiteral(" mm"));
    put(lblsezione, section, tr("SEZIONE DEL NUCLEO ") + formatFixedDigits(section, 2) + tr(" cmq"));
    put(lbln, turns, tr("IL NUMERO DELLE SPIRE E'   ") + formatFixed(turns, 0));
    put(lblsa, wire * wire * turns * 0.015, tr("AREA OCCUPATA DALL'AVVOLGIMENTO ") + formatGeneral(area) + tr(" cmq"));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmimpedenzefiltro)
