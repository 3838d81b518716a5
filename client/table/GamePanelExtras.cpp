/*
 * Handles the messages and buttons of the table that lie beside the round itself. An event handler
 * finds the seat views by player id, sets the chip totals sent by the server, and passes the rest
 * to the panel concerned, which Navigator looks up at each use. If that panel is not found, an
 * event skips its part, while the chat and tip buttons tell the player that the feature is not
 * available.
 */
#include "table/GamePanel.h"

#include "table/ChangeDealerPanel.h"
#include "table/ChatPanel.h"
#include "table/GiftStorePanel.h"
#include "table/TeenPattiPlayer.h"

#include "core/Constants.h"
#include "services/SharingManager.h"
#include "state/TableManager.h"
#include "ui/ChipStoreEntrance.h"
#include "ui/UIManager.h"

#include <QPointer>

// The extras of the table: dealer changes and tips, table and private chat, gifts, the low-chips
// offer, and the buttons that open the panels of other screens.

void GamePanel::OnTipToDealer(const TipToDealerResponse& record)
{
    TeenPattiPlayer* seat = GetTeenPattiPlayerObject(record.playerId);
    if (!seat)
        return;
    // The total is set as sent, and tipAmount serves only the flight: with a tip of 50 and
    // playerChips of 950, the seat gets 950 and nothing is subtracted here.
    seat->SetPlayerChips(record.playerChips);
    if (ChangeDealerPanel* dealer = Navigator::Find<ChangeDealerPanel>(PanelId::changeDealerPanel))
        dealer->FlyTip(seat, record.tipAmount);
}

void GamePanel::OnGroupChat(const GroupChatResponse& record)
{
    // Seat and chat panel are served independently, so a message from someone without a seat still
    // reaches the chat.
    if (TeenPattiPlayer* seat = GetTeenPattiPlayerObject(record.playerId))
        seat->GroupChatMessage(record.message);
    if (ChatPanel* chat = Navigator::Find<ChatPanel>(PanelId::chatPanel))
        chat->ReceiveGroupChat(record);
}

void GamePanel::OnPrivateChat(const PrivateChatResponse& record)
{
    const QString own = m_state.OwnPlayerId();
    // Only the two partners of the conversation see it. The text appears at the sender's seat, so
    // an own message shows at the own seat.
    if (own.isEmpty() || (record.fromPlayerId != own && record.toPlayerId != own))
        return;
    if (TeenPattiPlayer* seat = GetTeenPattiPlayerObject(record.fromPlayerId))
        seat->PrivateChatMessage(record.message);
    if (ChatPanel* chat = Navigator::Find<ChatPanel>(PanelId::chatPanel))
        chat->ReceivePrivateChat(record);
}

void GamePanel::OnChangeDealer(const ChangeDealerResponse& record)
{
    // The new dealer is stored even when the player who made the change has no seat here; only the
    // chips and the action line depend on the seat.
    if (TableManager* table = TableManager::Instance())
        table->SetDealerId(record.dealerPic);
    if (TeenPattiPlayer* seat = GetTeenPattiPlayerObject(record.playerId)) {
        seat->SetPlayerChips(record.playerChips);
        SetPlayerActionNotification(seat->PlayerName() + QStringLiteral(" has just changed the dealer."));
    }
}

void GamePanel::OnPlayerSuspended(const PlayerSuspendedResponse&)
{ }

void GamePanel::OnGiftSend(const GiftSendResponse& record)
{
    TeenPattiPlayer* giver = GetTeenPattiPlayerObject(record.fromPlayerId);
    if (giver)
        giver->SetPlayerChips(record.fromPlayerChips);
    TeenPattiPlayer* receiver = GetTeenPattiPlayerObject(record.toPlayerId);
    // Either player may be null when not seated, and both are passed on as they are, so FlyGift
    // has to accept null. The receiver's gift picture is set as soon as the call returns and does
    // not depend on the store panel.
    if (GiftStorePanel* store = Navigator::Find<GiftStorePanel>(PanelId::giftStorePanel))
        store->FlyGift(giver, receiver, record.giftId);
    if (receiver) {
        if (const UIManager* ui = UIManager::Instance())
            receiver->SetGift(ui->GetGiftSprite(record.giftId));
    }
}

