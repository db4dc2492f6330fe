/*
 * Sizes the output transformer of a single-ended valve stage. The user picks a valve from the
 * table of outputValves, or types a name and presses Enter, and a loudspeaker impedance.
 * valveChosen copies the valve's anode load and power into m_ra and m_p and shows the Calcola
 * button once a valve is found, while impedanceClick sets m_zs. calculate derives core section,
 * turns and wire diameters from those three members and only then reveals Frame2. Either choice
 * hides Frame2 again and clears the turn counts on the drawing, so results for an earlier choice
 * are not left visible.
 */
#include "windows/oldradio/frmtrasfuscita.h"
#include "windows/oldradio/ironcore.h"
#include "windows/oldradio/outputvalves.h"

#include "calc/checked.h"
#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace zf {

namespace {

namespace s = schematic;

// The output stage, in twips: the valve, the transformer (its core gapped, as
// a single-ended stage needs) and the loudspeaker.
const QSize kSize(8000, 2950);
// The transformer occupies x 2000 to 6000; to its left the valve's circle, centred at 900, 1500
// with radius 450, spans y 1050 to 1950.
const QRectF kTransformer(2000, 300, 4000, 2000);
const double kValveX = 900, kValveY = 1500, kValveR = 450, kRail = 2650, kSupplyX = 1600;

void paintStage(QPainter &p)
{
    // The core is drawn with a 40-twip gap, and the returned leads give the points the valve,
    // supply and loudspeaker are wired to.
    const IronCoreLeads leads = paintIronCore(p, kTransformer, true, 40);
    s::valve(p, {kValveX, kValveY}, kValveR, 2);
    // The anode, at the circle's top, runs up and across to the primary's upper lead; the lower
    // lead drops at x 1600 to the +AT terminal on the rail at y 2650.
    s::wire(p, {{kValveX, kValveY - kValveR}, {kValveX, leads.primaryTop.y()}, leads.primaryTop});
    s::wire(p, {leads.primaryBottom, {kSupplyX, leads.primaryBottom.y()}, {kSupplyX, kRail}});
    s::terminal(p, {kSupplyX, kRail});
    s::text(p, {kSupplyX + 100, kRail + 60}, QCoreApplication::translate("frmtrasfuscita", "+AT"), 170);
    // The cathode, at the circle's bottom at y 1950, goes down to a ground symbol 150 above the
    // rail, at y 2500.
    s::wire(p, {{kValveX, kValveY + kValveR}, {kValveX, kRail - 150}});
    s::ground(p, {kValveX, kRail - 150});
    // The loudspeaker stands 450 twips right of the secondary's leads, spanning their two heights.
    const double speakerX = leads.secondaryTop.x() + 450;
    s::wire(p, {leads.secondaryTop, {speakerX, leads.secondaryTop.y()}});
    s::wire(p, {leads.secondaryBottom, {speakerX, leads.secondaryBottom.y()}});
    s::loudspeaker(p, {speakerX, leads.secondaryTop.y()}, {speakerX, leads.secondaryBottom.y()});
}

} // namespace

