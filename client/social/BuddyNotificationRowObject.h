#pragma once

#include "net/LobbyRecords.h"
#include "ui/Widgets.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class NotificationPanel;

// One notification of the notification panel: the other player's picture and name, what
// happened, when, and the answers that fit its type.
class BuddyNotificationRowObject : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("rows belong to their panel")
    Q_PROPERTY(NodeWidget* objRow MEMBER objRow CONSTANT)
    Q_PROPERTY(ImageWidget* imgProfilePicture MEMBER imgProfilePicture CONSTANT)
    Q_PROPERTY(TextWidget* txtName MEMBER txtName CONSTANT)
    Q_PROPERTY(TextWidget* txtMessage MEMBER txtMessage CONSTANT)
    Q_PROPERTY(TextWidget* txtTime MEMBER txtTime CONSTANT)
    Q_PROPERTY(ButtonWidget* btnRead MEMBER btnRead CONSTANT)
    Q_PROPERTY(ButtonWidget* btnAccept MEMBER btnAccept CONSTANT)
    Q_PROPERTY(ButtonWidget* btnDecline MEMBER btnDecline CONSTANT)
    Q_PROPERTY(ButtonWidget* btnBlockUser MEMBER btnBlockUser CONSTANT)
    Q_PROPERTY(ButtonWidget* btnJoinTable MEMBER btnJoinTable CONSTANT)
    Q_PROPERTY(ButtonWidget* btnReply MEMBER btnReply CONSTANT)
public:
    explicit BuddyNotificationRowObject(NotificationPanel* panel);

    // The row itself: hidden once it has been answered.
    NodeWidget* objRow;
    ImageWidget* imgProfilePicture;
    TextWidget* txtName;
    TextWidget* txtMessage;
    TextWidget* txtTime;
    ButtonWidget* btnRead;
    ButtonWidget* btnAccept;
    ButtonWidget* btnDecline;
    ButtonWidget* btnBlockUser;
    ButtonWidget* btnJoinTable;
    ButtonWidget* btnReply;

    BuddyNotificationObject data;

    void SetData(const BuddyNotificationObject& notification);
    QString NotificationType() const { return _buddyType; }
    void SetNotificationType(const QString& value);

    Q_INVOKABLE void OnReadButtonTap();
    Q_INVOKABLE void OnAcceptButtonTap();
    Q_INVOKABLE void OnDeclineButtonTap();
    Q_INVOKABLE void OnBlockButtonTap();
    Q_INVOKABLE void OnJoinTableButtonTap();
    Q_INVOKABLE void OnReplyButtonTap();

private:
    // Sends the answer; its acknowledgement takes the row away (or shows the server's refusal).
    void SendAction(const QString& action, bool displayLoader);

    NotificationPanel* m_panel;
    QString _fbPlayerId;
    QString _profilePictureUrl;
    qint32 _playerAvatarId = 0;
    QString _nameSpace;
    QString _roomId;
    QString _playerId;
    QString _buddyType;
};
