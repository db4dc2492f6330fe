#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

class QWidget;

namespace zf {

enum class MessageIcon { None, Exclamation, Stop };

struct Message {
    QString prompt;
    QString title;
    MessageIcon icon = MessageIcon::Exclamation;
};

// Shows a modal message box with one OK button and returns when it is answered.
// Tests and the scenario driver replace it to record messages instead.
using MessagePresenter = std::function<void(QWidget *parent, const Message &)>;
// Returns the presenter it replaces (nullptr: none but the message box).
MessagePresenter setMessagePresenter(MessagePresenter presenter);
void present(QWidget *parent, const Message &message);

// The standard kinds, in the language in use.
inline QString errorTitle() { return QCoreApplication::translate("messages", "MESSAGGIO DI ERRORE"); }
inline QString noticeTitle() { return QCoreApplication::translate("messages", "MESSAGGIO DI AVVISO"); }
inline Message missingDataMessage() { return {QCoreApplication::translate("messages", "MANCANO DATI"), errorTitle()}; }
inline Message invalidDataMessage(const QString &prompt = {})
{
    return {prompt.isEmpty() ? QCoreApplication::translate("messages", "DATI NON CONGRUI") : prompt, errorTitle()};
}
// A fault that no check foresaw: the handler stops and nothing of it stays on screen.
inline Message internalErrorMessage()
{
    return {QCoreApplication::translate("messages", "ERRORE INTERNO: OPERAZIONE ANNULLATA"), errorTitle()};
}
inline Message printFailedMessage() { return {QCoreApplication::translate("messages", "STAMPA NON RIUSCITA"), errorTitle()}; }
inline Message noticeMessage(const QString &prompt) { return {prompt, noticeTitle()}; }

} // namespace zf
