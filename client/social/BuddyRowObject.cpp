/*
 * Shows one player of the buddies panel together with the actions that fit the relation to him.
 * SetData fills a new row and UpdateData refreshes one already listed; both leave the choice of
 * buttons to SetBuddyType. Remove, unblock and invite ask the server and then change only this
 * row. Chat and join close the panel, which destroys the row, so they take what they need from it
 * beforehand.
 */
#include "social/BuddyRowObject.h"

#include "social/BuddiesPanel.h"
#include "social/BuddyTableJoin.h"
#include "social/PersonalChatPanel.h"
#include "social/PlayerPicture.h"
#include "social/SendChipsPanel.h"

#include "core/Constants.h"
#include "net/APIManager.h"
#include "net/EnumNames.h"
#include "services/AwaitAnswer.h"
#include "state/TableManager.h"
#include "ui/Navigator.h"
#include "ui/UIManager.h"
#include "ui/Utility.h"

// The panel is kept as a plain pointer for the chat and join handlers, which close it; the row
// does not own it.
BuddyRowObject::BuddyRowObject(BuddiesPanel* panel)
    : m_panel(panel)
{
    objRow = new NodeWidget(this, QStringLiteral("objRow"));
    imgProfilePicture = new ImageWidget(this, QStringLiteral("imgProfilePicture"));
    imgStatusOnline = new ImageWidget(this, QStringLiteral("imgStatusOnline"));
    txtSerialNumber = new TextWidget(this, QStringLiteral("txtSerialNumber"));
    txtPlayerName = new TextWidget(this, QStringLiteral("txtPlayerName"));
    txtPlayerLevel = new TextWidget(this, QStringLiteral("txtPlayerLevel"));
    txtPlayerChips = new TextWidget(this, QStringLiteral("txtPlayerChips"));
    btnRemoveButton = new ButtonWidget(this, QStringLiteral("btnRemoveButton"));
    btnSendChipsButton = new ButtonWidget(this, QStringLiteral("btnSendChipsButton"));
    btnChat = new ButtonWidget(this, QStringLiteral("btnChat"));
    btnJoin = new ButtonWidget(this, QStringLiteral("btnJoin"));
    btnUnblock = new ButtonWidget(this, QStringLiteral("btnUnblock"));
    btnAddBuddy = new ButtonWidget(this, QStringLiteral("btnAddBuddy"));
    btnRemoveButton->setLabel(QStringLiteral("Remove"));
    btnSendChipsButton->setLabel(QStringLiteral("Send Chips"));
    btnChat->setLabel(QStringLiteral("Chat"));
    btnJoin->setLabel(QStringLiteral("Join"));
    btnUnblock->setLabel(QStringLiteral("Unblock"));
    btnAddBuddy->setLabel(QStringLiteral("Add Buddy"));

    btnRemoveButton->OnTap(this, &BuddyRowObject::RemoveBuddy);
    btnSendChipsButton->OnTap(this, &BuddyRowObject::OnSendChipsButtonTap);
    btnChat->OnTap(this, &BuddyRowObject::OnChatButtonTap);
    btnJoin->OnTap(this, &BuddyRowObject::OnJoinButtonTap);
    btnUnblock->OnTap(this, &BuddyRowObject::UnBlockBuddy);
    btnAddBuddy->OnTap(this, &BuddyRowObject::InviteBuddy);
}

void BuddyRowObject::SetData(const BuddyListObject& entry)
{
    objRow->setVisible(true);
    // Must precede SetBuddyType, which takes the status and the room from this copy and not from
    // its argument.
    data = entry;
    SetPlayerStatus(entry.status);
    SetPlayerName(entry.name);
    SetPlayerChips(entry.chips);
    SetPlayerLevel(entry.xpLevel);
    _fbPlayerId = entry.fbPlayerId;
    _playerAvatarId = entry.avatarId;
    _profilePictureUrl = entry.profilePictureUrl;
    // Also needed before SetBuddyType, which reads it for a player who has no buddy type.
    _IsAlreadyAdded = entry.isAlreadyBuddy;
    SetBuddyType(entry.buddyType);
    // Comes after the avatar id, the URL and the Facebook id are stored, because the picture is
    // loaded from those fields.
    SetPlayerProfilePictureType(entry.profilePictureType);
}

// Differs from SetData in that the picture is loaded again only when its avatar id or URL has
// changed, so a refresh of chips or status causes no new load.
void BuddyRowObject::UpdateData(const BuddyListObject& entry)
{
    data = entry;
    SetPlayerName(entry.name);
    SetPlayerChips(entry.chips);
    SetPlayerLevel(entry.xpLevel);
    _fbPlayerId = entry.fbPlayerId;
    // One flag covers both checks: if the avatar id and the URL change together, the picture is
    // still loaded once.
    bool reload = false;
    if (entry.avatarId != _playerAvatarId) {
        _playerAvatarId = entry.avatarId;
        reload = true;
    }
    if (entry.profilePictureUrl != _profilePictureUrl) {
        _profilePictureUrl = entry.profilePictureUrl;
        reload = true;
    }
    if (reload)
        SetPlayerProfilePictureType(entry.profilePictureType);
    _IsAlreadyAdded = entry.isAlreadyBuddy;
    SetBuddyType(entry.buddyType);
    SetPlayerStatus(entry.status);
}

void BuddyRowObject::SetSerialNumber(int value)
{
    // The number is shown with a hash sign, so 7 becomes "#7".
    txtSerialNumber->SetText(QLatin1Char('#') + QString::number(value));
}

void BuddyRowObject::SetPlayerName(const QString& value)
{
    txtPlayerName->SetText(value);
}

void BuddyRowObject::SetPlayerChips(qint64 value)
{
    txtPlayerChips->SetText(Utility::GetGameNormalNumberString(value));
}

