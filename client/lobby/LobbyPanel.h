/*
 * Declares the lobby as a set of widgets that QML draws and a set of handlers that C++ wires to
 * them. The widgets are exposed as constant properties, and changes happen inside the widgets, not
 * by replacing them. Tap handlers and RefreshProfile can also be called from QML, while the
 * display setters are plain methods driven by UserManager, the counter poll and the profile
 * answer. The single piece of state kept here between showings is the flash-sale flag, written by
 * a profile answer and read by the next showing.
 */
#pragma once

#include "lobby/MiniGamesPanel.h"

#include "net/APIManager.h"
#include "ui/Panel.h"

// The home screen after login: the player's chips, diamonds, level and picture, the two counter
// badges, the free-chips mark of unverified players, quick play, the table choices, the mini
// games and the buttons that lead to every other screen. Each showing refreshes the profile and
// asks for the daily bonus.
class LobbyPanel : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("panels are created by the composition root")
    Q_PROPERTY(TextWidget* txtPlayerName MEMBER txtPlayerName CONSTANT)
    Q_PROPERTY(TextWidget* txtChipsValue MEMBER txtChipsValue CONSTANT)
    Q_PROPERTY(TextWidget* txtDiamondValue MEMBER txtDiamondValue CONSTANT)
    Q_PROPERTY(TextWidget* txtXPLevelValue MEMBER txtXPLevelValue CONSTANT)
    Q_PROPERTY(ImageWidget* imgLevelProgressbar MEMBER imgLevelProgressbar CONSTANT)
    Q_PROPERTY(ImageWidget* imgProfilePicture MEMBER imgProfilePicture CONSTANT)
    Q_PROPERTY(NodeWidget* notificationBadge MEMBER notificationBadge CONSTANT)
    Q_PROPERTY(TextWidget* txtNotificationCounter MEMBER txtNotificationCounter CONSTANT)
    Q_PROPERTY(NodeWidget* onlinePlayerBadge MEMBER onlinePlayerBadge CONSTANT)
    Q_PROPERTY(TextWidget* txtOnlinePlayerCounter MEMBER txtOnlinePlayerCounter CONSTANT)
    Q_PROPERTY(ButtonWidget* free1crChips MEMBER free1crChips CONSTANT)
    Q_PROPERTY(MiniGamesPanel* miniGamesPanel MEMBER miniGamesPanel CONSTANT)
    Q_PROPERTY(ButtonWidget* btnPlayerProfile MEMBER btnPlayerProfile CONSTANT)
    Q_PROPERTY(ButtonWidget* btnFreeChips MEMBER btnFreeChips CONSTANT)
    Q_PROPERTY(ButtonWidget* btnSpecialOffer MEMBER btnSpecialOffer CONSTANT)
    Q_PROPERTY(ButtonWidget* btnBuddies MEMBER btnBuddies CONSTANT)
    Q_PROPERTY(ButtonWidget* btnLikeButton MEMBER btnLikeButton CONSTANT)
    Q_PROPERTY(ButtonWidget* btnSetting MEMBER btnSetting CONSTANT)
    Q_PROPERTY(ButtonWidget* btnLeaderboard MEMBER btnLeaderboard CONSTANT)
    Q_PROPERTY(ButtonWidget* btnQuickPlay MEMBER btnQuickPlay CONSTANT)
    Q_PROPERTY(ButtonWidget* btnPlayHukum MEMBER btnPlayHukum CONSTANT)
    Q_PROPERTY(ButtonWidget* btnNoLimitTable MEMBER btnNoLimitTable CONSTANT)
    Q_PROPERTY(ButtonWidget* btnCreatePrivateTable MEMBER btnCreatePrivateTable CONSTANT)
    Q_PROPERTY(ButtonWidget* btnPlayOnTable MEMBER btnPlayOnTable CONSTANT)
    Q_PROPERTY(ButtonWidget* btnMiniGame MEMBER btnMiniGame CONSTANT)
    Q_PROPERTY(ButtonWidget* btnOpenNotificationPanel MEMBER btnOpenNotificationPanel CONSTANT)
    Q_PROPERTY(ButtonWidget* btnDailyBonus MEMBER btnDailyBonus CONSTANT)
    Q_PROPERTY(ButtonWidget* btnFlashSale MEMBER btnFlashSale CONSTANT)
    Q_PROPERTY(ButtonWidget* btnChipStore MEMBER btnChipStore CONSTANT)
    Q_PROPERTY(ButtonWidget* btnDiamondStore MEMBER btnDiamondStore CONSTANT)
