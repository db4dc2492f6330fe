// Printing, a plugin that the program loads at its first print
// (calc/printing.cpp), so that starting the program does not load the print
// support library.
#include "printmodule/printmodule.h"

#include <QObject>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

#include <algorithm>

namespace zf {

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
            auto pdf = std::make_unique<QPdfWriter>(pdfPath);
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
        // Rendered rather than grabbed, so that text and drawings stay vector.
        const QRect page = painter.viewport();
        const double scale =
            std::min(page.width() / double(window->width()), page.height() / double(window->height()));
        painter.scale(scale, scale);
        window->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        return painter.end();
    }
};

} // namespace zf

#include "printmodule.moc"
