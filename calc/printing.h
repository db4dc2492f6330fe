#pragma once

#include <QString>

class QWidget;

namespace zf {

// One print of a window. Printing lives in a module of its own, loaded at the
// first print, so that the program starts without the print support library.
class PrintJob
{
public:
    // Asks for the printer: the system print dialog, or the PDF file set for tests.
    explicit PrintJob(QWidget *window);
    ~PrintJob();
    PrintJob(const PrintJob &) = delete;
    PrintJob &operator=(const PrintJob &) = delete;

    bool cancelled() const { return m_cancelled; }
    // Renders the window on one page, text and drawings vector at the
    // printer's resolution. False when the printer or the module fails.
    bool print();

private:
    QWidget *m_window;
    void *m_printer = nullptr;
    bool m_cancelled = false;
};

void setPrintToFile(const QString &pdfPath);

} // namespace zf
