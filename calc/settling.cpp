#include "calc/settling.h"

#include "calc/declarations.h"
#include "calc/style.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

#include <algorithm>

namespace zf {

namespace {

const char *const kReserved = "zfReserved";

QSize reservedSize(const QWidget *control, const QString &caption)
{
    const QFontMetrics fm(control->font());
    const QSize text = fm.size(0, caption);
    if (auto *b = qobject_cast<const QPushButton *>(control))
        return text + QSize(2 * fm.averageCharWidth() + 12, 12).expandedTo(b->sizeHint() - fm.size(0, b->text()));
    return text;
}

// Every control in the window's layouts keeps the size it has now, or the room
// it reserved, whatever it shows later.
void settleControls(QLayout *layout)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (QLayout *inner = item->layout()) {
            settleControls(inner);
            continue;
        }
        QWidget *w = item->widget();
        if (!w)
            continue;
        if (w->layout())
            settleControls(w->layout());
        const QSize reserved = w->property(kReserved).toSize();
        if (auto *l = qobject_cast<QLabel *>(w)) {
            if (l->wordWrap())
                continue;  // a fixed text: its height follows the width it is given
            const QSize size = l->sizeHint().expandedTo(l->minimumSize()).expandedTo(reserved).expandedTo(
                QSize(0, l->fontMetrics().height()));
            // A result takes the room its place gives it and never widens the
            // window: a value too long for it is shortened with a mark. Any other label keeps at
            // least its size and fills its cell, as a table's do.
            const bool isResult = controls::isResult(l);
            QSizePolicy policy(isResult ? QSizePolicy::Ignored : QSizePolicy::Minimum, QSizePolicy::Fixed);
            policy.setRetainSizeWhenHidden(l->sizePolicy().retainSizeWhenHidden());
            l->setSizePolicy(policy);
            l->setMinimumWidth(size.width());
            l->setFixedHeight(size.height());
        } else if (qobject_cast<QAbstractButton *>(w) || qobject_cast<QComboBox *>(w)) {
            w->setFixedSize(w->sizeHint().expandedTo(w->minimumSize()).expandedTo(reserved));
        }
    }
}

} // namespace

QLayout *bodyWithBar(QLayout *content, const ButtonBar &bar)
{
    auto *body = new QVBoxLayout;
    body->addLayout(content, 1);
    if (bar.hint || !bar.buttons.empty())
        body->addSpacing(style::kBarGap);
    if (bar.hint)
        body->addWidget(bar.hint);
    if (!bar.buttons.empty()) {
        auto *buttons = new QHBoxLayout;
        buttons->addStretch();
        for (QPushButton *b : bar.buttons)
            buttons->addWidget(b);
        body->addLayout(buttons);
    }
    return body;
}

void reserveCaptions(QWidget *control, const QStringList &captions)
{
    QSize size = control->property(kReserved).toSize();
    for (const QString &c : captions)
        size = size.expandedTo(reservedSize(control, c));
    control->setProperty(kReserved, size);
}

void reserveWidth(QWidget *control, int width)
{
    control->setProperty(kReserved, control->property(kReserved).toSize().expandedTo(QSize(width, 0)));
}

int captionWidth(const QWidget *window)
{
    if (window->windowTitle().isEmpty())
        return 0;
    // Window managers write the caption in a bold face of about the program's
    // size, between the window's icon and its buttons; their face and
    // resolution differ from the program's (openbox's bold "sans" at the
    // display's own resolution runs up to a tenth wider, and cuts the
    // caption that fits the program's measure).
    QFont bold = window->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const int text = metrics.horizontalAdvance(window->windowTitle());
    return text + text / 10 + kTitleBarDecorations * metrics.height();
}

void settleWindowLayout(QWidget *window)
{
    // Sizes as the style gives them, hidden controls included.
    window->ensurePolished();
    for (QWidget *w : window->findChildren<QWidget *>())
        w->ensurePolished();
    QLayout *layout = window->layout();
    settleControls(layout);
    layout->activate();
    QSize size = layout->totalSizeHint().expandedTo(layout->totalMinimumSize());
    // Wide enough for its caption, which is the only statement of some windows' rule;
    // then as high as its content needs at that width (a note wraps into
    // fewer lines, a drawing that fills the width grows), so that no band
    // stays empty.
    size.setWidth(std::max(size.width(), captionWidth(window)));
    if (layout->hasHeightForWidth())
        size.setHeight(std::max(layout->totalMinimumSize().height(), layout->totalHeightForWidth(size.width())));
    // The window keeps this size: neither the user nor a later layout changes it.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    window->setFixedSize(size);
    layout->activate();
    // Frames and areas hidden now get their controls placed too, so that
    // showing them later moves nothing.
    std::vector<QWidget *> containers;
    for (QWidget *w : window->findChildren<QWidget *>())
        if (w->layout())
            containers.push_back(w);
    auto depth = [window](const QWidget *w) {
        int d = 0;
        for (; w && w != window; w = w->parentWidget())
            ++d;
        return d;
    };
    std::stable_sort(containers.begin(), containers.end(),
                     [&](const QWidget *a, const QWidget *b) { return depth(a) < depth(b); });
    for (QWidget *w : containers)
        w->layout()->activate();
}

} // namespace zf
