#pragma once

#include <QString>

#include <memory>

class QPagedPaintDevice;
class QWidget;

namespace zf {

// One print of a window. Printing lives in a module of its own, a plugin
// loaded at the first print (printmodule/printmodule.h), so that the program
// starts without the print support library.
class PrintJob
{
public:
    // Asks for the printer: the system print dialog, or the PDF file set for
    // tests. Without the print module the user reads the print failure with
    // the loader's reason, and the job is cancelled.
    explicit PrintJob(QWidget *window);
    ~PrintJob();
    PrintJob(const PrintJob &) = delete;
    PrintJob &operator=(const PrintJob &) = delete;

    bool cancelled() const { return m_cancelled; }
    // Renders the window on one page, text and drawings vector at the
    // printer's resolution. False when the printer fails.
    bool print();

private:
    QWidget *m_window;
    std::unique_ptr<QPagedPaintDevice> m_printer;
    bool m_cancelled = false;
};

void setPrintToFile(const QString &pdfPath);

} // namespace zf
