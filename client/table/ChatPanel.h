#pragma once

#include "core/SingleInstance.h"
#include "net/TableRecords.h"
#include "ui/Panel.h"
#include "ui/TableSeatAccess.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The table's chat: one input, preset quick lines, and the history of the table-wide and
// private lines the server has echoed. A line is written only when the server announces it;
// lines that arrive while the panel is hidden count on the unread badge ("99" from 100 on).
class ChatPanel : public Panel, public SingleInstance<ChatPanel>, public PrivateChatOpener
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("panels are created by the composition root")
    Q_PROPERTY(InputWidget* inputChat MEMBER inputChat CONSTANT)
    Q_PROPERTY(TextWidget* txtChatHistory MEMBER txtChatHistory CONSTANT)
    Q_PROPERTY(TextWidget* txtNewChatCounter MEMBER txtNewChatCounter CONSTANT)
    Q_PROPERTY(TextWidget* txtChatTitle MEMBER txtChatTitle CONSTANT)
    Q_PROPERTY(ButtonWidget* btnSendChat MEMBER btnSendChat CONSTANT)
    Q_PROPERTY(ButtonWidget* btnCloseChatPanel MEMBER btnCloseChatPanel CONSTANT)
    Q_PROPERTY(QStringList quickChatTexts MEMBER quickChatTexts CONSTANT)
public:
    explicit ChatPanel(QObject* parent = nullptr);

    InputWidget* inputChat;
    TextWidget* txtChatHistory;
    // The unread badge; the badge is drawn around this text and shows while it is visible.
    TextWidget* txtNewChatCounter;
    TextWidget* txtChatTitle;
    ButtonWidget* btnSendChat;
    ButtonWidget* btnCloseChatPanel;
    // The preset lines of the quick-chat buttons.
    const QStringList quickChatTexts;

    bool IsPrivateChat() const { return _isPrivateChat; }
    void SetIsPrivateChat(bool value);
    QString SenderPlayerId() const { return _senderPlayerId; }
    void SetSenderPlayerId(const QString& value) { _senderPlayerId = value; }
    qint32 NewChatCounter() const { return _newChatCounter; }
    void SetNewChatCounter(qint32 value);

    Q_INVOKABLE void OpenGroupChatPanel();
    Q_INVOKABLE void OpenPrivateChatPanel(const QString& senderPlayerId) override;
    Q_INVOKABLE void CloseChatPanel();
    Q_INVOKABLE void SendChat();
    Q_INVOKABLE void SendQuickChat(const QString& text);
    void ResetData();
    void WriteMessageOnHistoryPanel(const QString& sender, const QString& message, int index);
    void WritePrivateMessageOnHistoryPanel(const QString& sender, const QString& message);

    // The table's chat messages, after the seat has shown its bubble.
    void ReceiveGroupChat(const GroupChatResponse& record);
    void ReceivePrivateChat(const PrivateChatResponse& record);

signals:
    // The view scrolls the history to its last line.
    void scrollToBottomRequested();

protected:
    void OnShown() override;

private:
    void Send(const QString& text);
    void AppendLine(const QString& markup);

    bool _isPrivateChat = false;
    QString _senderPlayerId;
    qint32 _newChatCounter = 0;
};
