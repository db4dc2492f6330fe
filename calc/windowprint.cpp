#include "calc/windowprint.h"

#include "calc/faultpolicy.h"
#include "calc/printing.h"

#include <QWidget>

#include <vector>

namespace zf {

void printWindowImage(QWidget *window, FaultPolicy &messages, std::initializer_list<QWidget *> hiddenWhilePrinting,
                      std::initializer_list<QWidget *> shownWhilePrinting)
{
    PrintJob job(window);
    if (job.cancelled())
        return;
    std::vector<QWidget *> hidden, shown;
    for (QWidget *w : hiddenWhilePrinting)
        if (w->isVisibleTo(window)) {
            w->hide();
            hidden.push_back(w);
        }
    for (QWidget *w : shownWhilePrinting)
        if (!w->isVisibleTo(window)) {
            w->show();
            shown.push_back(w);
        }
    const bool printed = job.print();
    for (QWidget *w : hidden)
        w->show();
    for (QWidget *w : shown)
        w->hide();
    if (!printed)
        messages.message(printFailedMessage(), nullptr);
}

} // namespace zf
