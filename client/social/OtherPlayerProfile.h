#pragma once

#include "social/ProfilePanelBase.h"
#include "ui/ProfileOpeners.h"

// Another player's profile, opened from that player's seat: the common fields, the private chat
// at the table (offered only while the own player is seated), add or remove as buddy, block or
// unblock, and the report.
class OtherPlayerProfile : public ProfilePanelBase, public OtherProfileOpener
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("panels are created by the composition root")
    Q_PROPERTY(ButtonWidget* btnPrivateChat MEMBER btnPrivateChat CONSTANT)
    Q_PROPERTY(ButtonWidget* btnAddBuddy MEMBER btnAddBuddy CONSTANT)
    Q_PROPERTY(ButtonWidget* btnRemoveBuddy MEMBER btnRemoveBuddy CONSTANT)
    Q_PROPERTY(ButtonWidget* btnBlockUser MEMBER btnBlockUser CONSTANT)
    Q_PROPERTY(ButtonWidget* btnUnBlockUser MEMBER btnUnBlockUser CONSTANT)
    Q_PROPERTY(ButtonWidget* btnReportUser MEMBER btnReportUser CONSTANT)
public:
    explicit OtherPlayerProfile(QObject* parent = nullptr);

    ButtonWidget* btnPrivateChat;
    ButtonWidget* btnAddBuddy;
    ButtonWidget* btnRemoveBuddy;
    ButtonWidget* btnBlockUser;
    ButtonWidget* btnUnBlockUser;
    ButtonWidget* btnReportUser;

    // The last record the server sent.
    GetPlayerProfileResponse playerProfileResponse;

    QString PlayerId() const { return _playerId; }
    void SetPlayerId(const QString& value) { _playerId = value; }
    // True: the player is not blocked by the own player, Block is offered; false: Unblock is.
    bool IsBlock() const { return _isBlock; }
    void SetIsBlock(bool value);
    // True: the player is not a buddy, Add is offered (disabled while blocked); false: Remove is.
    bool AddBuddy() const { return _addBuddy; }
    void SetAddBuddy(bool value);

    // Shows itself when the server's answer arrives (whatever it says).
    void OpenOtherPlayerProfile(const QString& playerId) override;
    Q_INVOKABLE void OnAddBuddyButtonTap();
    Q_INVOKABLE void OnRemoveBuddyButtonTap();
    Q_INVOKABLE void OnBlockBuddyButtonTap();
    Q_INVOKABLE void OnUnBlockBuddyButtonTap();
    Q_INVOKABLE void OnReportUserButtonTap();
    Q_INVOKABLE void OpenPrivateChanelPanel();
    Q_INVOKABLE void ClosePlayerProfile();

private:
    void ShowPicture(const GetPlayerProfileResponse& profile);

    QString _playerId;
    bool _isBlock = true;
    bool _addBuddy = true;
};
