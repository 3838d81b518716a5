#pragma once

#include "social/ProfilePanelBase.h"
#include "ui/ProfileOpeners.h"

// The own profile: the common fields, the own picture as the session shows it, the button that
// changes the picture (offered from the lobby, not from the own seat) and the one that opens the
// buddies.
class PlayerProfile : public ProfilePanelBase, public OwnProfileOpener
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("panels are created by the composition root")
    Q_PROPERTY(ButtonWidget* btnEditProfilePicture MEMBER btnEditProfilePicture CONSTANT)
    Q_PROPERTY(ButtonWidget* btnInviteFriend MEMBER btnInviteFriend CONSTANT)
public:
    explicit PlayerProfile(QObject* parent = nullptr);

    ButtonWidget* btnEditProfilePicture;
    ButtonWidget* btnInviteFriend;

    // Shows itself when the server's answer arrives (whatever it says).
    void OpenPlayerProfile(bool isEditProfilePictureModeOn) override;
    Q_INVOKABLE void OnEditProfilePictureButtonTap();
    Q_INVOKABLE void OnInviteFriendButtonTap();
    Q_INVOKABLE void ClosePlayerProfile();

    QString ProfilePicture() const { return imgProfilePicture->picture(); }
    void SetProfilePicture(const QString& picture);
};
