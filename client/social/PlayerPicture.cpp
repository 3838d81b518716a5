/*
 * Puts a player's picture into an image widget and gives the colour for an online status. Show
 * turns the type name into an enum value, then either has Utility download into the widget or
 * takes a sprite from UIManager's avatar list.
 */
#include "social/PlayerPicture.h"

#include "net/EnumNames.h"
#include "ui/UIManager.h"
#include "ui/Utility.h"

namespace PlayerPicture {

void Show(ImageWidget* image, const QString& pictureType, const QString& pictureUrl, const QString& fbPlayerId,
          qint32 avatarId, FacebookPictureQuality quality, Cache cache)
{
    Utility* utility = Utility::Instance();
    switch (Utility::GetProfilePictureType(pictureType)) {
    case ProfilePictureType::manual:
        // Without the toolbox the widget keeps the picture it had.
        if (!utility)
            return;
        if (cache == Cache::temporary)
            utility->DownloadImageAndTempSave(utility->GetDownloadImageLink(pictureUrl), image, false);
        else
            utility->DownloadImage(utility->GetDownloadImageLink(pictureUrl), image, false);
        return;
    case ProfilePictureType::fb:
        if (!utility)
            return;
        if (cache == Cache::temporary)
            utility->DownloadFbImageAndTempSave(fbPlayerId, quality, image, false);
        else
            utility->DownloadFbImage(fbPlayerId, quality, image, false);
        return;
    case ProfilePictureType::avatar:
        if (const UIManager* ui = UIManager::Instance()) {
            const QList<AvatarStoreData>& avatars = ui->avatarStoreDataList;
            // Must come before the index is chosen: the fallback to avatar 0 needs at least one
            // entry.
            if (avatars.isEmpty())
                return;
            // With five avatars, ids 0 to 4 select themselves, while -1 and 5 select 0.
            const int index = avatarId >= 0 && avatarId < avatars.size() ? avatarId : 0;
            image->setPicture(avatars.at(index).sprite);
        }
        return;
    }
}

QColor StatusColor(const QString& status)
{
    if (IsName(status, PlayerOnlineStatus::online))
        return QColor(0x2f, 0xa8, 0x5a);
    if (IsName(status, PlayerOnlineStatus::offline))
        return QColor(0xc8, 0x37, 0x2d);
    return QColor(Qt::white);
}

} // namespace PlayerPicture
