/*
 * Builds a Yagi window from the element and spacing tables a subclass passes in, and keeps its
 * results in step with the frequency as it is typed. The constructor makes one length label per
 * element inside Frame1 and one spacing label per gap, placed on the drawing above that gap.
 * elementX positions every element by adding up the spacings, so the labels and paintBeam share
 * one geometry. On each edit, recompute converts lengths (constant / f) and spacings (wavelengths
 * · 30000 / f) to centimetres through showCentimetres. m_lengths runs parallel to m_elements, and
 * m_spacingLabels runs parallel to m_spacings.
 */
#include "windows/antennas/yagiwindow.h"
#include "windows/antennas/antennadimension.h"
#include "windows/antennas/beam.h"
#include "windows/antennas/wiredipole.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/schematic.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace zf {

namespace {

// The drawing, in twips: a wavelength of boom, the room beside the first and
// last element, the element length per centimetre-MHz of the design.
constexpr double kPerWavelength = 10000, kMargin = 900, kElementScale = 0.2;
// From the top: the spacing legends, their dimension line, the boom, and two
// rows of element names below the longest element.
constexpr double kDimensionY = 450, kBoomY = 2150, kNameRows[2] = {3720, 3990}, kHeight = 4300;
constexpr int kLegendHeight = 260;

} // namespace

YagiWindow::YagiWindow(const QString &caption, QSize clientTwips, Range bands, std::vector<Element> elements,
                       std::vector<Spacing> spacings, const QString &remarks, QPoint placeForGamma)
    : CalculatorWindow(Kind::Live, caption, clientTwips), m_elements(std::move(elements)),
      m_spacings(std::move(spacings))
{
    QLabel *Label1 = label("Label1", tr("FREQUENZA in MHz"));
    txtfrequenza = field("txtfrequenza");
    input(txtfrequenza, Label1, Unit("MHz"), bands);

    Frame1 = frame("Frame1");
    for (const Element &e : m_elements) {
        QLabel *length = result(Id(QString::fromLatin1(e.label)), Unit("cm"));
        reserve(length, {tr(e.prompt) + QStringLiteral("999.999") + tr(" cm.")});
        m_lengths.push_back(length);
    }
    QLabel *Label5 = note("Label5", remarks);

    // The last element's x plus the same margin as the left one. For example, spacings of 0.2 and
    // 0.15 wavelengths put three elements at 900, 2900 and 4400, giving a width of 5300.
    const double width = elementX(m_elements.size() - 1) + kMargin;
    Drawing *drwyagi = drawing("drwyagi", QSize(int(width), int(kHeight)), [this](QPainter &p) { paintBeam(p); });
    drwyagi->setShows(tr("Antenna Yagi"));
    for (std::size_t i = 0; i < m_spacings.size(); ++i) {
        QLabel *spacing = result(Id(QString::fromLatin1(m_spacings[i].label)), Unit("cm"), {}, {}, drwyagi);
        const double from = elementX(i), to = elementX(i + 1);
        // Each spacing legend spans from one element to the next; its top sits at 450 − 260 − 90 =
        // 100, just above the dimension line.
        drwyagi->place(spacing, QRect(int(from), int(kDimensionY) - kLegendHeight - 90, int(to - from), kLegendHeight));
        m_spacingLabels.push_back(spacing);
    }
    for (std::size_t i = 0; i < m_elements.size(); ++i) {
        QLabel *name = label(Id(QStringLiteral("lblnome(%1)").arg(i)), tr(m_elements[i].caption), {},
                             drwyagi);
        const double x = elementX(i);
        // Names alternate between two rows, so 1800-wide captions on elements closer than 1800
        // twips do not overlap.
        drwyagi->place(name, QRect(int(x) - 900, int(kNameRows[i % 2]), 1800, kLegendHeight));
    }

    cmdgamma = button("cmdgamma", tr("GAMMA MATCH"));
    cmdesci = button("cmdesci", tr("C H I U D I"));

    auto *lengths = new QVBoxLayout;
    for (QLabel *l : m_lengths)
        lengths->addWidget(l);
    Frame1->setLayout(lengths);
    setBody(column({row({Label1, txtfrequenza, nullptr}), row({Frame1, Label5}), row({nullptr, drwyagi, nullptr})}),
            {nullptr, {cmdgamma, cmdesci}});

    // Nothing is shown before a frequency is typed. The spacing labels sit on the drawing rather
    // than in Frame1, so they are hidden one by one.
    hide({Frame1});
    for (QLabel *l : m_spacingLabels)
        hide({l});

    // Every keystroke hides the results first; the frequency then shows those it can give.
    results({Frame1}, {txtfrequenza}, OnEdit::Hide);
    for (QLabel *l : m_lengths)
        results({l}, {txtfrequenza}, OnEdit::Hide);
    for (QLabel *l : m_spacingLabels)
        results({l}, {txtfrequenza}, OnEdit::Hide);
    onChange(txtfrequenza, [this] { recompute(); });
    // placeForGamma is captured by value because the lambda outlives the constructor.
    onClick(cmdgamma, [this, placeForGamma] {
        openCompanion(QStringLiteral("frmgammamatch"), OpenMode::Modeless, placeForGamma, QPoint(8000, 8000));
    });
    exitButton(cmdesci);
}

