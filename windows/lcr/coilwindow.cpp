/*
 * Builds the pieces the coil calculator windows share: the find-turns or find-inductance choice
 * and its prompt, a coil picture whose proportions follow the length and diameter fields, and an
 * optional working-frequency section that shows Q and loss resistance. setCoilShape stores the
 * shape in members that the paint callback reads at paint time, then repaints every drawing
 * coilPicture registered. coilLoss keeps the frequency field and the Q label; openedBy needs that
 * field to prefill it, and designedCoil returns what showLoss last stored only while that Q label
 * is still shown.
 */
#include "windows/lcr/coilwindow.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/grouping.h"
#include "calc/messages.h"
#include "calc/numbers.h"
#include "calc/quantities.h"
#include "calc/narrowdimension.h"
#include "calc/schematic.h"
#include "calc/twips.h"
#include "windows/lcr/coilformulas.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

namespace zf {

// Index 0 finds the turns and index 1 the inductance; modePrompt and modeUnit use the same indices
// for the value the user then types.
OptionGroup &CoilWindow::modeOptions(QGroupBox *frame, std::function<void(int)> click)
{
    OptionGroup &mode = options("Option1",
                                {QCoreApplication::translate("coilwindow", "Trovare il numero delle spire"),
                                 QCoreApplication::translate("coilwindow", "Trovare il valore dell'Induttanza")},
                                frame, std::move(click));
    frame->setLayout(column({mode[0], mode[1]}));
    return mode;
}

QString CoilWindow::modePrompt(int index)
{
    return index == 0 ? QCoreApplication::translate("coilwindow", "induttanza in µH :")
                      : QCoreApplication::translate("coilwindow", "numero di spire :");
}

Unit CoilWindow::modeUnit(int index) { return index == 0 ? Unit("µH") : Unit(); }

QLabel *CoilWindow::modeLabel()
{
    QLabel *lblinput = label("lblinput");
    // Both prompts are reserved for the one label, since either may be shown in it.
    reserve(lblinput, {modePrompt(0), modePrompt(1)});
    return lblinput;
}

void CoilWindow::wireTableButton(QPushButton *button)
{
    onClick(button, [this] {
        openCompanion(QStringLiteral("frmawg"), OpenMode::Modeless, QPoint(180, 180), QPoint(4100, 3000));
    });
}

// A dimension line at x spanning the winding's height, with dotted extension lines from the
// winding's right side across to it; save and restore leave the caller's pen as it was.
void CoilWindow::paintDiameter(QPainter &p, const QRectF &winding, double x)
{
    p.save();
    p.setPen(QPen(Qt::darkBlue, 15));
    schematic::dimension(p, {x, winding.top()}, {x, winding.bottom()});
    p.setPen(QPen(Qt::darkBlue, 10, Qt::DotLine));
    // The lower one starts clear of the lead that leaves the winding there.
    p.drawLine(QPointF(winding.right() + 80, winding.top()), QPointF(x + 80, winding.top()));
    p.drawLine(QPointF(winding.right() + 420, winding.bottom()), QPointF(x + 80, winding.bottom()));
    p.restore();
}

QLabel *CoilWindow::diameterLegend(Drawing *drawing, const QRectF &winding, double x)
{
    QLabel *lbld = label("lbld", QStringLiteral(" D "), {}, drawing);
    // As far as the drawing's right edge: a value in the result style is wider than the letter.
    const int width = std::max(980, pixelsToTwips(drawing->sizeHint().width()) - int(x) - 60);
    drawing->place(lbld, QRect(int(x) + 60, int(winding.center().y()) - 150, width, 300),
                   Qt::AlignLeft | Qt::AlignVCenter);
    return lbld;
}

namespace {

const double kPi = 3.14159265358979;

// The coil picture, in twips: the winding within its box, its length below
// it, its diameter on the right.
const QSize kCoilPicture(4900, 2600);
const QRectF kWindingBox(700, 300, 2600, 1600);
const double kLengthY = 2150, kDiameterX = 3850;

} // namespace

QRectF CoilWindow::windingIn(const QRectF &box, double length, double diameter)
{
    // Example: length 30 and diameter 10 give ratio 3, so in the 2600 × 1600 box the scale is
    // min(866.7, 1600) and the winding is 2600 × 866.7; ratio 0.5 gives 800 × 1600. A missing or
    // non-positive size draws a 2:1 coil.
    const double ratio = length > 0 && diameter > 0 ? std::clamp(length / diameter, 0.25, 4.0) : 2.0;
    const double scale = std::min(box.width() / ratio, box.height());
    QRectF winding(0, 0, ratio * scale, scale);
    winding.moveCenter(box.center());
    return winding;
}

void CoilWindow::paintLength(QPainter &p, double left, double right, double y)
{
    p.save();
    p.setPen(QPen(Qt::darkBlue, 15));
    // Below 300 twips the plain dimension has no room, so the narrow form is drawn about the
    // midpoint with half the span.
    if (right - left >= 300)
        schematic::dimension(p, {left, y}, {right, y});
    else
        schematic::narrowDimension(p, {(left + right) / 2, y}, (right - left) / 2, 250);
    p.restore();
}

void CoilWindow::setCoilShape(double length, double diameter)
{
    m_coilLength = length;
    m_coilDiameter = diameter;
    for (Drawing *d : m_coilDrawings)
        d->update();
}

void CoilWindow::coilShapeFollows(QLineEdit *length, QLineEdit *diameter)
{
    // Each field gets a handler that reads both, so an edit to either redraws with the current
    // pair.
    for (QLineEdit *f : {length, diameter})
        onChange(f, [this, length, diameter] { setCoilShape(read(length), read(diameter)); });
}

CoilWindow::CoilPicture CoilWindow::coilPicture()
{
    Drawing *drw = drawing("drwbobina", kCoilPicture, [this](QPainter &p) {
        const QRectF winding = windingIn(kWindingBox, m_coilLength, m_coilDiameter);
        // About one turn to each 290 twips of length, as many as fit, the wire
        // thinner where they crowd.
        const int turns = std::clamp(int(winding.width() / 290), 3, 9);
        schematic::solenoid(p, winding, turns, std::min(80.0, 0.45 * winding.width() / turns));
        paintLength(p, winding.left(), winding.right(), kLengthY);
        p.save();
        p.setPen(QPen(Qt::darkBlue, 10, Qt::DotLine));
        for (double x : {winding.left(), winding.right()})
            p.drawLine(QPointF(x, winding.bottom() + 120), QPointF(x, kLengthY + 50));
        p.restore();
        paintDiameter(p, winding, kDiameterX);
    });
    drw->setShows(QCoreApplication::translate("coilwindow", "Bobina in aria con le sue misure"));
    // Registered so that setCoilShape repaints this drawing.
    m_coilDrawings.push_back(drw);
    QLabel *lbll = label("lbll", QStringLiteral("L"), {}, drw);
    drw->place(lbll, QRect(int(kWindingBox.left()), int(kLengthY) + 60, int(kWindingBox.width()), 300));
    // The legend is placed by the fixed box rather than the painted winding; windingIn centres the
    // winding in that box, so the vertical centres agree.
    QLabel *lbld = diameterLegend(drw, QRectF(kWindingBox), kDiameterX);
    return {drw, lbll, lbld};
}

CoilWindow::CoilLoss CoilWindow::coilLoss()
{
    CoilLoss loss;
    loss.prompt = label("lblfrequenza", QCoreApplication::translate("coilwindow", "frequenza di lavoro in MHz"),
                        Tip(QCoreApplication::translate("coilwindow", "facoltativa: per il Q e la resistenza di perdita")));
    loss.frequency = field("txtfrequenza");
    input(loss.frequency, loss.prompt, Unit("MHz"), {0.01, 1000});
    loss.quality = result("lblq", Unit());
    loss.resistance = result("lblrperdita", Unit("Ω"));
    loss.warning = result("lblavviso", Unit::text());
    reserve(loss.warning, {warningText()});
    setColor(loss.warning, Qt::red);
    setBold(loss.warning);
    // Hidden until showLoss fills them; editing the frequency hides them again.
    hide({loss.quality, loss.resistance, loss.warning});
    results({loss.quality, loss.resistance, loss.warning}, {loss.frequency}, OnEdit::Hide);
    m_workingFrequency = loss.frequency;
    m_quality = loss.quality;
    return loss;
}

QString CoilWindow::warningText()
{
    return inRegionalFormat(QCoreApplication::translate(
        "coilwindow", "ATTENZIONE: oltre 0.7 volte l'autorisonanza Q e induttanza non valgono"), QLatin1Char('.'));
}

std::optional<double> CoilWindow::workingFrequency(const CoilLoss &loss)
{
    // An empty field yields 0, which makes showLoss do nothing; only an entry that is not a
    // positive finite number yields nullopt, after its message.
    if (loss.frequency->text().trimmed().isEmpty())
        return 0.0;
    const double megahertz = read(loss.frequency);
    if (!(megahertz > 0) || !std::isfinite(megahertz)) {
        message(invalidDataMessage(), loss.frequency);
        return std::nullopt;
    }
    return megahertz;
}

void CoilWindow::showLoss(const CoilLoss &loss, double megahertz, double microhenry, double turns,
                          double meanDiameter, double pitch, double wire, double selfResonance)
{
    if (megahertz <= 0)
        return;
    const double ohm = coil::singleLayerLossResistance(turns, meanDiameter, pitch, wire, megahertz * 1e6);
    // With MHz and µH the factors 1e6 and 1e-6 cancel, so 2πfL is already the reactance in ohms:
    // 10 MHz and 1 µH give 62.8 Ω, and a loss of 0.5 Ω makes Q ≈ 126.
    const double quality = checkFinite(2 * kPi * megahertz * microhenry / ohm);
    put(loss.quality, quality,
        QCoreApplication::translate("coilwindow", "Q della bobina : %1").arg(formatFixedDigits(quality, 0)));
    put(loss.resistance, ohm,
        QCoreApplication::translate("coilwindow", "resistenza di perdita in serie : %1 Ω").arg(formatFixedDigits(ohm)));
    show({loss.quality, loss.resistance});
    // Kept in SI units (henry, Q, hertz) for designedCoil.
    m_designed = {microhenry * 1e-6, quality, megahertz * 1e6};
    // Example: with a self-resonance of 100 MHz the warning appears above 70 MHz; a self-resonance
    // of zero or less never warns.
    if (selfResonance > 0 && megahertz > 0.7 * selfResonance) {
        put(loss.warning, warningText());
        show({loss.warning});
    }
}

std::optional<DesignedCoil> CoilWindow::designedCoil() const
{
    // An edit hides the Q; a closed window designs nothing.
    if (!m_quality || !isVisible() || !m_quality->isVisibleTo(this) || !quantities().valueShown(m_quality))
        return std::nullopt;
    return m_designed;
}

void CoilWindow::openedBy(const CalculatorWindow &opener)
{
    m_opener = &opener;
    // Prefills only an empty field, so a frequency the user typed is kept.
    if (!m_workingFrequency || !m_workingFrequency->text().trimmed().isEmpty())
        return;
    // Only Hz-based units with a positive finite value count; anything else gives 0, meaning not
    // found yet. Example: 455 in kHz becomes 455 · 1e3 / 1e6 = 0.455 MHz.
    const auto inMegahertz = [](double value, const Unit &unit) {
        return unit.siSymbol() == QStringLiteral("Hz") && value > 0 && std::isfinite(value)
                   ? value * unit.siFactor() / 1e6 : 0.0;
    };
    // The first frequency typed in the opener, else the first it shows.
    double megahertz = 0;
    const Quantities &theirs = opener.quantities();
    // The guard keeps the first hit, and typed inputs are tried before shown results.
    for (const InputDeclaration &in : theirs.inputs())
        if (megahertz <= 0 && in.field->isVisible())
            megahertz = inMegahertz(parseLeadingNumber(in.field->text()), in.unit);
    for (const ResultQuantity &out : theirs.results())
        if (megahertz <= 0 && out.label->isVisible())
            if (const std::optional<double> shown = theirs.valueShown(out.label))
                megahertz = inMegahertz(*shown, out.unit);
    // Six significant digits: no working frequency needs more, and the field reads them whole.
    if (megahertz > 0)
        write(m_workingFrequency, QString::number(megahertz, 'g', 6));
}

QLayout *hiddenResultRows(std::initializer_list<QLabel *> results)
{
    // One row per result, the label in the stretching column 0 and, beside it, a zero-width strut
    // as tall as the label's font, so each row keeps its height while its label is hidden.
    auto *rows = new QGridLayout;
    rows->setHorizontalSpacing(0);
    rows->setColumnStretch(0, 1);
    int r = 0;
    for (QLabel *result : results) {
        auto *strut = new QWidget(result->parentWidget());
        strut->setFixedSize(0, result->fontMetrics().height());
        rows->addWidget(result, r, 0);
        rows->addWidget(strut, r, 1);
        ++r;
    }
    return rows;
}

} // namespace zf