void BuddyRowObject::SetPlayerLevel(qint64 value)
{
    txtPlayerLevel->SetText(QStringLiteral("Level ") + QString::number(value));
}

void BuddyRowObject::SetPlayerStatus(const QString& value)
{
    imgStatusOnline->setColor(PlayerPicture::StatusColor(value));
}

// The buttons follow the shown record's type, status and room.
void BuddyRowObject::SetBuddyType(const QString& value)
{
    for (ButtonWidget* button : {btnRemoveButton, btnSendChipsButton, btnChat, btnJoin, btnUnblock, btnAddBuddy})
        button->setVisible(false);

    const std::optional<BuddyTypeData> type = EnumFromName<BuddyTypeData>(value);
    if (!type) {
        // A player who is not a buddy (a search result): add him, unless he is one already.
        btnAddBuddy->setVisible(!_IsAlreadyAdded);
        return;
    }
    // A blocked player can only be unblocked; no other button is offered.
    if (*type == BuddyTypeData::block) {
        btnUnblock->setVisible(true);
        return;
    }
    const bool online = IsName(data.status, PlayerOnlineStatus::online);
    const TableManager* table = TableManager::Instance();
    // Without a TableManager the own room stays empty, so any room the buddy sits in counts as
    // another one.
    const QString ownRoom = table ? table->RoomId() : QString();
    // Only buddies added in the game can be removed here; a Facebook friend gets no such button.
    btnRemoveButton->setVisible(*type == BuddyTypeData::normal);
    btnSendChipsButton->setVisible(true);
    btnChat->setVisible(online);
    // Join needs an online buddy in a room other than the player's own. With the player in room
    // "r1", a buddy in "r2" can be joined, while one in "r1" or in no room cannot.
    btnJoin->setVisible(online && !data.room.roomId.isEmpty() && data.room.roomId != ownRoom);
}

void BuddyRowObject::SetPlayerProfilePictureType(const QString& value)
{
    PlayerPicture::Show(imgProfilePicture, value, _profilePictureUrl, _fbPlayerId, _playerAvatarId,
                        FacebookPictureQuality::normal, PlayerPicture::Cache::temporary);
}

void BuddyRowObject::RemoveBuddy()
{
    UIManager* ui = UIManager::Instance();
    if (!ui)
        return;
    // The row may be destroyed while the question is open, for instance when the list is loaded
    // again, so the confirmation checks that it still exists.
    QPointer<BuddyRowObject> self(this);
    ui->DisplayConfirmationPanel(
        QStringLiteral("Are you sure you want to remove friend?"), Constants::Text::Yes, Constants::Text::No,
        [self] {
            if (!self)
                return;
            // The row is hidden and stays in the list; AddBuddy makes it visible again if the same
            // player is added later.
            AwaitAnswer(self.data(),
                        APIManager::Instance()->social().BuddyAction(QStringLiteral("delete"), self->PlayerId()),
                        [self](const PlainEventResponse&) { self->objRow->setVisible(false); });
        },
        {});
}

void BuddyRowObject::UnBlockBuddy()
{
    // The server's message is shown for success and failure alike, but only success hides the row.
    APIManager::Instance()
        ->social()
        .BuddyAction(QStringLiteral("active"), PlayerId())
        .OnAnswer(this, [this](const PlainEventResponse& answer) {
            UIManager* ui = UIManager::Instance();
            ui->HideLoader();
            if (answer.IsSuccess())
                objRow->setVisible(false);
            ui->DisplayMessagePanel(answer.message);
        });
}

void BuddyRowObject::InviteBuddy()
{
    UIManager::Instance()->DisplayLoader(Constants::Message::PleaseWait);
    APIManager::Instance()->social().InviteBuddy(PlayerId()).OnAnswer(this, [this](const PlainEventResponse& answer) {
        UIManager* ui = UIManager::Instance();
        ui->HideLoader();
        // The row stays, since the player is still a valid search result; only the button goes, so
        // the same request cannot be sent twice from here.
        if (answer.IsSuccess())
            btnAddBuddy->setVisible(false);
        ui->DisplayMessagePanel(answer.message);
    });
}

void BuddyRowObject::OnSendChipsButtonTap()
{
    // The player's id can only be handed to a panel that exists; otherwise the Navigator is left
    // to deal with the panel's id alone.
    if (auto* sendChips = Navigator::Find<SendChipsPanel>(PanelId::sendChipsPanel))
        sendChips->OpenSendChipsPanel(PlayerId());
    else
        Navigator::OpenOrNotice(PanelId::sendChipsPanel);
}

void BuddyRowObject::OnChatButtonTap()
{
    // Taken before the close, because the id cannot be read from the row afterwards.
    const QString playerId = PlayerId();
    // Hiding the buddies panel destroys this row.
    m_panel->CloseBuddiesPanel();
    if (auto* chat = Navigator::Find<PersonalChatPanel>(PanelId::personalChatPanel))
        chat->OpenPersonalChatPanel(playerId);
}

void BuddyRowObject::OnJoinButtonTap()
{
    CallJoinRoomEvent();
}

void BuddyRowObject::CallJoinRoomEvent()
{
    // The callback captures this local pointer and not the row: closing the panel destroys the
    // row, and the list may have been reloaded before the join is done.
    BuddiesPanel* panel = m_panel;
    // Unlike the join from a notification, no second callback is given, as there is no invitation
    // to decline.
    BuddyTableJoin::Join(panel, QStringLiteral("Are you sure you want to leave the running table?"),
                         data.room.namespaceString, data.room.roomId, [panel] {
                             panel->CloseBuddiesPanel();
                             Navigator::Close(PanelId::lobbyPanel);
                             Navigator::Open(PanelId::gamePanel);
                         });
}
