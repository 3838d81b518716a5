#pragma once

#include "net/EventSubscriptions.h"
#include "ui/Panel.h"

#include <QStringList>

// A one-to-one chat with another player outside the table: the stored conversation, new
// messages sent with "SendPersonalMessage", and the messages the server pushes while the panel
// is open. The own messages show when the server pushes them back.
class PersonalChatPanel : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("panels are created by the composition root")
    Q_PROPERTY(TextWidget* txtChatHistory MEMBER txtChatHistory CONSTANT)
    Q_PROPERTY(InputWidget* inputChat MEMBER inputChat CONSTANT)
    Q_PROPERTY(ButtonWidget* btnSend MEMBER btnSend CONSTANT)
    Q_PROPERTY(ButtonWidget* btnClose MEMBER btnClose CONSTANT)
    Q_PROPERTY(QStringList quickChatTexts MEMBER quickChatTexts CONSTANT)
public:
    // A sender's name in the history is cut to this many characters (plus "..").
    static constexpr int kNameLength = 8;

    explicit PersonalChatPanel(QObject* parent = nullptr);

    // The whole conversation as one text, a line a message.
    TextWidget* txtChatHistory;
    InputWidget* inputChat;
    ButtonWidget* btnSend;
    ButtonWidget* btnClose;
    // Ready-made messages, sent by a tap.
    const QStringList quickChatTexts = {QStringLiteral("Hi!"), QStringLiteral("Join my table?"),
                                        QStringLiteral("Good game!")};

    QString FriendsId() const { return _friendsId; }
    void SetFriendsId(const QString& value) { _friendsId = value; }

    void OpenPersonalChatPanel(const QString& senderPlayerId);
    Q_INVOKABLE void SendChat();
    Q_INVOKABLE void SendQuickChat(const QString& text);
    void WriteMessageOnHistoryPanel(const QString& sender, const QString& message);
    void ResetData();
    Q_INVOKABLE void CloseChatPanel();

signals:
    // The view scrolls the history to its last line.
    void scrollToBottomRequested();

protected:
    void OnShown() override;
    void OnHidden() override;

private:
    void OnPersonalMessage(const PersonalMessageClass& record);

    QString _friendsId;
    EventSubscriptions m_events;
};
