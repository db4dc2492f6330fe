/*
 * Gives the cross-section and the DC resistance per metre of a round wire from its diameter and
 * the chosen conductor. Choosing a material stores its resistivity in m_resistivity through
 * optionClick. Calculate then reads the diameter, computes the section π(d/2)² in mm², and divides
 * the resistivity by it, giving Ω per metre.
 */
#include "windows/resistors/frmresistenzadc.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace zf {

namespace {

// Resistivity per option in the caption order, in units that give Ω/m when divided by a section in
// mm², as calculate() uses them.
const double kResistivity[6] = {0.01724, 0.02654, 0.016, 0.49, 0.85, 0.9};

// A length of wire cut square, its section seen at the end.
const QSize kWire(3600, 1400);

void paintWire(QPainter &p)
{
    p.setPen(QPen(Qt::black, 15));
    p.setBrush(schematic::kCopper);
    // The rod and the end-on circle overlap from x 2700 to 2900, so the section appears at the cut
    // end; the circle's 400-twip height matches the d dimension beside it.
    p.drawRect(QRectF(300, 500, 2600, 400));
    p.drawEllipse(QRectF(2700, 500, 400, 400));
    p.setPen(QPen(Qt::darkBlue, 15));
    schematic::dimension(p, {3400, 500}, {3400, 900});
    // The length dimension spans the whole rod and is labelled 1 m, because the result is per
    // metre.
    schematic::dimension(p, {300, 1150}, {2900, 1150});
    schematic::text(p, {1350, 1380}, QCoreApplication::translate("frmresistenzadc", "1 m"), 200);
    schematic::text(p, {3300, 420}, QStringLiteral("d"), 200);
}

} // namespace

frmresistenzadc::frmresistenzadc()
    : CalculatorWindow(Kind::OnDemand, tr("RESISTENZA DI CONDUTTORI IN RELAZIONE ALLA SEZIONE"), {8000, 4500})
{
    Frame1 = frame("Frame1", tr(" Conduttori "));
    Option1 = &options("Option1",
                       {tr("RAME"), tr("ALLUMINIO"), tr("ARGENTO"),
                        tr("COSTANTANA"), tr("FERRO-NICHEL"), tr("NICHEL-CROMO")},
                       Frame1, [this](int i) { optionClick(i); });
    const OptionGroup &o = *Option1;
    Frame1->setLayout(grid({{o[0], o[3]}, {o[1], o[4]}, {o[2], o[5]}}));
    QLabel *Label1 = label("Label1", tr("DIAMETRO DEL FILO in mm : "));
    txtdiametro = field("txtdiametro", {}, Tip(tr("usare il punto per i decimali")));
    input(txtdiametro, Label1, Unit("mm"), {0, HUGE_VAL});
    lblsezione = result("lblsezione", Unit("mm²"));
    lblresistenza = result("lblresistenza", Unit("Ω/m"));
    QLabel *Label2 = note("Label2", tr("SOLO PER CORRENTI CONTINUE O ALTERNATE A BASSA FREQUENZA"));
    Drawing *Picture1 = drawing("Picture1", kWire, paintWire);
    Picture1->setShows(tr("Conduttore"));
    QLabel *Label3 = hint("Label3", tr("(usare il punto per i decimali)"));
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdesci = exitPicture("cmdesci");

    setBody(column({row({Frame1, Picture1}), row({Label1, txtdiametro, nullptr}), lblsezione, lblresistenza, Label2}),
            {Label3, {cmdcalcola, cmdesci}});
    tabOrder({(*Option1)[0], txtdiametro, cmdcalcola, cmdesci});

    results({lblsezione, lblresistenza}, {txtdiametro});
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
}

void frmresistenzadc::optionClick(int index)
{
    // Only the resistance depends on the material; the section depends on the diameter alone, so
    // it stays.
    clear({lblresistenza});
    m_resistivity = kResistivity[index];
}

void frmresistenzadc::calculate()
{
    const double d = read(txtdiametro);
    if (d <= 0) {
        message(invalidDataMessage(tr("INSERISCI IL DIAMETRO")), txtdiametro);
        return;
    }
    // Example: d = 1 mm gives 3.14159·0.5·0.5 ≈ 0.785 mm², and 0.01724 / 0.785 ≈ 0.02195 Ω/m,
    // shown with at most four decimals as 0.022.
    const double section = 3.14159 * (d / 2) * (d / 2);
    const double r = m_resistivity / section;
    put(lblsezione, section, tr("LA SEZIONE E' mmq %1").arg(formatFixedDigits(section, 2)));
    put(lblresistenza, r,
        tr("LA RESISTENZA ELETTRICA E'  %1 Ohm per metro").arg(formatPatternDigits(r, QStringLiteral("0.####"))));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmresistenzadc)
