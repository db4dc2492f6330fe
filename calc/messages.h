#pragma once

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
void setMessagePresenter(MessagePresenter presenter);
void present(QWidget *parent, const Message &message);

// The standard kinds.
inline const QString kErrorTitle = QStringLiteral("MESSAGGIO DI ERRORE");
inline const QString kNoticeTitle = QStringLiteral("MESSAGGIO DI AVVISO");
inline Message missingDataMessage() { return {QStringLiteral("MANCANO DATI"), kErrorTitle}; }
inline Message invalidDataMessage(const QString &prompt = QStringLiteral("DATI NON CONGRUI"))
{
    return {prompt, kErrorTitle};
}
// A fault that no check foresaw: the handler stops and nothing of it stays on screen.
inline Message internalErrorMessage()
{
    return {QStringLiteral("ERRORE INTERNO: OPERAZIONE ANNULLATA"), kErrorTitle};
}
inline Message printFailedMessage() { return {QStringLiteral("STAMPA NON RIUSCITA"), kErrorTitle}; }
inline Message noticeMessage(const QString &prompt) { return {prompt, kNoticeTitle}; }

} // namespace zf
