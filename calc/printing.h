#pragma once

#include <QString>

class QPrinter;
class QWidget;

namespace zf {

// The system print dialog for a window, or a PDF file when one is set (tests
// print this way). False when the user cancels.
bool choosePrinter(QPrinter &printer, QWidget *window);
// Renders the window on one page, text and drawings vector at the printer's
// resolution. False when the printer cannot be opened.
bool printWidgetImage(QPrinter &printer, QWidget *window);
void setPrintToFile(const QString &pdfPath);

} // namespace zf
