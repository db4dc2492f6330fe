#include "calc/messages.h"

#include <QMessageBox>

namespace zf {

namespace {

void showMessageBox(QWidget *parent, const Message &message)
{
    QMessageBox box(parent);
    box.setWindowTitle(message.title);
    box.setText(message.prompt);
    box.setTextFormat(Qt::PlainText);
    box.setIcon(message.icon == MessageIcon::Exclamation ? QMessageBox::Warning
                : message.icon == MessageIcon::Stop      ? QMessageBox::Critical
                                                         : QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

MessagePresenter &presenter()
{
    static MessagePresenter p = showMessageBox;
    return p;
}

} // namespace

void setMessagePresenter(MessagePresenter p) { presenter() = p ? std::move(p) : showMessageBox; }

void present(QWidget *parent, const Message &message) { presenter()(parent, message); }

} // namespace zf
