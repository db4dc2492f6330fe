#pragma once

#include <QString>

class QWidget;

namespace zf {

// Sends the image of a window to a printer chosen in the system print dialog,
// or to a PDF file when one is set (tests print this way).
void printWidgetImage(QWidget *window);
void setPrintToFile(const QString &pdfPath);

} // namespace zf
