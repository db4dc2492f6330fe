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

bool choosePrinter(QPrinter &printer, QWidget *window)
{
    if (!pdfTarget().isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfTarget());
        return true;
    }
    QPrintDialog dialog(&printer, window);
    return dialog.exec() == QDialog::Accepted;
}

bool printWidgetImage(QPrinter &printer, QWidget *window)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // Rendered rather than grabbed, so that text and drawings stay vector.
    const QRect page = painter.viewport();
    const double scale = std::min(page.width() / double(window->width()), page.height() / double(window->height()));
    painter.scale(scale, scale);
    window->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    return painter.end();
}

} // namespace zf
