// Printing, a plugin that the program loads at its first print
// (calc/printing.cpp), so that starting the program does not load the print
// support library.
#include "printmodule/printmodule.h"

#include <QFontMetrics>
#include <QObject>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

#include <algorithm>

namespace zf {

namespace {

// The PDF file named for tests, taken by the painter and by widgets for the
// printer that it stands for, so that a page printed to it is drawn as on
// paper.
class PdfPrinter : public QPdfWriter
{
public:
    using QPdfWriter::QPdfWriter;
    int devType() const override { return QInternal::Printer; }
};

// While it lives, the window's text is drawn letter by letter, without the
// ligatures ("ffi" as one glyph) that a text search of the page, or a copy
// from it, would read as one strange character.
class WithoutLigatures
{
public:
    explicit WithoutLigatures(QWidget *window)
        : m_window(window), m_font(window->font()), m_hadFont(window->testAttribute(Qt::WA_SetFont))
    {
        QFont plain = m_font;
        plain.setStyleStrategy(QFont::StyleStrategy(plain.styleStrategy() | QFont::PreferNoShaping));
        window->setFont(plain);
    }
    ~WithoutLigatures() { m_window->setFont(m_hadFont ? m_font : QFont()); }
    WithoutLigatures(const WithoutLigatures &) = delete;
    WithoutLigatures &operator=(const WithoutLigatures &) = delete;

private:
    QWidget *m_window;
    QFont m_font;
    bool m_hadFont;
};

} // namespace

class Printing : public QObject, public PrintModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZF_PRINT_MODULE_IID)
    Q_INTERFACES(zf::PrintModule)

public:
    std::unique_ptr<QPagedPaintDevice> choosePrinter(QWidget *window, const QString &pdfPath) const override
    {
        // A file asked for by name is written directly: a printer object would
        // first ask the printing system for its default printer, which can keep
        // a machine without a print server waiting for seconds.
        if (!pdfPath.isEmpty()) {
            auto pdf = std::make_unique<PdfPrinter>(pdfPath);
            pdf->setResolution(1200);
            pdf->setPageSize(QPageSize(QPageSize::A4));
            return pdf;
        }
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        QPrintDialog dialog(printer.get(), window);
        if (dialog.exec() == QDialog::Accepted)
            return printer;
        return nullptr;
    }

    bool print(QPagedPaintDevice &printer, QWidget *window) const override
    {
        // The document is titled as the window is, for a viewer's title bar
        // and a print queue.
        const QString caption = window->windowTitle().simplified();
        if (auto *pdf = dynamic_cast<QPdfWriter *>(&printer))
            pdf->setTitle(caption);
        else if (auto *paper = dynamic_cast<QPrinter *>(&printer))
            paper->setDocName(caption);
        QPainter painter;
        if (!painter.begin(&printer))
            return false;
        // Recorded as painting commands, then played onto the page: a widget
        // rendered straight onto a printer goes through one raster image of
        // the whole page, while the recording keeps text as text and drawings
        // as lines, at the printer's resolution.
        QPicture recording;
        {
            const WithoutLigatures plain(window);
            window->render(&recording, QPoint(), QRegion(), QWidget::DrawChildren);
        }
        QRect page = painter.viewport();
        // The caption heads the sheet, as the title bar heads the window.
        if (!caption.isEmpty()) {
            QFont heading = window->font();
            heading.setBold(true);
            if (heading.pointSizeF() > 0)
                heading.setPointSizeF(heading.pointSizeF() * 1.25);
            heading.setStyleStrategy(QFont::StyleStrategy(heading.styleStrategy() | QFont::PreferNoShaping));
            painter.setFont(heading);
            const QRect used = painter.boundingRect(page, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, caption);
            painter.drawText(page, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, caption);
            page.setTop(used.bottom() + painter.fontMetrics().height());
        }
        const double scale =
            std::min(page.width() / double(window->width()), page.height() / double(window->height()));
        // Playing a recording scales it by itself from the screen's resolution
        // to the printer's.
        const double played = scale * recording.logicalDpiX() / printer.logicalDpiX();
        painter.translate(page.topLeft());
        painter.scale(played, played);
        painter.drawPicture(0, 0, recording);
        return painter.end();
    }
};

} // namespace zf

#include "printmodule.moc"
