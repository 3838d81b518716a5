/*
 * Runs a one-to-one conversation. Opening stores the other player's id; showing the panel clears
 * it, requests the stored messages for that id and subscribes to pushed ones; hiding ends the
 * subscription. Stored and pushed messages take the same path, each appended as one line to a
 * single growing markup text. Sending writes nothing to that text itself. The id has to be set
 * before the panel shows, because loading and sending both read it.
 */
#include "social/PersonalChatPanel.h"

#include "core/Constants.h"
#include "core/RichText.h"
#include "net/APIManager.h"
#include "state/UserManager.h"
#include "ui/UIManager.h"
#include "ui/Utility.h"

using Constants::Events;

PersonalChatPanel::PersonalChatPanel(QObject* parent)
    : Panel(parent)
{
    txtChatHistory = MakeText(QStringLiteral("txtChatHistory"));
    inputChat = MakeInput(QStringLiteral("inputChat"));
    inputChat->setPlaceholder(QStringLiteral("Type a message"));
    btnSend = MakeButton(QStringLiteral("btnSend"));
    btnSend->setLabel(QStringLiteral("Send"));
    btnClose = MakeButton(QStringLiteral("btnClose"));

    btnSend->OnTap(this, &PersonalChatPanel::SendChat);
    connect(inputChat, &InputWidget::submitted, this, &PersonalChatPanel::SendChat);
    btnClose->OnTap(this, &PersonalChatPanel::CloseChatPanel);
}

void PersonalChatPanel::OpenPersonalChatPanel(const QString& senderPlayerId)
{
    // Set before opening, since OnShown requests the conversation by this id.
    SetFriendsId(senderPlayerId);
    MyExtension::Open(this);
}

void PersonalChatPanel::OnShown()
{
    // Messages are appended to what is there, so without this a reopened panel would repeat the
    // old lines or mix two conversations.
    ResetData();
    APIManager* api = APIManager::Instance();
    api->social()
        .GetPersonalMessage(_friendsId)
        .OnAnswer(this, [this](const EventResponse<GetPersonalMessageResponse>& answer) {
            if (!answer.IsSuccess()) {
                UIManager::Instance()->DisplayMessagePanel(answer.message);
                return;
            }
            for (const PersonalMessageClass& message : answer.result.messages)
                WriteMessageOnHistoryPanel(message.fromPlayerName, message.message);
        });
    // Each appended line asks for a scroll by itself; this request does not depend on there being
    // a line.
    emit scrollToBottomRequested();
    m_events.On<PersonalMessageClass>(api->defaultSocket(), Events::OnPersonalMessage,
                                      [this](const PersonalMessageClass& record) { OnPersonalMessage(record); });
}

void PersonalChatPanel::OnHidden()
{
    // Drops the handler registered in OnShown; otherwise it would stay subscribed while the panel
    // is hidden.
    m_events.Clear();
}

void PersonalChatPanel::ResetData()
{
    txtChatHistory->SetMarkup(QString());
    inputChat->SetText(QString());
}

void PersonalChatPanel::SendChat()
{
    SendQuickChat(inputChat->text());
}

void PersonalChatPanel::SendQuickChat(const QString& text)
{
    // Empty text is dropped silently, but a text of spaces is not empty and goes out.
    if (text.isEmpty())
        return;
    APIManager::Instance()
        ->social()
        .SendPersonalMessage(_friendsId, text)
        .OnAnswer(this, [this](const PlainEventResponse& answer) {
            if (answer.IsSuccess())
                return;
            CloseChatPanel();
            UIManager::Instance()->DisplayMessagePanel(answer.message);
        });
    // Not tied to the answer: the field is emptied as soon as the request is issued, after a quick
    // text as well.
    inputChat->SetText(QString());
}

void PersonalChatPanel::WriteMessageOnHistoryPanel(const QString& sender, const QString& message)
{
    QString history = txtChatHistory->text();
    // The break goes before a new line, not after it, so the history neither starts nor ends with
    // an empty line.
    if (!history.isEmpty())
        history += QLatin1Char('\n');
    // The name is cut before it is escaped, because cutting afterwards could split an entity such
    // as "&lt;". Name and message are escaped so that characters typed by players are not read as
    // markup.
    history += QStringLiteral("<b>") + RichText::Escape(Utility::TruncateAndAddDotToString(sender, kNameLength)) +
               QStringLiteral(" : </b>") + RichText::Escape(message);
    txtChatHistory->SetMarkup(history);
    emit scrollToBottomRequested();
}

void PersonalChatPanel::OnPersonalMessage(const PersonalMessageClass& record)
{
    WriteMessageOnHistoryPanel(record.fromPlayerName, record.message);
    const UserManager* user = UserManager::Instance();
    // A message from the other side has been shown here, so its notification is removed; the own
    // messages pushed back are left out.
    if (user && record.fromPlayerId != user->PlayerId())
        APIManager::Instance()->social().RemoveNotification(record.notificationId);
}

void PersonalChatPanel::CloseChatPanel()
{
    MyExtension::Close(this);
}