frmtrasfuscita::frmtrasfuscita()
    : CalculatorWindow(Kind::OnDemand, tr("VALVOLE FINALI  -  CALCOLO TRASFORMATORE D'USCITA "),
                       {10000, 6500})
{
    QGroupBox *Frame1 = frame("Frame1", tr("IMPEDENZA ALTOPARLANTE"));
    Option1 = &options("Option1", {tr("IMPEDENZA 8 Ohm"), tr("IMPEDENZA 4 Ohm")}, Frame1,
                       [this](int i) { impedanceClick(i); });
    Frame1->setLayout(column({(*Option1)[0], (*Option1)[1]}));

    QLabel *Label1 = label("Label1", tr("SELEZIONARE UNA VALVOLA"));
    cmbvalvole = list("cmbvalvole", Placeholder(tr("VALVOLE")));
    // Editable so that a name can be typed; NoInsert keeps typed text out of the list, and the
    // line edit gets its own object name and the same placeholder as the list.
    cmbvalvole->setEditable(true);
    cmbvalvole->setInsertPolicy(QComboBox::NoInsert);
    cmbvalvole->lineEdit()->setObjectName(QStringLiteral("cmbvalvole-testo"));
    cmbvalvole->lineEdit()->setPlaceholderText(tr("VALVOLE"));
    {
        // Signals are blocked while filling, so neither adding items nor clearing the selection
        // calls valveChosen; index -1 leaves no valve chosen and the placeholder visible.
        const QSignalBlocker quiet(cmbvalvole);
        for (const OutputValve &v : outputValves())
            cmbvalvole->addItem(QString::fromLatin1(v.name));
        cmbvalvole->setCurrentIndex(-1);
    }

    Drawing *drwstadio = drawing("drwstadio", kSize, paintStage);
    drwstadio->setShows(tr("Stadio finale con il trasformatore d'uscita"));
    lblvalvola = label("lblvalvola", {}, {}, drwstadio);
    lblpri = result("lblpri", Unit::count(), {}, {}, drwstadio);
    lblsec = result("lblsec", Unit::count(), {}, {}, drwstadio);
    partName(lblpri, tr("PRIMARIO"));
    partName(lblsec, tr("SECONDARIO"));
    setBold(lblvalvola);
    // On the drawing the valve's name goes above the valve, and the two turn counts under the
    // primary and the secondary.
    drwstadio->place(lblvalvola, QRect(0, 150, 1900, 300));
    drwstadio->place(lblpri, QRect(2600, 2380, 1500, 300));
    drwstadio->place(lblsec, QRect(4000, 2380, 1300, 300));

    Frame2 = frame("Frame2");
    lblnucleo = result("lblnucleo", Unit("cm²"), {}, {}, Frame2);
    lblspireprim = result("lblspireprim", Unit::count(), {}, {}, Frame2);
    lblspiresec = result("lblspiresec", Unit::count(), {}, {}, Frame2);
    // Room for a five-digit turn count and a diameter as wide as 8,88 mm.
    reserve(lblspireprim, {tr("IL PRIMARIO E' FORMATO DA ") + QStringLiteral("88888") + tr(" SPIRE CON DIAMETRO ") +
                           QStringLiteral("8,88 mm")});
    reserve(lblspiresec, {tr("IL SECONDARIO E' FORMATO DA ") + QStringLiteral("88888") + tr(" SPIRE CON DIAMETRO ") +
                          QStringLiteral("8,88 mm")});
    Frame2->setLayout(column({lblnucleo, lblspireprim, lblspiresec}));

    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdchiamatabella = button("cmdchiamatabella", tr("TABELLA DIMENSIONE LAMIERINI"));
    cmdesci = button("cmdesci", tr("E S C I"));

    // The results appear beside the choices, the stage drawn below both.
    setBody(column({row({column({Label1, cmbvalvole, Frame1, nullptr}), column({Frame2, nullptr}), nullptr}),
                    row({nullptr, drwstadio, nullptr})}),
            {nullptr, {cmdcalcola, cmdchiamatabella, cmdesci}});
    tabOrder({(*Option1)[0], cmbvalvole, cmdcalcola, cmdchiamatabella, cmdesci});
    // The Calcola button waits for a valve to be found, and the results frame waits for a
    // calculation.
    hide({cmdcalcola, Frame2});

    // The valve's name on the drawing is the list's choice, written by it.
    results({lblnucleo, lblspireprim, lblspiresec, lblpri, lblsec}, {}, OnEdit::Restore);
    // A valve chosen from the list, or a name typed and confirmed with Enter.
    onChoose(cmbvalvole, [this](int) { valveChosen(); });
    connect(cmbvalvole->lineEdit(), &QLineEdit::returnPressed, this, [this] {
        // Only text matching no entry is handled here. Entries begin with a blank, so typing EL 84
        // without it matches none and goes to valveChosen, where outputValve finds nothing either.
        if (cmbvalvole->findText(cmbvalvole->currentText(), Qt::MatchExactly) < 0)
            guarded([this] { valveChosen(); });
    });
    onClick(cmdcalcola, [this] { calculate(); });
    onClick(cmdchiamatabella, [this] {
        openCompanion(QStringLiteral("frmuniel"), OpenMode::Modeless, QPoint(180, 300), QPoint(6100, 6000));
    });
    exitButton(cmdesci);
}

