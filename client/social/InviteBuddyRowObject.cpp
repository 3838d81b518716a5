/*
 * Fills one row of the invitation list from a buddy record. SetData sets everything for a new row,
 * while UpdateData refreshes a reused one and does less work where values are unchanged. Both
 * store the record first, because LoadPicture takes the picture type from it and the rest from the
 * copied fields.
 */
#include "social/InviteBuddyRowObject.h"

#include "social/PlayerPicture.h"

InviteBuddyRowObject::InviteBuddyRowObject()
{
    objRow = new NodeWidget(this, QStringLiteral("objRow"));
    imgProfilePicture = new ImageWidget(this, QStringLiteral("imgProfilePicture"));
    imgStatusOnline = new ImageWidget(this, QStringLiteral("imgStatusOnline"));
    txtPlayerName = new TextWidget(this, QStringLiteral("txtPlayerName"));
    toggleSelect = new ToggleWidget(this, QStringLiteral("toggleSelect"));
}

void InviteBuddyRowObject::SetData(const BuddyListObject& buddy)
{
    objRow->setVisible(true);
    data = buddy;
    _playerId = buddy.playerId;
    SetPlayerStatus(buddy.status);
    txtPlayerName->SetText(buddy.name);
    _fbPlayerId = buddy.fbPlayerId;
    _playerAvatarId = buddy.avatarId;
    _profilePictureUrl = buddy.profilePictureUrl;
    LoadPicture();
}

// Visibility and selection are not touched here; the caller sets them for a reused row.
void InviteBuddyRowObject::UpdateData(const BuddyListObject& buddy)
{
    data = buddy;
    txtPlayerName->SetText(buddy.name);
    _fbPlayerId = buddy.fbPlayerId;
    if (buddy.avatarId != _playerAvatarId || buddy.profilePictureUrl != _profilePictureUrl) {
        // The copies are replaced before LoadPicture runs, since it reads them and not the new
        // record.
        _playerAvatarId = buddy.avatarId;
        _profilePictureUrl = buddy.profilePictureUrl;
        LoadPicture();
    }
    if (buddy.status != _playerStatus)
        SetPlayerStatus(buddy.status);
}

void InviteBuddyRowObject::SetPlayerStatus(const QString& value)
{
    // Kept so that UpdateData can tell whether the dot needs a new colour.
    _playerStatus = value;
    imgStatusOnline->setColor(PlayerPicture::StatusColor(value));
}

void InviteBuddyRowObject::LoadPicture()
{
    PlayerPicture::Show(imgProfilePicture, data.profilePictureType, _profilePictureUrl, _fbPlayerId, _playerAvatarId,
                        FacebookPictureQuality::normal, PlayerPicture::Cache::temporary);
}
