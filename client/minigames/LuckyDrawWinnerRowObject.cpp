#include "minigames/LuckyDrawWinnerRowObject.h"

#include "ui/UIManager.h"
#include "ui/Utility.h"

LuckyDrawWinnerRowObject::LuckyDrawWinnerRowObject(QObject* parent)
    : QObject(parent)
{
    imgProfilePicture = new ImageWidget(this, QStringLiteral("imgProfilePicture"));
    txtRank = new TextWidget(this, QStringLiteral("txtRank"));
    txtPlayerName = new TextWidget(this, QStringLiteral("txtPlayerName"));
    txtWinningChips = new TextWidget(this, QStringLiteral("txtWinningChips"));
}

void LuckyDrawWinnerRowObject::SetData(int rank, const LuckyDrawWinnerPlayer& winner)
{
    data = winner;
    txtRank->SetText(QStringLiteral("#") + QString::number(rank));
    txtPlayerName->SetText(winner.playerName);
    txtWinningChips->SetText(Utility::GetGameNormalNumberString(winner.prize));
    _fbPlayerId = winner.fbPlayerId;
    _playerAvatarId = winner.avatarId;
    _profilePictureUrl = winner.profilePictureUrl;

    Utility* utility = Utility::Instance();
    switch (Utility::GetProfilePictureType(winner.profilePictureType)) {
    case ProfilePictureType::manual:
        utility->DownloadImage(utility->GetDownloadImageLink(_profilePictureUrl), imgProfilePicture, false);
        break;
    case ProfilePictureType::fb: utility->DownloadFbImage(_fbPlayerId, imgProfilePicture, false); break;
    case ProfilePictureType::avatar: {
        // The stock avatars, without the row that stands for the player's own Facebook picture.
        QStringList avatars;
        if (const UIManager* ui = UIManager::Instance()) {
            for (const AvatarStoreData& avatar : ui->avatarStoreDataList) {
                if (!avatar.isFbProfile)
                    avatars << avatar.sprite;
            }
        }
        const bool known = _playerAvatarId >= 0 && _playerAvatarId < avatars.size();
        if (!avatars.isEmpty())
            imgProfilePicture->setPicture(avatars.at(known ? _playerAvatarId : 0));
        break;
    }
    }
}
