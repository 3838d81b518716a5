/*
 * Turns one notification into a row and carries out the player's response to it. SetData copies
 * the record and lets SetNotificationType choose the message and the buttons. Accept, decline,
 * block and read go through SendAction, which sends an action word and, once the server agrees,
 * hides the row and has the panel recount. Reply and join take their own paths, because they leave
 * the panel for a chat or a table.
 */
#include "social/BuddyNotificationRowObject.h"

#include "social/BuddyTableJoin.h"
#include "social/NotificationPanel.h"
#include "social/PersonalChatPanel.h"
#include "social/PlayerPicture.h"

#include "art/StockPictures.h"
#include "core/Constants.h"
#include "net/APIManager.h"
#include "net/EnumNames.h"
#include "ui/Navigator.h"
#include "ui/UIManager.h"
#include "ui/Utility.h"

#include <QPointer>

namespace {

const QString kAccept = QStringLiteral("accept");
// Also used to dismiss a notification that asks nothing: the "Read" and "OK" buttons send it, and
// so does a join that went through.
const QString kDecline = QStringLiteral("decline");
const QString kBlock = QStringLiteral("block");

} // namespace

// The panel is neither owned nor checked for null, and the handlers call it directly, so it must
// outlive the row.
BuddyNotificationRowObject::BuddyNotificationRowObject(NotificationPanel* panel)
    : m_panel(panel)
{
    objRow = new NodeWidget(this, QStringLiteral("objRow"));
    imgProfilePicture = new ImageWidget(this, QStringLiteral("imgProfilePicture"));
    txtName = new TextWidget(this, QStringLiteral("txtName"));
    txtMessage = new TextWidget(this, QStringLiteral("txtMessage"));
    txtTime = new TextWidget(this, QStringLiteral("txtTime"));
    btnRead = new ButtonWidget(this, QStringLiteral("btnRead"));
    btnAccept = new ButtonWidget(this, QStringLiteral("btnAccept"));
    btnDecline = new ButtonWidget(this, QStringLiteral("btnDecline"));
    btnBlockUser = new ButtonWidget(this, QStringLiteral("btnBlockUser"));
    btnJoinTable = new ButtonWidget(this, QStringLiteral("btnJoinTable"));
    btnReply = new ButtonWidget(this, QStringLiteral("btnReply"));
    btnRead->setLabel(QStringLiteral("Read"));
    btnAccept->setLabel(QStringLiteral("Accept"));
    btnDecline->setLabel(QStringLiteral("Decline"));
    btnBlockUser->setLabel(QStringLiteral("Block"));
    btnJoinTable->setLabel(QStringLiteral("Join Table"));
    btnReply->setLabel(QStringLiteral("Reply"));
    // Only a personal message offers a reply.
    btnReply->setVisible(false);

    btnRead->OnTap(this, &BuddyNotificationRowObject::OnReadButtonTap);
    btnAccept->OnTap(this, &BuddyNotificationRowObject::OnAcceptButtonTap);
    btnDecline->OnTap(this, &BuddyNotificationRowObject::OnDeclineButtonTap);
    btnBlockUser->OnTap(this, &BuddyNotificationRowObject::OnBlockButtonTap);
    btnJoinTable->OnTap(this, &BuddyNotificationRowObject::OnJoinTableButtonTap);
    btnReply->OnTap(this, &BuddyNotificationRowObject::OnReplyButtonTap);
}

void BuddyNotificationRowObject::SetData(const BuddyNotificationObject& notification)
{
    // Stored first, because SetNotificationType and the button handlers read the title, chips,
    // room and ids from this copy.
    data = notification;
    _playerId = notification.fromPlayerId;
    txtName->SetText(notification.name);
    txtTime->SetText(notification.time);
    _fbPlayerId = notification.fbPlayerId;
    _playerAvatarId = notification.avatarId;
    _profilePictureUrl = notification.profilePictureUrl;
    // The picture and name are set before the type is applied, since a player_notification
    // replaces both with those of the admin.
    PlayerPicture::Show(imgProfilePicture, notification.profilePictureType, _profilePictureUrl, _fbPlayerId,
                        _playerAvatarId, FacebookPictureQuality::small, PlayerPicture::Cache::none);
    SetNotificationType(notification.type);
    objRow->setVisible(true);
}

