/*
 * Shows another player's profile and offers chat, buddy, block and report actions on him.
 * OpenOtherPlayerProfile requests the profile, opens the panel when the answer arrives and, on
 * success, stores the player id that the button handlers use later. Two flags decide which button
 * of the Add/Remove and Block/Unblock pairs is visible. The buddy and block handlers change the
 * buttons only after the server has accepted the action, then show its message.
 */
#include "social/OtherPlayerProfile.h"

#include "social/PlayerPicture.h"
#include "social/ReportUserPanel.h"

#include "net/APIManager.h"
#include "services/AwaitAnswer.h"
#include "ui/Navigator.h"
#include "ui/TableSeatAccess.h"
#include "ui/UIManager.h"
#include "ui/Utility.h"

OtherPlayerProfile::OtherPlayerProfile(QObject* parent)
    : ProfilePanelBase("OtherPlayerProfile", parent)
{
    btnPrivateChat = MakeButton(QStringLiteral("btnPrivateChat"));
    btnAddBuddy = MakeButton(QStringLiteral("btnAddBuddy"));
    btnRemoveBuddy = MakeButton(QStringLiteral("btnRemoveBuddy"));
    btnBlockUser = MakeButton(QStringLiteral("btnBlockUser"));
    btnUnBlockUser = MakeButton(QStringLiteral("btnUnBlockUser"));
    btnReportUser = MakeButton(QStringLiteral("btnReportUser"));
    btnPrivateChat->setLabel(QStringLiteral("Chat"));
    btnAddBuddy->setLabel(QStringLiteral("Add Buddy"));
    btnRemoveBuddy->setLabel(QStringLiteral("Remove Buddy"));
    btnBlockUser->setLabel(QStringLiteral("Block"));
    btnUnBlockUser->setLabel(QStringLiteral("Unblock"));
    btnReportUser->setLabel(QStringLiteral("Report"));

    btnPrivateChat->OnTap(this, &OtherPlayerProfile::OpenPrivateChanelPanel);
    btnAddBuddy->OnTap(this, &OtherPlayerProfile::OnAddBuddyButtonTap);
    btnRemoveBuddy->OnTap(this, &OtherPlayerProfile::OnRemoveBuddyButtonTap);
    btnBlockUser->OnTap(this, &OtherPlayerProfile::OnBlockBuddyButtonTap);
    btnUnBlockUser->OnTap(this, &OtherPlayerProfile::OnUnBlockBuddyButtonTap);
    btnReportUser->OnTap(this, &OtherPlayerProfile::OnReportUserButtonTap);
    btnClose->OnTap(this, &OtherPlayerProfile::ClosePlayerProfile);
    // The block state comes first because SetAddBuddy reads it. Until a profile is loaded, the
    // panel offers Block and Add Buddy.
    SetIsBlock(true);
    SetAddBuddy(true);
}

// True means that blocking is on offer, so the player is not blocked now; false shows Unblock
// instead. The two buttons are never visible together.
void OtherPlayerProfile::SetIsBlock(bool value)
{
    _isBlock = value;
    btnBlockUser->setVisible(value);
    btnBlockUser->setInteractable(true);
    btnUnBlockUser->setVisible(!value);
    btnUnBlockUser->setInteractable(true);
}

// True offers Add Buddy, false offers Remove Buddy. Adding can be tapped only while _isBlock is
// true: for a blocked player with value true, the Add button is visible but disabled.
void OtherPlayerProfile::SetAddBuddy(bool value)
{
    _addBuddy = value;
    btnAddBuddy->setVisible(value);
    btnAddBuddy->setInteractable(value && _isBlock);
    btnRemoveBuddy->setVisible(!value);
    btnRemoveBuddy->setInteractable(true);
}

void OtherPlayerProfile::OpenOtherPlayerProfile(const QString& playerId)
{
    // Private chat is offered only while the own player sits at a table. If the game panel is not
    // found, or does not answer the seat query, the cast gives null and the button is hidden.
    const auto* table = dynamic_cast<const OwnSeatQuery*>(Navigator::Find(PanelId::gamePanel));
    btnPrivateChat->setVisible(table && table->IsOwnPlayerSeated());

    const auto answer = APIManager::Instance()->account().GetPlayerProfile(playerId);
    // The panel shows when the answer arrives, before the loader goes and whatever it says.
    answer.OnAnswer(this, [this](const EventResponse<GetPlayerProfileResponse>& reply) {
        MyExtension::Open(this);
        playerProfileResponse = reply.result;
    });
    AwaitAnswer(this, answer, [this](const EventResponse<GetPlayerProfileResponse>& reply) {
        const GetPlayerProfileResponse& profile = reply.result;
        // Stored before the rest is filled, since the add, remove, block, report and chat handlers
        // all send this id.
        SetPlayerId(profile.playerId);
        ShowProfile(profile);
        // The add offer depends on the block offer: block first.
        SetIsBlock(profile.isBlock);
        SetAddBuddy(profile.addBuddy);
        ShowPicture(profile);
    });
}

