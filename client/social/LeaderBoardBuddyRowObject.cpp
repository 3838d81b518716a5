/*
 * Fills the widgets of one leaderboard entry from a player record, for list rows and podium places
 * alike. SetData renders the whole record and makes the entry visible; UpdateData refreshes an
 * entry that already has a player and draws the picture again only when the avatar or the picture
 * address differs. Both copy the picture fields into members first, because the picture is drawn
 * from those members and not from the record.
 */
#include "social/LeaderBoardBuddyRowObject.h"

#include "social/PlayerPicture.h"

#include "ui/UIManager.h"
#include "ui/Utility.h"

LeaderBoardBuddyRowObject::LeaderBoardBuddyRowObject(QObject* owner, const QString& prefix)
    : QObject(owner)
{
    objRow = new NodeWidget(this, QStringLiteral("objRow"), prefix);
    imgProfilePicture = new ImageWidget(this, QStringLiteral("imgProfilePicture"), prefix);
    imgStatusOnline = new ImageWidget(this, QStringLiteral("imgStatusOnline"), prefix);
    txtSerialNumber = new TextWidget(this, QStringLiteral("txtSerialNumber"), prefix);
    txtPlayerName = new TextWidget(this, QStringLiteral("txtPlayerName"), prefix);
    txtPlayerLevel = new TextWidget(this, QStringLiteral("txtPlayerLevel"), prefix);
    txtPlayerChips = new TextWidget(this, QStringLiteral("txtPlayerChips"), prefix);
}

// The quality is stored before the picture is drawn and kept for later: UpdateData takes none, so
// it redraws in the quality given here.
void LeaderBoardBuddyRowObject::SetData(const BuddyListObject& entry, FacebookPictureQuality pictureQuality)
{
    data = entry;
    quality = pictureQuality;
    SetPlayerStatus(entry.status);
    SetPlayerName(entry.name);
    SetPlayerChips(entry.chips);
    SetPlayerLevel(entry.xpLevel);
    _fbPlayerId = entry.fbPlayerId;
    _playerAvatarId = entry.avatarId;
    _profilePictureUrl = entry.profilePictureUrl;
    SetBuddyType(entry.buddyType);
    // Has to follow the assignments above: only the type is passed on, while the address, the
    // Facebook id and the avatar are read from the members.
    SetPlayerProfilePictureType(entry.profilePictureType);
    objRow->setVisible(true);
}

void LeaderBoardBuddyRowObject::UpdateData(const BuddyListObject& entry)
{
    data = entry;
    SetPlayerName(entry.name);
    SetPlayerChips(entry.chips);
    SetPlayerLevel(entry.xpLevel);
    _fbPlayerId = entry.fbPlayerId;
    // Both values are compared and stored before the one picture call, so a change of avatar and
    // address together draws the picture once, with the new values.
    bool reload = false;
    if (entry.avatarId != _playerAvatarId) {
        _playerAvatarId = entry.avatarId;
        reload = true;
    }
    if (entry.profilePictureUrl != _profilePictureUrl) {
        _profilePictureUrl = entry.profilePictureUrl;
        reload = true;
    }
    if (reload)
        SetPlayerProfilePictureType(entry.profilePictureType);
    SetBuddyType(entry.buddyType);
    if (entry.status != _playerStatus)
        SetPlayerStatus(entry.status);
}

void LeaderBoardBuddyRowObject::SetSerialNumber(int value)
{
    txtSerialNumber->SetText(QLatin1Char('#') + QString::number(value));
}

void LeaderBoardBuddyRowObject::SetPlayerName(const QString& value)
{
    txtPlayerName->SetText(value);
}

void LeaderBoardBuddyRowObject::SetPlayerChips(qint64 value)
{
    txtPlayerChips->SetText(Utility::GetGameNormalNumberString(value));
}

void LeaderBoardBuddyRowObject::SetPlayerLevel(qint32 value)
{
    txtPlayerLevel->SetText(QStringLiteral("Level ") + QString::number(value));
}

void LeaderBoardBuddyRowObject::SetPlayerStatus(const QString& value)
{
    _playerStatus = value;
    imgStatusOnline->setColor(PlayerPicture::StatusColor(value));
}

void LeaderBoardBuddyRowObject::SetPlayerProfilePictureType(const QString& value)
{
    PlayerPicture::Show(imgProfilePicture, value, _profilePictureUrl, _fbPlayerId, _playerAvatarId, quality,
                        PlayerPicture::Cache::temporary);
}

void LeaderBoardBuddyRowObject::ShowDefaultPicture()
{
    imgProfilePicture->setPicture(UIManager::Instance()->spriteDefaultProfilePicture);
}
