#pragma once

#include "core/Clock.h"
#include "game/TableState.h"
#include "net/EventSubscriptions.h"
#include "ui/Utility.h"
#include "ui/Widgets.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class GamePanel;
class PlayerPanel;

// The view of one occupied seat: picture, name, chips, the three closed and open cards, the
// turn-timer ring, the last-action badge, the held gift, the dealer icon, crown and winner
// animation, and the chat bubble. It belongs to one layout slot (PlayerPanel), is shown while a
// player sits there and listens to "OnPlayerLeft" while shown. Its player data and what it
// shows of the cards and the timer are the table state's seat of its slot while its layout is in
// use (Bind), and its own otherwise. Its timed sequences (the turn timer, the open-cards
// sequence) run on the clock with the seat as their owner and end when the seat is hidden.
class TeenPattiPlayer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("seat views belong to their slot")
    Q_PROPERTY(bool shown READ IsShown NOTIFY shownChanged)
    Q_PROPERTY(TextWidget* txtName MEMBER txtName CONSTANT)
    Q_PROPERTY(TextWidget* txtPlayerChips MEMBER txtPlayerChips CONSTANT)
    Q_PROPERTY(ImageWidget* imgProfilePicture MEMBER imgProfilePicture CONSTANT)
    Q_PROPERTY(ButtonWidget* btnTapOnPlayerProfile MEMBER btnTapOnPlayerProfile CONSTANT)
    Q_PROPERTY(NodeWidget* cardHolder MEMBER cardHolder CONSTANT)
    Q_PROPERTY(NodeWidget* transformCardContainer MEMBER transformCardContainer CONSTANT)
    Q_PROPERTY(QList<ImageWidget*> playerCards MEMBER playerCards CONSTANT)
    Q_PROPERTY(QList<NodeWidget*> cardPlaces MEMBER cardPlaces CONSTANT)
    Q_PROPERTY(NodeWidget* transformOpenCardContainer MEMBER transformOpenCardContainer CONSTANT)
    Q_PROPERTY(QList<ImageWidget*> playerOpenCards MEMBER playerOpenCards CONSTANT)
    Q_PROPERTY(ImageWidget* imgPlayerTurnTimer MEMBER imgPlayerTurnTimer CONSTANT)
    Q_PROPERTY(ImageWidget* imgGift MEMBER imgGift CONSTANT)
    Q_PROPERTY(ButtonWidget* btnOpenGiftPanel MEMBER btnOpenGiftPanel CONSTANT)
    Q_PROPERTY(NodeWidget* lastActionBadge MEMBER lastActionBadge CONSTANT)
    Q_PROPERTY(ImageWidget* imgLastAction MEMBER imgLastAction CONSTANT)
    Q_PROPERTY(TextWidget* txtLastAction MEMBER txtLastAction CONSTANT)
    Q_PROPERTY(ImageWidget* imgCrown MEMBER imgCrown CONSTANT)
    Q_PROPERTY(ImageWidget* iconDealer MEMBER iconDealer CONSTANT)
    Q_PROPERTY(NodeWidget* animationWinner MEMBER animationWinner CONSTANT)
    Q_PROPERTY(ImageWidget* chatBubble MEMBER chatBubble CONSTANT)
    Q_PROPERTY(TextWidget* txtChatMessage MEMBER txtChatMessage CONSTANT)
