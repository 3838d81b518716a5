#pragma once

#include "core/NamedEnums.h"

#include <QColor>
#include <QString>

class ImageWidget;

// The picture and the online dot of a player in the social lists (buddies, invitations,
// notifications).
namespace PlayerPicture {

// Whether a downloaded picture goes through the in-memory cache of the toolbox.
enum class Cache { none, temporary };

// Shows the player's picture by its type ("manual", "fb", anything else is a built-in avatar):
// the uploaded picture at the server's profile link for `pictureUrl`, the Facebook picture of
// `fbPlayerId` in `quality`, or the avatar `avatarId` (avatar 0 when there is no such avatar).
void Show(ImageWidget* image, const QString& pictureType, const QString& pictureUrl, const QString& fbPlayerId,
          qint32 avatarId, FacebookPictureQuality quality, Cache cache);

// The online dot: green for "online", red for "offline", white for anything else.
QColor StatusColor(const QString& status);

} // namespace PlayerPicture
