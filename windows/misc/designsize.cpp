#include "windows/misc/designsize.h"

#include "calc/twips.h"

#include <QBoxLayout>
#include <QWidget>

#include <algorithm>

namespace zf {

void keepDesignSize(QWidget *window, QSize clientTwips)
{
    auto *body = qobject_cast<QBoxLayout *>(window->layout());
    QLayout *content = body && body->count() > 0 ? body->itemAt(0)->layout() : nullptr;
    if (!content)
        return;
    const QSize wanted = twipsToPixels(clientTwips);
    const QMargins m = body->contentsMargins();
    // The button bar and the hint keep their own height at the window's
    // width (a wrapped hint takes fewer lines there); the content gets the rest.
    const int inner = wanted.width() - m.left() - m.right();
    auto height = [](QLayoutItem *item, int width) {
        return item->hasHeightForWidth() ? item->heightForWidth(width) : item->sizeHint().height();
    };
    const int bar = height(body, wanted.width()) - height(content, inner) - m.top() - m.bottom();
    body->removeItem(body->itemAt(0));
    content->setParent(nullptr);
    auto *holder = new QHBoxLayout;
    holder->setContentsMargins(0, 0, 0, 0);
    holder->addLayout(content);
    holder->addStrut(std::max(0, wanted.height() - m.top() - m.bottom() - bar));
    body->insertLayout(0, holder, 1);
    body->addStrut(std::max(0, inner));
}

} // namespace zf
