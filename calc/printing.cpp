#include "calc/printing.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

namespace zf {

namespace {
QString &pdfTarget()
{
    static QString path;
    return path;
}
} // namespace

void setPrintToFile(const QString &pdfPath) { pdfTarget() = pdfPath; }

void printWidgetImage(QWidget *window)
{
    // Widgets paint at screen resolution; text and lines stay vector on the page.
    QPrinter printer(QPrinter::ScreenResolution);
    if (!pdfTarget().isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfTarget());
    } else {
        QPrintDialog dialog(&printer, window);
        if (dialog.exec() != QDialog::Accepted)
            return;
    }
    // Rendered rather than grabbed, so that text and drawings stay vector.
    QPainter painter(&printer);
    const QRect page = painter.viewport();
    const double scale = std::min(page.width() / double(window->width()), page.height() / double(window->height()));
    painter.scale(scale, scale);
    window->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
}

} // namespace zf
