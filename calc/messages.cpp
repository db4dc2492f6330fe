/*
 * Routes each message to a replaceable presenter kept in one function-local static, and falls back
 * to a modal message box with one OK button when none is set.
 */
#include "calc/messages.h"

#include <QMessageBox>

#include <utility>

namespace zf {

namespace {

void showMessageBox(QWidget *parent, const Message &message)
{
    QMessageBox box(parent);
    box.setWindowTitle(message.title);
    box.setText(message.prompt);
    box.setTextFormat(Qt::PlainText);
    // Exclamation shows as Warning, Stop as Critical, and None as no icon.
    box.setIcon(message.icon == MessageIcon::Exclamation ? QMessageBox::Warning
                : message.icon == MessageIcon::Stop      ? QMessageBox::Critical
                                                         : QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

MessagePresenter &presenter()
{
    static MessagePresenter p;  // none: the message box
    return p;
}

} // namespace

MessagePresenter setMessagePresenter(MessagePresenter p)
{
    // The old presenter comes back so a caller can restore it; setting an empty function brings
    // back the message box.
    return std::exchange(presenter(), std::move(p));
}

void present(QWidget *parent, const Message &message)
{
    if (presenter())
        presenter()(parent, message);
    else
        showMessageBox(parent, message);
}

} // namespace zf
