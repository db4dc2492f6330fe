// The print support, loaded by the program at its first print (calc/printing.cpp)
// so that starting the program does not load the print support library.
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

#include <algorithm>

// The system print dialog for a window, or the PDF file named (tests print
// this way). Returns the chosen printer, or nullptr when the user cancels.
extern "C" Q_DECL_EXPORT void *zfChoosePrinter(QWidget *window, const QString *pdfPath)
{
    auto *printer = new QPrinter(QPrinter::HighResolution);
    if (!pdfPath->isEmpty()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(*pdfPath);
        return printer;
    }
    QPrintDialog dialog(printer, window);
    if (dialog.exec() == QDialog::Accepted)
        return printer;
    delete printer;
    return nullptr;
}

// Renders the window on one page, text and drawings vector at the printer's
// resolution. False when the printer cannot be opened.
extern "C" Q_DECL_EXPORT bool zfPrintWidget(void *printer, QWidget *window)
{
    QPainter painter;
    if (!painter.begin(static_cast<QPrinter *>(printer)))
        return false;
    // Rendered rather than grabbed, so that text and drawings stay vector.
    const QRect page = painter.viewport();
    const double scale = std::min(page.width() / double(window->width()), page.height() / double(window->height()));
    painter.scale(scale, scale);
    window->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    return painter.end();
}

extern "C" Q_DECL_EXPORT void zfReleasePrinter(void *printer) { delete static_cast<QPrinter *>(printer); }