void OtherPlayerProfile::ShowPicture(const GetPlayerProfileResponse& profile)
{
    // The default picture replaces that of the previously shown player at once, and it remains if
    // a manual picture cannot be requested because there is no Utility.
    imgProfilePicture->setPicture(UIManager::Instance()->spriteDefaultProfilePicture);
    if (Utility::GetProfilePictureType(profile.profilePictureType) == ProfilePictureType::manual) {
        // The large picture, fetched afresh each time.
        if (Utility* utility = Utility::Instance())
            utility->DownloadImage(utility->GetDownloadBigImageLink(profile.profilePictureUrl), imgProfilePicture,
                                   false);
        return;
    }
    PlayerPicture::Show(imgProfilePicture, profile.profilePictureType, profile.profilePictureUrl, profile.fbPlayerId,
                        profile.avatarId, FacebookPictureQuality::large, PlayerPicture::Cache::none);
}

void OtherPlayerProfile::OnAddBuddyButtonTap()
{
    // The pair is swapped only on success, so after a refused invitation Add Buddy is still there
    // to try again.
    AwaitAnswer(this, APIManager::Instance()->social().InviteBuddy(_playerId), [this](const PlainEventResponse& reply) {
        btnAddBuddy->setVisible(false);
        btnRemoveBuddy->setVisible(true);
        btnRemoveBuddy->setInteractable(true);
        UIManager::Instance()->DisplayMessagePanel(reply.message);
    });
}

void OtherPlayerProfile::OnRemoveBuddyButtonTap()
{
    // The request is sent from the Yes handler alone; the empty last argument means that No
    // changes nothing.
    UIManager::Instance()->DisplayConfirmationPanel(
        QStringLiteral("Are you sure you want to remove friend?"), QStringLiteral("Yes"), QStringLiteral("No"),
        [this] {
            AwaitAnswer(this, APIManager::Instance()->social().BuddyAction(QStringLiteral("delete"), _playerId),
                        [this](const PlainEventResponse& reply) {
                            btnAddBuddy->setVisible(true);
                            btnAddBuddy->setInteractable(true);
                            btnRemoveBuddy->setVisible(false);
                            UIManager::Instance()->DisplayMessagePanel(reply.message);
                        });
        },
        {});
}

void OtherPlayerProfile::OnBlockBuddyButtonTap()
{
    AwaitAnswer(this, APIManager::Instance()->social().BuddyAction(QStringLiteral("block"), _playerId),
                [this](const PlainEventResponse& reply) {
                    // Now that the player is blocked, Unblock takes the place of Block. If the
                    // profile offered adding, that button is disabled too, in line with the rule
                    // in SetAddBuddy.
                    SetIsBlock(false);
                    if (_addBuddy)
                        btnAddBuddy->setInteractable(false);
                    UIManager::Instance()->DisplayMessagePanel(reply.message);
                });
}

// The action "active" lifts the block. The answer is handled directly here, so this handler checks
// for success itself: the message is shown either way, but Block returns, and adding is enabled
// again, only on success.
void OtherPlayerProfile::OnUnBlockBuddyButtonTap()
{
    // No loader: the answer alone changes the offer.
    APIManager::Instance()
        ->social()
        .BuddyAction(QStringLiteral("active"), _playerId)
        .OnAnswer(this, [this](const PlainEventResponse& reply) {
            UIManager* ui = UIManager::Instance();
            ui->HideLoader();
            if (reply.IsSuccess()) {
                SetIsBlock(true);
                if (_addBuddy)
                    btnAddBuddy->setInteractable(true);
            }
            ui->DisplayMessagePanel(reply.message);
        });
}

void OtherPlayerProfile::OnReportUserButtonTap()
{
    // The report panel needs the id of the player, so it is opened through its own method. If it
    // is not found, the navigator is left to open it or show a notice.
    if (auto* report = Navigator::Find<ReportUserPanel>(PanelId::reportUserPanel))
        report->OpenReportUserPanel(_playerId);
    else
        Navigator::OpenOrNotice(PanelId::reportUserPanel);
}

void OtherPlayerProfile::OpenPrivateChanelPanel()
{
    // The profile closes before the chat opens, so it does not stay over the conversation. The id
    // is a member and outlasts the closing; without a chat panel the profile just closes.
    MyExtension::Close(this);
    if (auto* chat = dynamic_cast<PrivateChatOpener*>(Navigator::Find(PanelId::chatPanel)))
        chat->OpenPrivateChatPanel(_playerId);
}

void OtherPlayerProfile::ClosePlayerProfile()
{
    MyExtension::Close(this);
}