void BuddyNotificationRowObject::SetNotificationType(const QString& value)
{
    _buddyType = value;
    // These five start hidden, so each case below only has to show the buttons it offers.
    for (ButtonWidget* button : {btnRead, btnAccept, btnBlockUser, btnDecline, btnJoinTable})
        button->setVisible(false);
    const auto type = EnumFromName<NotificationTypeString>(value);
    // A type name that is not in the enum leaves these buttons hidden and the message text
    // unchanged.
    if (!type)
        return;

    // The informative rows are done with one button, the decline button labelled "OK".
    const auto informative = [this](const QString& message) {
        txtMessage->SetText(message);
        btnDecline->setLabel(QStringLiteral("OK"));
        btnDecline->setVisible(true);
    };
    switch (*type) {
    case NotificationTypeString::player_notification:
        txtName->SetText(QStringLiteral("Admin"));
        imgProfilePicture->setPicture(StockPictures::spriteDefaultProfilePicture);
        // The row only announces the message; its real text, the title, is shown by
        // OnReadButtonTap.
        txtMessage->SetText(QStringLiteral("sent an notification."));
        btnRead->setVisible(true);
        break;
    case NotificationTypeString::game_play_request:
        txtMessage->SetText(data.title);
        btnDecline->setVisible(true);
        btnJoinTable->setVisible(true);
        // Kept for OnJoinTableButtonTap, which passes both to the join. No other type fills them.
        _nameSpace = data.namespaceString;
        _roomId = data.roomId;
        break;
    case NotificationTypeString::player_request:
        txtMessage->SetText(QStringLiteral("has sent a buddy request."));
        btnAccept->setVisible(true);
        btnBlockUser->setVisible(true);
        btnDecline->setVisible(true);
        break;
    case NotificationTypeString::player_block: informative(QStringLiteral("has block you.")); break;
    case NotificationTypeString::player_unblock: informative(QStringLiteral("has unblock you.")); break;
    case NotificationTypeString::player_unfriend: informative(QStringLiteral("has removed you from buddies.")); break;
    case NotificationTypeString::send_chips:
        // The amount goes through the same formatter as the chips in the buddies list, so both
        // read alike.
        informative(QStringLiteral("has send ") + Utility::GetGameNormalNumberString(data.chips) +
                    QStringLiteral(" chips to you."));
        break;
    case NotificationTypeString::player_request_accept:
        informative(QStringLiteral("has accept your buddy request"));
        break;
    case NotificationTypeString::player_request_decline:
        informative(QStringLiteral("has decline your buddy request"));
        break;
    case NotificationTypeString::personal_message:
        txtMessage->SetText(QStringLiteral("has send you the message"));
        btnReply->setVisible(true);
        btnBlockUser->setVisible(true);
        break;
    }
}

void BuddyNotificationRowObject::SendAction(const QString& action, bool displayLoader)
{
    if (displayLoader)
        UIManager::Instance()->DisplayLoader(Constants::Message::PleaseWait);
    // On refusal the server's message is shown and the row keeps its buttons, so the player can
    // try again. On success the row is hidden first, so the panel's recount runs when it is
    // already out of view.
    APIManager::Instance()
        ->social()
        .PlayerNotificationsAction(data.notificationsId, action)
        .OnAnswer(this, [this](const EventResponse<PlayerNotificationsListResponse>& answer) {
            UIManager* ui = UIManager::Instance();
            ui->HideLoader();
            if (!answer.IsSuccess()) {
                ui->DisplayMessagePanel(answer.message);
                return;
            }
            objRow->setVisible(false);
            m_panel->CountNotifications();
        });
}

void BuddyNotificationRowObject::OnReadButtonTap()
{
    // Sent without the loader, because the panel closes at once and the player has nothing to wait
    // for here.
    SendAction(kDecline, false);
    // Copied before the panel closes, so that nothing of this row is read after that.
    const QString title = data.title;
    m_panel->ClosePanel();
    UIManager::Instance()->DisplayMessagePanel(QStringLiteral("Notification from Admin: ") + title);
}

void BuddyNotificationRowObject::OnAcceptButtonTap()
{
    SendAction(kAccept, true);
}

void BuddyNotificationRowObject::OnDeclineButtonTap()
{
    // Serves the "OK" of the informative rows too, and the second callback of the table join.
    SendAction(kDecline, true);
}

void BuddyNotificationRowObject::OnBlockButtonTap()
{
    SendAction(kBlock, true);
}

void BuddyNotificationRowObject::OnReplyButtonTap()
{
    // Without a chat panel no chat opens, but the notification is still removed and this panel
    // still closes.
    if (auto* chat = Navigator::Find<PersonalChatPanel>(PanelId::personalChatPanel))
        chat->OpenPersonalChatPanel(data.fromPlayerId);
    // The answer is not tied to this row, as the null receiver and the empty capture show: the
    // panel closes right after the request is sent. A failure can therefore still be reported.
    APIManager::Instance()
        ->social()
        .RemoveNotification(data.notificationsId)
        .OnAnswer(nullptr, [](const EventResponse<PlayerNotificationsListResponse>& answer) {
            if (!answer.IsSuccess())
                UIManager::Instance()->DisplayMessagePanel(answer.message);
        });
    m_panel->ClosePanel();
}

void BuddyNotificationRowObject::OnJoinTableButtonTap()
{
    // The callbacks may run after the row is gone. The QPointer then reads as null, while the
    // copied id still lets them answer the notification.
    QPointer<BuddyNotificationRowObject> self(this);
    const QString notificationId = data.notificationsId;
    // The first callback leads into the game, the second declines the invitation and leads to the
    // lobby.
    BuddyTableJoin::Join(
        m_panel, QStringLiteral("Are you sure you want to leave the table?"), _nameSpace, _roomId,
        [self, notificationId] {
            // The notification is used up by the join, so it is answered with the dismissing
            // action; no handler waits for the result.
            APIManager::Instance()->social().PlayerNotificationsAction(notificationId, kDecline);
            // Only the steps that touch the row depend on it still existing. The change from lobby
            // to game below happens either way.
            if (self) {
                self->objRow->setVisible(false);
                self->m_panel->ClosePanel();
            }
            Navigator::Close(PanelId::lobbyPanel);
            Navigator::Open(PanelId::gamePanel);
        },
        [self, notificationId] {
            // A living row declines in the usual way, with the loader and the recount. Without it
            // only the bare request is sent.
            if (self)
                self->OnDeclineButtonTap();
            else
                APIManager::Instance()->social().PlayerNotificationsAction(notificationId, kDecline);
            Navigator::Open(PanelId::lobbyPanel);
        });
}
