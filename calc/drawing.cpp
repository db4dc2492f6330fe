#include "calc/drawing.h"

#include "calc/numbers.h"
#include "calc/twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <cstdlib>
#include <exception>

namespace zf {

Drawing::Drawing(QSize twips, std::function<void(QPainter &)> paint, QWidget *parent)
    : QWidget(parent), m_twips(twips), m_paint(std::move(paint))
{
    setFixedSize(twipsToPixels(twips));
    // A drawing is on paper: under a dark palette it keeps a light ground of
    // its own, so that its black strokes, coloured parts and legends read as
    // they do on a light one. Its legends take the paper's palette.
    if (palette().color(QPalette::Window).lightness() < 128) {
        setPalette(QPalette(QColor(kPaper)));
        setAutoFillBackground(true);
    }
}

QSize Drawing::sizeHint() const { return twipsToPixels(m_twips); }

void Drawing::place(QLabel *label, QRect twips, Qt::Alignment alignment)
{
    label->setAlignment(alignment);
    label->setAttribute(Qt::WA_TranslucentBackground);
    m_placed.emplace_back(label, twips);
    layoutLabels();
}

static const char *const kValueDescription = "zfValueDescription";

void Drawing::describeValue(QLabel *value, const QString &what) { value->setProperty(kValueDescription, what); }

QString Drawing::valueDescription(const QLabel *value) { return value->property(kValueDescription).toString(); }

// The drawing is scaled uniformly to the room it has and centred in it.
static QTransform twipsTransform(QSize pixels, QSize twips)
{
    const double scale = std::min(pixels.width() / double(twips.width()), pixels.height() / double(twips.height()));
    QTransform t;
    t.translate((pixels.width() - twips.width() * scale) / 2, (pixels.height() - twips.height() * scale) / 2);
    t.scale(scale, scale);
    return t;
}

void Drawing::layoutLabels()
{
    const QTransform t = twipsTransform(size(), m_twips);
    for (auto &[label, rect] : m_placed)
        label->setGeometry(t.mapRect(rect));
}

void Drawing::resizeEvent(QResizeEvent *) { layoutLabels(); }

void Drawing::setClickHandler(std::function<void()> handler)
{
    m_clicked = [this, handler = std::move(handler)] {
        // The order of the choices, which a copy of the window run without
        // it (a plot's) repeats: the picture chosen last is the one that counts.
        static qulonglong choices = 0;
        setProperty("zfChosen", ++choices);
        handler();
    };
    setCursor(Qt::PointingHandCursor);
    // Chosen from the keyboard too: it takes the focus and answers Space and Enter.
    setFocusPolicy(Qt::StrongFocus);
}

void Drawing::keyPressEvent(QKeyEvent *event)
{
    const bool press = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!m_clicked || !press || event->modifiers() & ~Qt::KeypadModifier)
        return QWidget::keyPressEvent(event);
    event->accept();
    m_clicked();
}

void Drawing::mousePressEvent(QMouseEvent *event)
{
    if (!m_clicked)
        return QWidget::mousePressEvent(event);
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void Drawing::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_clicked)
        return QWidget::mouseReleaseEvent(event);
    const bool clicked = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (clicked)
        m_clicked();
}

void Drawing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(twipsTransform(size(), m_twips));
    painter.setPen(QPen(Qt::black, 20, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    // A fault while drawing ends the drawing, never the program; it is
    // reported, and the sanitizer build stops on it, so that no test passes
    // over a drawing that failed.
    try {
        if (m_paint)
            m_paint(painter);
    } catch (const std::exception &e) {
        reportPaintFault(this, e.what());
    } catch (const ArithmeticFault &) {
        reportPaintFault(this, "arithmetic fault");
    } catch (...) {
        reportPaintFault(this, "unknown exception");
    }
    if (hasFocus()) {
        painter.resetTransform();
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

void reportPaintFault(const QWidget *drawing, const char *what)
{
    const QWidget *window = drawing->window();
    qWarning("zefirante: painting %s in %s stopped: %s", qPrintable(drawing->objectName()),
             qPrintable(window ? window->objectName() : QString()), what);
#ifdef ZF_SANITIZE
    std::abort();
#endif
}

} // namespace zf
