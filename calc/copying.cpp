#include "calc/copying.h"

#include "calc/declarations.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>

#include <algorithm>
#include <vector>

namespace zf::copying {

void makeCopyable(QLabel *l, std::function<void()> copyAll)
{
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    l->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(l, &QWidget::customContextMenuRequested, l, [l, copyAll = std::move(copyAll)](const QPoint &at) {
        QMenu menu(l);
        menu.addAction(QStringLiteral("Copia"), l, [l] {
            QGuiApplication::clipboard()->setText(l->hasSelectedText() ? l->selectedText() : l->text());
        });
        menu.addAction(QStringLiteral("Copia tutti i risultati"), l, copyAll);
        menu.exec(l->mapToGlobal(at));
    });
}

QString resultsAsText(const QWidget *window)
{
    auto place = [window](const QWidget *w) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); };
    std::vector<const QLabel *> values, prompts;
    for (const QLabel *l : window->findChildren<QLabel *>()) {
        if (!l->isVisibleTo(window) || l->text().trimmed().isEmpty())
            continue;
        (controls::isResult(l) ? values : prompts).push_back(l);
    }
    std::sort(values.begin(), values.end(), [&](const QLabel *a, const QLabel *b) {
        const QRect pa = place(a), pb = place(b);
        return pa.top() != pb.top() ? pa.top() < pb.top() : pa.left() < pb.left();
    });
    QStringList lines;
    for (const QLabel *value : values) {
        // Its prompt: the nearest label on its left, on the same line.
        const QRect at = place(value);
        const QLabel *prompt = nullptr;
        for (const QLabel *p : prompts) {
            const QRect pp = place(p);
            if (pp.right() <= at.left() && pp.top() < at.bottom() && pp.bottom() > at.top()
                && (!prompt || pp.right() > place(prompt).right()))
                prompt = p;
        }
        const QString text = value->text().simplified();
        lines << (prompt ? prompt->text().simplified() + QLatin1Char(' ') + text : text);
    }
    return lines.join(QLatin1Char('\n'));
}

void copyResults(const QWidget *window) { QGuiApplication::clipboard()->setText(resultsAsText(window)); }

void showWindowMenu(QWidget *window, const QPoint &globalPos)
{
    QMenu menu(window);
    QAction *copy = menu.addAction(QStringLiteral("Copia i risultati"), window, [window] { copyResults(window); });
    copy->setEnabled(!resultsAsText(window).isEmpty());
    menu.exec(globalPos);
}

} // namespace zf::copying
