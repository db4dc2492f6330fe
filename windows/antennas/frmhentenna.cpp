/*
 * Computes the three measures of the HEN loop from a typed frequency, redrawing them on the
 * picture as the field changes. The picture is to scale. The rectangle is 4200 twips high for half
 * a wavelength and 1400 wide for a sixth. The feed bar is split at its middle by the feed point,
 * and the coax runs down from there. recompute derives the wavelength in centimetres and writes
 * width, height and bar height into the legends placed beside the three dimension lines. A
 * non-positive frequency hides the legends instead.
 */
#include "windows/antennas/frmhentenna.h"

#include "calc/drawing.h"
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

// In twips, to scale: a sixth of a wavelength wide, half a wavelength high,
// the feed bar a ninth of a wavelength above the bottom, fed in its middle.
constexpr double kLeft = 2000, kRight = 3400, kTop = 500, kBottom = 4700;
// kBarY is 4700 − 4200 × 2 / 9 ≈ 3767: two ninths of the half-wavelength height, which is a ninth
// of a wavelength.
constexpr double kBarY = kBottom - (kBottom - kTop) * 2 / 9, kMidX = (kLeft + kRight) / 2, kGap = 110;
constexpr double kCoaxEnd = 5300;
const QSize kPicture(5400, 5600);

void paintHen(QPainter &p)
{
    namespace s = schematic;
    s::antennaConductor(p, {kLeft, kBottom}, {kLeft, kTop});
    s::antennaConductor(p, {kLeft, kTop}, {kRight, kTop});
    s::antennaConductor(p, {kRight, kTop}, {kRight, kBottom});
    s::antennaConductor(p, {kRight, kBottom}, {kLeft, kBottom});
    s::antennaConductor(p, {kLeft, kBarY}, {kMidX - kGap, kBarY});
    s::antennaConductor(p, {kMidX + kGap, kBarY}, {kRight, kBarY});
    s::dot(p, {kLeft, kBarY});
    s::dot(p, {kRight, kBarY});
    // The two halves of the bar stop kGap short of the middle, and dipoleFeedPoint returns the
    // point where the coax starts.
    const QPointF feed = s::dipoleFeedPoint(p, {kMidX - kGap, kBarY}, {kMidX + kGap, kBarY});
    s::coax(p, feed, {kMidX, kCoaxEnd});
    s::terminal(p, {kMidX, kCoaxEnd});
    p.save();
    p.setPen(QPen(Qt::darkBlue, 15));
    // These three dimensions go with the width, height and bar legends, in that order.
    s::dimension(p, {kLeft, kTop - 220}, {kRight, kTop - 220});
    s::dimension(p, {kLeft - 250, kTop}, {kLeft - 250, kBottom});
    s::dimension(p, {kRight + 250, kBarY}, {kRight + 250, kBottom});
    p.restore();
}

} // namespace

frmhentenna::frmhentenna() : CalculatorWindow(Kind::Live, tr("LOOP GIAPPONESE     ANTENNA HEN"), {8000, 7000})
{
    QLabel *Label1 = label("Label1", tr("FREQUENZA IN MHz"));
    txtfrequenza = field("txtfrequenza");
    input(txtfrequenza, Label1, Unit("MHz"), {0, HUGE_VAL});

    Drawing *drwhen = drawing("drwhen", kPicture, paintHen);
    drwhen->setShows(tr("Antenna HEN"));
    constexpr int legend = 280;
    lbllarghezza = result("lbllarghezza", Unit("cm"), tr("larghezza"), {}, drwhen);
    // The width's legend sits just above the top dimension line, which is drawn 220 twips above
    // the rectangle.
    drwhen->place(lbllarghezza, QRect(int(kMidX) - 1000, int(kTop) - 220 - legend - 20, 2000, legend));
    lblaltezza = result("lblaltezza", Unit("cm"), tr("altezza"), {}, drwhen);
    drwhen->place(lblaltezza, QRect(0, int(kTop + kBottom) / 2 - legend / 2, int(kLeft) - 350, legend),
                  Qt::AlignRight | Qt::AlignVCenter);
    lblaccordo = result("lblaccordo", Unit("cm"), tr("accordo"), {}, drwhen);
    drwhen->place(lblaccordo, QRect(int(kRight) + 350, int(kBarY + kBottom) / 2 - legend / 2, 1650, legend),
                  Qt::AlignLeft | Qt::AlignVCenter);

    QLabel *Label3 = note("Label3", tr("ANTENNA SVILUPPATA IN GIAPPONE DI UTILIZZO PREVALENTE IN VHF e UHF"));
    QLabel *Label2 = note("Label2", tr(
        "LA RISONANZA SI REGOLA ALZANDO O ABBASSANDO LA BARRA ORIZZONTALE DI ALIMENTAZIONE: ALZANDOLA LA FREQUENZA "
        "SALE, ABBASSANDOLA SCENDE. SI PUO' USARE UN BALUN. IL GUADAGNO E' DI CIRCA 3 dB RISPETTO AL DIPOLO."));
    QLabel *Label4 = hint("Label4", tr("USARE IL PUNTO PER EVENTUALI DECIMALI"));
    cmdchiudi = button("cmdchiudi", tr("C H I U D I"));

    setBody(column({row({Label1, txtfrequenza, nullptr}), row({drwhen, column({nullptr, Label3, Label2, nullptr})})}),
            {Label4, {cmdchiudi}});

    // Every change writes the legends anew or hides them.
    results({lbllarghezza, lblaltezza, lblaccordo}, {txtfrequenza}, OnEdit::Recompute);
    onChange(txtfrequenza, [this] { recompute(); });
    exitButton(cmdchiudi);
}

void frmhentenna::recompute()
{
    const double f = read(txtfrequenza);
    if (f <= 0) {
        hide({lbllarghezza, lblaltezza, lblaccordo});
        return;
    }
    // The wavelength in centimetres: at 144 MHz, 30000 / 144 ≈ 208.3 cm, giving a width of about
    // 34.7, a height of about 104.2 and a bar height of about 23.1.
    const double lambda = 30000 / f;
    const QString cm = tr(" cm");
    // One rule for the three measures, so that they read alike on the drawing.
    put(lbllarghezza, lambda / 6, formatFixedDigits(lambda / 6, 1) + cm);
    put(lblaltezza, lambda / 2, formatFixedDigits(lambda / 2, 1) + cm);
    put(lblaccordo, lambda / 9, formatFixedDigits(lambda / 9, 1) + cm);
    // Shown again here because a non-positive frequency may have hidden them earlier.
    show({lbllarghezza, lblaltezza, lblaccordo});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmhentenna)