void frmtrasfuscita::valveChosen()
{
    // Any new choice first hides the results and clears the drawing's counts, before the name is
    // looked up.
    hide({Frame2});
    clear({lblpri, lblsec});
    const QString name = cmbvalvole->currentText();
    // A name missing from the table sends focus back to the list and leaves m_ra, m_p and
    // m_valveFound as they were.
    if (const OutputValve *valve = outputValve(name)) {
        // Anode loads in the table go up to 25000 Ohm, which fits the 16-bit member.
        m_ra = Int16(valve->anodeLoad).value();
        m_p = valve->power;
        m_valveFound = true;
    } else {
        focusControl(cmbvalvole);
    }
    lblvalvola->setText(name);
    // Before any valve is found there are no valve data to calculate with.
    if (m_valveFound)
        show({cmdcalcola});
}

void frmtrasfuscita::impedanceClick(int index)
{
    hide({Frame2});
    clear({lblpri, lblsec});
    // Option 0 is 8 Ohm and option 1 is 4 Ohm, in the order of the captions.
    m_zs = index == 0 ? 8 : 4;
}

void frmtrasfuscita::calculate()
{
    const double ra = m_ra;
    // Traced for the EL 84 (5200 Ohm, 5 W) into 8 Ohm: section 2 × √5 + 0.5 ≈ 4.97 cm², primary
    // voltage √(5 × 5200) ≈ 161 V, and primary turns 10000 × 161 / (25 × 4.44 × 4.97) ≈ 2922.
    const double section = 2 * std::sqrt(m_p) + 0.5;
    const double primaryVolts = std::sqrt(m_p * ra);
    const double primaryTurns = 10000 * primaryVolts / (25 * 4.44 * section);
    // The turns ratio is the square root of the impedance ratio: √(5200 / 8) ≈ 25.5, which gives
    // about 114 secondary turns.
    const double ratio = std::sqrt(ra / m_zs);
    const double secondaryTurns = primaryTurns / ratio;
    // Diameters follow the fourth root of power over impedance: 0.75 × (5 / 5200)^¼ ≈ 0.13 mm for
    // the primary and 0.7 × (5 / 8)^¼ ≈ 0.62 mm for the secondary, the latter rounded to two
    // decimals.
    const double dp = 0.75 * std::sqrt(std::sqrt(m_p / ra));
    const double ds = roundedFixed(0.7 * std::sqrt(std::sqrt(m_p / m_zs)), 2);
    const Int16 core(section);
    // Turn counts are shown as their integer parts, while put keeps the unrounded values.
    const QString np = formatGeneral(intPart(checkFinite(primaryTurns)));
    const QString ns = formatGeneral(intPart(checkFinite(secondaryTurns)));

    put(lblnucleo, core.value(), tr("IL NUCLEO MISURA ") + formatGeneral(int(core.value())) + tr(" cm. QUADRATI"));
    put(lblspireprim, primaryTurns, tr("IL PRIMARIO E' FORMATO DA ") + np + tr(" SPIRE CON DIAMETRO ") +
                          formatFixed(dp, 2) + QStringLiteral(" mm"));
    put(lblspiresec, secondaryTurns, tr("IL SECONDARIO E' FORMATO DA ") + ns + tr(" SPIRE CON DIAMETRO ") +
                         formatGeneral(ds) + QStringLiteral(" mm"));
    put(lblpri, primaryTurns, np + tr(" SPIRE"));
    put(lblsec, secondaryTurns, ns + tr(" SPIRE"));
    // The frame is shown only after every result in it has been written.
    show({Frame2});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmtrasfuscita)