public:
    static constexpr int kCardCount = 3;
    static constexpr int kNameLength = 8;
    // The own seat is drawn larger, with room for a longer name.
    static constexpr int kOwnNameLength = 16;

    TeenPattiPlayer(GamePanel* table, PlayerPanel* slot);

    TextWidget* txtName;
    TextWidget* txtPlayerChips;
    ImageWidget* imgProfilePicture;
    ButtonWidget* btnTapOnPlayerProfile;
    NodeWidget* cardHolder;
    NodeWidget* transformCardContainer;
    QList<ImageWidget*> playerCards;
    // Where the three closed cards lie on the canvas (position, scale and turn), kept with the
    // slot's scale: the dealt cards fly there (TableLayout::SeatCard).
    QList<NodeWidget*> cardPlaces;
    NodeWidget* transformOpenCardContainer;
    QList<ImageWidget*> playerOpenCards;
    ImageWidget* imgPlayerTurnTimer;
    ImageWidget* imgGift;
    ButtonWidget* btnOpenGiftPanel;
    NodeWidget* lastActionBadge;
    ImageWidget* imgLastAction;
    TextWidget* txtLastAction;
    ImageWidget* imgCrown;
    ImageWidget* iconDealer;
    NodeWidget* animationWinner;
    ImageWidget* chatBubble;
    TextWidget* txtChatMessage;

    // Keeps the player data and display flags in `seat` (the table state's seat of the slot) from
    // now on; nullptr takes a copy of them back into the seat view.
    void Bind(SeatState* seat);

    // --- Player data ---------------------------------------------------------------------------
    QString PlayerId() const { return m_seat->playerId; }
    void SetPlayerId(const QString& value);
    QString FbPlayerId() const { return _fbPlayerId; }
    void SetFbPlayerId(const QString& value) { _fbPlayerId = value; }
    QString PlayerName() const { return m_seat->playerName; }
    void SetPlayerName(const QString& value);
    qint64 PlayerChips() const { return m_seat->playerChips; }
    void SetPlayerChips(qint64 value);
    ProfilePictureType PlayerProfilePictureType() const { return _profilePictureType; }
    // Loads the picture of the type; FbPlayerId, ProfilePictureUrl and PlayerAvatarId come first.
    void SetPlayerProfilePictureType(ProfilePictureType value);
    QString ProfilePictureUrl() const { return _profilePictureUrl; }
    void SetProfilePictureUrl(const QString& value) { _profilePictureUrl = value; }
    qint32 PlayerAvatarId() const { return _playerAvatarId; }
    void SetPlayerAvatarId(qint32 value) { _playerAvatarId = value; }
    void SetProfilePictureSprite(const QString& picture);
    void SetGift(const QString& picture);

    // --- Showing -------------------------------------------------------------------------------
    bool IsShown() const { return m_shown; }
    // Shown: the winner animation hidden, "OnPlayerLeft" registered.
    void Show();
    // Hidden: sequences stopped, handler removed, the seat emptied (see the .cpp).
    void Hide();

    // --- Operations of the table ---------------------------------------------------------------
    void ResetProfilePicture();
    void LastAction(const QString& lastAction, qint64 betAmount);
    void ResetLastAction();
    void DisplayTurnTimerAnimation(double timer);
    void StopTurnTimerAnimation();
    void ClosePlayerTimer();
    void CloseCardContainer();
    void OpenCardContainer();
    void OpenCards();
    void OpenCards(const QStringList& cards);
    void OpenClosedCards();
    void PlayerPacked();
    void PlayerTimeOut();
    void OpenDealerIcon();
    void CloseDealerIcon();
    void StartWinnerAnimation();
    void StopWinnerAnimation();
    void HideCrown();
    void GroupChatMessage(const QString& text);
    void PrivateChatMessage(const QString& text);
    Q_INVOKABLE void TapOnPlayerProfile();
    Q_INVOKABLE void OpenGiftPanel();

    // The seat's places on the canvas, with the slot's position and scale (TableLayout): the
    // middle of the seat, its chips text and its held gift. Chips and gifts fly from and to them.
    QPointF CentrePlace() const;
    QPointF ChipsPlace() const;
    QPointF GiftPlace() const;

    // Gives every widget of the seat the slot's number (the automation index of seat widgets).
    void SetSlotIndex(int slot);
    // The name text: the player's name cut to the length the seat has room for.
    void ShowName();

signals:
    void shownChanged();

private:
    void OnPlayerLeft(const PlayerLeftResponse& record);
    void PlaceCards();
    void ShowChatBubble(const QString& text, const QColor& background, const QColor& textColor);
    Sequence TurnTimer(double timer);
    Sequence OpenCardsSequence(QStringList cards);
    QList<WidgetState*> AllWidgets() const;

    QString _fbPlayerId;
    ProfilePictureType _profilePictureType = ProfilePictureType::avatar;
    QString _profilePictureUrl;
    qint32 _playerAvatarId = 0;

    GamePanel* m_table;
    PlayerPanel* m_slot;
    // The seat's data while no table state holds it.
    SeatState m_detached;
    SeatState* m_seat = &m_detached;
    bool m_shown = false;
    Clock::Id m_turnTimer = 0;
    Clock::Id m_openCards = 0;
    EventSubscriptions m_events;
};
