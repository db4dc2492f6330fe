// Printing, a plugin that the program loads at its first print
// (calc/printing.cpp), so that starting the program does not load the print
// support library.
#include "printmodule/printmodule.h"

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
        QPainter painter;
        if (!painter.begin(&printer))
            return false;
        // Recorded as painting commands, then played onto the page: a widget
        // rendered straight onto a printer goes through one raster image of
        // the whole page, while the recording keeps text as text and drawings
        // as lines, at the printer's resolution.
        QPicture recording;
        window->render(&recording, QPoint(), QRegion(), QWidget::DrawChildren);
        const QRect page = painter.viewport();
        const double scale =
            std::min(page.width() / double(window->width()), page.height() / double(window->height()));
        // Playing a recording scales it by itself from the screen's resolution
        // to the printer's.
        const double played = scale * recording.logicalDpiX() / printer.logicalDpiX();
        painter.scale(played, played);
        painter.drawPicture(0, 0, recording);
        return painter.end();
    }
};

} // namespace zf

#include "printmodule.moc"
