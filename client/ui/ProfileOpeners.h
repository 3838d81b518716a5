#pragma once

#include <QString>

// The profile panels and the send-chips panel as other screens reach them through the navigator
// without knowing the panels that offer them.
class OwnProfileOpener
{
public:
    virtual ~OwnProfileOpener() = default;
    // Opens the own profile; the picture can be changed from it only when `isEditProfilePictureModeOn`.
    virtual void OpenPlayerProfile(bool isEditProfilePictureModeOn) = 0;
};

class OtherProfileOpener
{
public:
    virtual ~OtherProfileOpener() = default;
    virtual void OpenOtherPlayerProfile(const QString& playerId) = 0;
};

class SendChipsOpener
{
public:
    virtual ~SendChipsOpener() = default;
    virtual void OpenSendChipsPanel(const QString& toPlayerId) = 0;
};