void GamePanel::OnGiftSendToAll(const GiftSendToAllResponse& record)
{
    TeenPattiPlayer* giver = GetTeenPattiPlayerObject(record.fromPlayerId);
    // One total covers the whole round of gifts: with three receivers the giver's chips are set
    // once, while the loop below starts three flights.
    if (giver)
        giver->SetPlayerChips(record.fromPlayerChips);
    const UIManager* ui = UIManager::Instance();
    GiftStorePanel* store = Navigator::Find<GiftStorePanel>(PanelId::giftStorePanel);
    for (const QString& id : record.toPlayerId) {
        TeenPattiPlayer* receiver = GetTeenPattiPlayerObject(id);
        if (store)
            store->FlyGift(giver, receiver, record.giftId);
        if (receiver && ui)
            receiver->SetGift(ui->GetGiftSprite(record.giftId));
    }
}

void GamePanel::OnLowChipsAction(const LowChips& record)
{
    UIManager* ui = UIManager::Instance();
    if (!ui)
        return;
    // The dialog can outlive this panel. QPointer turns null when the panel is destroyed, so a
    // late Yes then does nothing; No has no action at all.
    QPointer<GamePanel> self(this);
    ui->DisplayConfirmationPanel(record.message, Constants::Text::Yes, Constants::Text::No,
                                 [self] {
                                     if (self)
                                         ChipStore::OpenChips();
                                 },
                                 {});
}

TextWidget* GamePanel::NewChatCounterText() const
{
    // The property that reads this is declared CONSTANT, so QML does not ask again: the chat panel
    // has to be registered before the first read, or the badge stays null.
    const ChatPanel* chat = Navigator::Find<ChatPanel>(PanelId::chatPanel);
    return chat ? chat->txtNewChatCounter : nullptr;
}

void GamePanel::ShowFeatureNotAvailable()
{
    if (UIManager* ui = UIManager::Instance())
        ui->DisplayMessagePanel(Constants::Message::FeatureNotAvailable);
}

void GamePanel::OnBuddiesButtonTap()
{
    // Opening by id keeps this screen free of the target panel's type and header; the other plain
    // panel buttons below work the same way.
    Navigator::OpenOrNotice(PanelId::buddiesPanel);
}

void GamePanel::OnLeaderboardButtonTap()
{
    Navigator::OpenOrNotice(PanelId::leaderboardPanel);
}

void GamePanel::OnChipStoreButtonTap()
{
    ChipStore::OpenChips();
}

void GamePanel::OnNotificationButtonTap()
{
    Navigator::OpenOrNotice(PanelId::notificationPanel);
}

void GamePanel::OnInfoButtonTap()
{
    Navigator::OpenOrNotice(PanelId::tableInfoPanel);
}

void GamePanel::OnSettingsButtonTap()
{
    Navigator::OpenOrNotice(PanelId::gameSettingPanel);
}

void GamePanel::OnMenuButtonTap()
{
    Navigator::OpenOrNotice(PanelId::menuPanel);
}

void GamePanel::OnDealerButtonTap()
{
    Navigator::OpenOrNotice(PanelId::changeDealerPanel);
}

void GamePanel::OnChatButtonTap()
{
    // Needs the concrete panel, since the button opens the group chat in particular and not just
    // the panel.
    if (ChatPanel* chat = Navigator::Find<ChatPanel>(PanelId::chatPanel))
        chat->OpenGroupChatPanel();
    else
        ShowFeatureNotAvailable();
}

void GamePanel::OnCameraButtonTap()
{
    if (SharingManager* sharing = SharingManager::Instance())
        sharing->TakeScreenShotAndShare();
    else
        ShowFeatureNotAvailable();
}

void GamePanel::OnTipButtonTap()
{
    // No chips change at the tap; the seat is updated when the server's record reaches
    // OnTipToDealer.
    if (ChangeDealerPanel* dealer = Navigator::Find<ChangeDealerPanel>(PanelId::changeDealerPanel))
        dealer->TipFromTable();
    else
        ShowFeatureNotAvailable();
}