void YagiWindow::recompute()
{
    const double f = read(txtfrequenza);
    // Zero, a negative value or no number hides everything. The element lengths disappear with
    // Frame1.
    if (f <= 0) {
        hide({Frame1});
        for (QLabel *l : m_spacingLabels)
            hide({l});
        return;
    }
    for (std::size_t i = 0; i < m_elements.size(); ++i) {
        const Element &e = m_elements[i];
        // Each element's length is constant / f; for example, a constant of 14250 at 144 MHz gives
        // 98.96 cm.
        showCentimetres(m_lengths[i], tr(e.prompt), e.constant / f, e.whole);
    }
    for (std::size_t i = 0; i < m_spacings.size(); ++i) {
        const Spacing &s = m_spacings[i];
        // 30000 / f is the wavelength in cm for f in MHz, so 0.2 wavelengths at 144 MHz gives
        // 41.67 cm.
        showCentimetres(m_spacingLabels[i], QString(), s.wavelengths * 30000 / f, s.whole);
    }
    show({Frame1});
}

void YagiWindow::showCentimetres(QLabel *label, const QString &before, double cm, bool whole)
{
    QString value;
    if (whole) {
        try {
            value = antennadimension::centimetres(cm);
        } catch (const ArithmeticFault &) {
            // Returning before put and show leaves the label hidden from this keystroke's
            // OnEdit::Hide.
            return;  // stays hidden, as none is shown for no frequency
        }
    } else {
        // Whole centimetres from a metre up, decimals below for three digits.
        value = formatFixedDigits(cm, 0);
    }
    put(label, cm, before + value + tr(" cm."));
    show({label});
}

double YagiWindow::elementX(std::size_t i) const
{
    // Element 0 sits at the margin, and element i at the margin plus the first i spacings scaled
    // by kPerWavelength. The spacings table therefore needs at least one entry fewer than the
    // elements.
    double x = kMargin;
    for (std::size_t k = 0; k < i; ++k)
        x += m_spacings[k].wavelengths * kPerWavelength;
    return x;
}

// The drawn length is proportional to `constant`, so an element with a larger constant, and thus a
// longer computed length, is drawn longer too.
double YagiWindow::elementLength(std::size_t i) const { return m_elements[i].constant * kElementScale; }

void YagiWindow::paintBeam(QPainter &p) const
{
    const std::size_t last = m_elements.size() - 1;
    // The boom overhangs the first and last elements by 350 twips.
    beam::paintBoom(p, elementX(0) - 350, elementX(last) + 350, kBoomY);
    for (std::size_t i = 0; i <= last; ++i)
        beam::paintElement(p, elementX(i), kBoomY, elementLength(i));

    // The gamma rod beside the radiator, strapped to it.
    const double radiator = elementX(1), rod = radiator + 150;
    schematic::tube(p, {rod, kBoomY - 170}, {rod, kBoomY - 750}, 30);
    schematic::tube(p, {radiator, kBoomY - 700}, {rod + 40, kBoomY - 700}, 40);

    // Each spacing's extension lines rise from the upper tips of its two elements, half their
    // drawn length above the boom.
    for (std::size_t i = 0; i < last; ++i)
        wiredipole::paintLength(p, elementX(i), elementX(i + 1), kDimensionY, kBoomY - elementLength(i) / 2,
                                kBoomY - elementLength(i + 1) / 2);
}

} // namespace zf