public:
    // Creates the widgets and makes the subscriptions, so the UserManager instance has to exist
    // before the lobby is built.
    explicit LobbyPanel(QObject* parent = nullptr);

    // These pointers are set in the constructor and must not be replaced afterwards: their
    // properties are CONSTANT, so QML has no change signal to notice a new object.
    TextWidget* txtPlayerName;
    TextWidget* txtChipsValue;
    TextWidget* txtDiamondValue;
    TextWidget* txtXPLevelValue;
    // Filled from 0 to 1, where 1 stands for level 100 or above.
    ImageWidget* imgLevelProgressbar;
    ImageWidget* imgProfilePicture;
    // Visible only while its counter is not zero; the same holds for onlinePlayerBadge.
    NodeWidget* notificationBadge;
    TextWidget* txtNotificationCounter;
    NodeWidget* onlinePlayerBadge;
    TextWidget* txtOnlinePlayerCounter;
    // Shown by a profile answer for an unverified player, and hidden by a later answer or by
    // UserManager's verifiedChanged.
    ButtonWidget* free1crChips;
    // Created by the lobby with itself as parent, and hidden together with it.
    MiniGamesPanel* miniGamesPanel;

    // The buttons carry no logic of their own; the constructor connects each one to the matching
    // handler below.
    ButtonWidget* btnPlayerProfile;
    ButtonWidget* btnFreeChips;
    ButtonWidget* btnSpecialOffer;
    ButtonWidget* btnBuddies;
    ButtonWidget* btnLikeButton;
    ButtonWidget* btnSetting;
    ButtonWidget* btnLeaderboard;
    ButtonWidget* btnQuickPlay;
    ButtonWidget* btnPlayHukum;
    ButtonWidget* btnNoLimitTable;
    ButtonWidget* btnCreatePrivateTable;
    ButtonWidget* btnPlayOnTable;
    ButtonWidget* btnMiniGame;
    ButtonWidget* btnOpenNotificationPanel;
    ButtonWidget* btnDailyBonus;
    ButtonWidget* btnFlashSale;
    // The "+" beside the chips and the diamonds: the chip store on that tab.
    ButtonWidget* btnChipStore;
    ButtonWidget* btnDiamondStore;

    // The flash-sale flag of the last profile reply; survives hiding and showing.
    bool isFlashSale = false;

    // The handlers take no arguments and are bound with OnTap in the constructor. Being invokable,
    // they can be called from QML as well, with the same effect as a tap.
    Q_INVOKABLE void OnPlayerProfileButtonTap();
    Q_INVOKABLE void OnFreeChipsButtonTap();
    Q_INVOKABLE void OnFreeChipsMarkTap();
    Q_INVOKABLE void OnSpecialOfferButtonTap();
    Q_INVOKABLE void OnBuddiesButtonTap();
    Q_INVOKABLE void OnLikeButtonTap();
    Q_INVOKABLE void OnSettingButtonTap();
    Q_INVOKABLE void OnLeaderboardButtonTap();
    // Joins a table straight away, unlike the other table buttons, which lead to a panel first.
    Q_INVOKABLE void OnQuickPlayButtonTap();
    Q_INVOKABLE void OnPlayHukumButtonTap();
    Q_INVOKABLE void OnNoLimitTableButtonTap();
    Q_INVOKABLE void OnCreatePrivateTableButtonTap();
    Q_INVOKABLE void OnPlayOnTableButtonTap();
    Q_INVOKABLE void OnMiniGameButtonTap();
    Q_INVOKABLE void OnDailyBonusButtonTap();
    Q_INVOKABLE void OnFlashSaleButtonTap();
    Q_INVOKABLE void OnChipStoreButtonTap();
    Q_INVOKABLE void OnDiamondStoreButtonTap();
    Q_INVOKABLE void OpenNotificationPanel();
    // Sends "PlayerProfile" again (the counter poll does after each successful answer).
    Q_INVOKABLE void RefreshProfile();

    // Display setters.
    void SetChips(qint64 value);
    // Written with at least two digits, unlike the chips, which use the game's own number format.
    void SetDiamonds(qint32 value);
    // Sets the level text and the bar together.
    void SetXPLevel(qint32 value);
    // Sets the bar alone and ignores values of zero or less.
    void SetXPLevelProgress(float value);
    // Takes an empty string as a request for the default picture.
    void SetProfilePicture(const QString& picture);
    void SetNotificationCounter(qint32 value);
    void SetBuddyOnlineCounter(qint32 value);

    // Replaces the panel's back handling with the exit popup.
    void OnBackKeyPressed() override;

signals:
    // A daily bonus is due: the daily-bonus panel fills itself from it and shows.
    void dailyBonusDue(const GetDailyBonusResponse& bonus);

protected:
    // Runs on each showing, so what it does must bear repeating; one-time wiring belongs in the
    // constructor.
    void OnShown() override;
    // Closes the mini-games chooser along with the lobby.
    void OnHidden() override;

private:
    // The one place where a profile answer is applied, whichever caller of RefreshProfile asked
    // for it.
    void OnPlayerProfileResponse(const EventResponse<PlayerProfileResponse>& answer);
};
