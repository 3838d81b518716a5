/*
 * Shows the own profile from two sources: the fields come from a fresh server record, the picture
 * from the session's UserManager. Opening requests the record first, and the panel appears with
 * the answer. A picture change reported by UserManager reaches the panel through a signal, whether
 * or not the profile is being opened.
 */
#include "social/PlayerProfile.h"

#include "net/APIManager.h"
#include "services/AwaitAnswer.h"
#include "state/UserManager.h"
#include "ui/Navigator.h"
#include "ui/UIManager.h"

PlayerProfile::PlayerProfile(QObject* parent)
    : ProfilePanelBase("PlayerProfile", parent)
{
    btnEditProfilePicture = MakeButton(QStringLiteral("btnEditProfilePicture"));
    btnEditProfilePicture->setLabel(QStringLiteral("Change Picture"));
    btnInviteFriend = MakeButton(QStringLiteral("btnInviteFriend"));
    btnInviteFriend->setLabel(QStringLiteral("Buddies"));
    btnEditProfilePicture->OnTap(this, &PlayerProfile::OnEditProfilePictureButtonTap);
    btnInviteFriend->OnTap(this, &PlayerProfile::OnInviteFriendButtonTap);
    btnClose->OnTap(this, &PlayerProfile::ClosePlayerProfile);

    // With no session object at construction the signal stays unconnected, and the picture is
    // first set when a profile answer is handled.
    if (UserManager* user = UserManager::Instance()) {
        connect(user, &UserManager::profilePictureShown, this, &PlayerProfile::SetProfilePicture);
        // The signal only reports later changes, so the current picture is fetched once here.
        SetProfilePicture(user->PlayerProfilePictureSprite());
    }
}

void PlayerProfile::SetProfilePicture(const QString& picture)
{
    // An empty picture means none is set, and the default one takes its place.
    imgProfilePicture->setPicture(picture.isEmpty() ? UIManager::Instance()->spriteDefaultProfilePicture : picture);
}

void PlayerProfile::OpenPlayerProfile(bool isEditProfilePictureModeOn)
{
    btnEditProfilePicture->setVisible(isEditProfilePictureModeOn);
    const QString ownId = UserManager::Instance()->PlayerId();
    // Held in a variable because two handlers are attached to this one answer.
    const auto answer = APIManager::Instance()->account().GetPlayerProfile(ownId);
    // The panel shows when the answer arrives, before the loader goes and whatever it says.
    answer.OnAnswer(this, [this](const EventResponse<GetPlayerProfileResponse>&) { MyExtension::Open(this); });
    AwaitAnswer(this, answer, [this](const EventResponse<GetPlayerProfileResponse>& reply) {
        // ShowProfile leaves the picture alone, so it is refreshed here from the session.
        SetProfilePicture(UserManager::Instance()->PlayerProfilePictureSprite());
        ShowProfile(reply.result);
    });
}

void PlayerProfile::OnEditProfilePictureButtonTap()
{
    Navigator::OpenOrNotice(PanelId::choosePicturePanel);
}

void PlayerProfile::OnInviteFriendButtonTap()
{
    // The profile closes only if the buddies panel opened; otherwise it stays where it was.
    if (Navigator::OpenOrNotice(PanelId::buddiesPanel))
        MyExtension::Close(this);
}

void PlayerProfile::ClosePlayerProfile()
{
    MyExtension::Close(this);
}
