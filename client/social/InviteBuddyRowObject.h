#pragma once

#include "net/LobbyRecords.h"
#include "ui/Widgets.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// One buddy of the invitation panel: picture, online dot, name and the check box that chooses
// him for the invitation.
class InviteBuddyRowObject : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("rows belong to their panel")
    Q_PROPERTY(NodeWidget* objRow MEMBER objRow CONSTANT)
    Q_PROPERTY(ImageWidget* imgProfilePicture MEMBER imgProfilePicture CONSTANT)
    Q_PROPERTY(ImageWidget* imgStatusOnline MEMBER imgStatusOnline CONSTANT)
    Q_PROPERTY(TextWidget* txtPlayerName MEMBER txtPlayerName CONSTANT)
    Q_PROPERTY(ToggleWidget* toggleSelect MEMBER toggleSelect CONSTANT)
public:
    InviteBuddyRowObject();

    // The row itself: hidden while its buddy is not in the shown list.
    NodeWidget* objRow;
    ImageWidget* imgProfilePicture;
    ImageWidget* imgStatusOnline;
    TextWidget* txtPlayerName;
    ToggleWidget* toggleSelect;

    BuddyListObject data;

    void SetData(const BuddyListObject& buddy);
    void UpdateData(const BuddyListObject& buddy);
    bool IsAvailable(const QString& playerId) const { return _playerId == playerId; }

    bool IsSelected() const { return toggleSelect->checked(); }
    void SetIsSelected(bool value) { toggleSelect->SetChecked(value); }
    QString PlayerStatus() const { return _playerStatus; }
    QString PlayerId() const { return _playerId; }

private:
    void SetPlayerStatus(const QString& value);
    void LoadPicture();

    QString _playerId;
    QString _fbPlayerId;
    QString _profilePictureUrl;
    qint32 _playerAvatarId = 0;
    QString _playerStatus;
};
