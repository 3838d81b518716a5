/*
 * Declares the object behind one row of the buddies panel: public widget pointers that QML binds
 * to, the record the row stands for, and slots that QML calls by name. The panel works with the
 * row through the inline lookups, which read the stored record, while the setters take single
 * values of it. The rows cannot be created from QML and get their panel through the constructor.
 */
#pragma once

#include "net/LobbyRecords.h"
#include "ui/Widgets.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// A forward declaration is enough, because this header holds the panel only as a pointer.
class BuddiesPanel;

// One player of the buddies panel's list: picture, online dot, serial number, name, level and
// chips, and the actions that fit the player's relation to the own player (remove, send chips,
// chat, join the player's table, unblock, add as buddy).
class BuddyRowObject : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("rows belong to their panel")
    Q_PROPERTY(NodeWidget* objRow MEMBER objRow CONSTANT)
    Q_PROPERTY(ImageWidget* imgProfilePicture MEMBER imgProfilePicture CONSTANT)
    Q_PROPERTY(ImageWidget* imgStatusOnline MEMBER imgStatusOnline CONSTANT)
    Q_PROPERTY(TextWidget* txtSerialNumber MEMBER txtSerialNumber CONSTANT)
    Q_PROPERTY(TextWidget* txtPlayerName MEMBER txtPlayerName CONSTANT)
    Q_PROPERTY(TextWidget* txtPlayerLevel MEMBER txtPlayerLevel CONSTANT)
    Q_PROPERTY(TextWidget* txtPlayerChips MEMBER txtPlayerChips CONSTANT)
    Q_PROPERTY(ButtonWidget* btnRemoveButton MEMBER btnRemoveButton CONSTANT)
    Q_PROPERTY(ButtonWidget* btnSendChipsButton MEMBER btnSendChipsButton CONSTANT)
    Q_PROPERTY(ButtonWidget* btnChat MEMBER btnChat CONSTANT)
    Q_PROPERTY(ButtonWidget* btnJoin MEMBER btnJoin CONSTANT)
    Q_PROPERTY(ButtonWidget* btnUnblock MEMBER btnUnblock CONSTANT)
    Q_PROPERTY(ButtonWidget* btnAddBuddy MEMBER btnAddBuddy CONSTANT)
public:
    explicit BuddyRowObject(BuddiesPanel* panel);

    // The row itself: hidden after its player was removed or unblocked.
    NodeWidget* objRow;
    // The properties above are CONSTANT, so QML may read each pointer once and keep it. The
    // widgets therefore have to exist when the constructor ends and must not be replaced later;
    // change their contents instead.
    ImageWidget* imgProfilePicture;
    ImageWidget* imgStatusOnline;
    TextWidget* txtSerialNumber;
    TextWidget* txtPlayerName;
    TextWidget* txtPlayerLevel;
    TextWidget* txtPlayerChips;
    ButtonWidget* btnRemoveButton;
    ButtonWidget* btnSendChipsButton;
    ButtonWidget* btnChat;
    ButtonWidget* btnJoin;
    ButtonWidget* btnUnblock;
    ButtonWidget* btnAddBuddy;

    // IsAvailable and PlayerId answer from this record, so a row matches the player whose entry
    // was stored here last.
    BuddyListObject data;

    void SetData(const BuddyListObject& entry);
    void UpdateData(const BuddyListObject& entry);

    void SetSerialNumber(int value);
    void SetPlayerName(const QString& value);
    // 64 bits wide, so a stack above 2,147,483,647 chips still fits.
    void SetPlayerChips(qint64 value);
    void SetPlayerLevel(qint64 value);
    void SetPlayerStatus(const QString& value);
    void SetBuddyType(const QString& value);
    void SetPlayerProfilePictureType(const QString& value);

    bool IsAvailable(const QString& playerId) const { return data.playerId == playerId; }
    QString PlayerId() const { return data.playerId; }
    bool IsAlreadyAdded() const { return _IsAlreadyAdded; }

    Q_INVOKABLE void RemoveBuddy();
    Q_INVOKABLE void UnBlockBuddy();
    Q_INVOKABLE void InviteBuddy();
    Q_INVOKABLE void OnSendChipsButtonTap();
    Q_INVOKABLE void OnChatButtonTap();
    Q_INVOKABLE void OnJoinButtonTap();

private:
    void CallJoinRoomEvent();

    // Has no default value, so the constructor must set it before a method uses it.
    BuddiesPanel* m_panel;
    QString _fbPlayerId;
    QString _profilePictureUrl;
    qint32 _playerAvatarId = 0;
    QString _buddyType;
    QString _playerStatus;
    bool _IsAlreadyAdded = false;
};
