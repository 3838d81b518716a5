/*
 * Holds one entry of the picture chooser. SetData copies the avatar's data into the row and its
 * widgets; a tap asks for confirmation and then hands the row to its onChosen callback, which does
 * the actual change.
 */
#include "social/ProfilePictureRowObject.h"

#include "ui/UIManager.h"

ProfilePictureRowObject::ProfilePictureRowObject(QObject* parent)
    : QObject(parent)
{
    btnRow = new ButtonWidget(this, QStringLiteral("btnRow"));
    imgAvatar = new ImageWidget(this, QStringLiteral("imgAvatar"));
    txtAvatarName = new TextWidget(this, QStringLiteral("txtAvatarName"));
    txtAvatarPrice = new TextWidget(this, QStringLiteral("txtAvatarPrice"));
    btnRow->OnTap(this, &ProfilePictureRowObject::SetAsCurrentProfilePicture);
}

void ProfilePictureRowObject::SetData(const AvatarStoreData& data, const QList<AvatarStoreData>& avatars)
{
    avatarId = data.id;
    isFbProfile = data.isFbProfile;
    price = data.price;
    SetAvatarName(data.name);
    SetAvatarPrice(data.price);
    // A Facebook row gets no sprite here. The empty check protects the fallback to index 0 below.
    if (!isFbProfile && !avatars.isEmpty()) {
        // With four avatars, id 3 selects itself while 4 or -1 shows avatar 0; avatarId still
        // keeps the id as given.
        const int index = data.id >= 0 && data.id < avatars.size() ? data.id : 0;
        SetDealerSprite(avatars.at(index).sprite);
    }
}

void ProfilePictureRowObject::SetAvatarPrice(qint32 value)
{
    txtAvatarPrice->SetText(value == 0 ? QStringLiteral("FREE") : QString::number(value));
}

void ProfilePictureRowObject::SetAsCurrentProfilePicture()
{
    UIManager::Instance()->DisplayConfirmationPanel(
        QStringLiteral("Are you sure you want to update this as a profile picture?"), QStringLiteral("Yes"),
        QStringLiteral("No"),
        [this] {
            // The callback is optional: with none set, confirming does nothing.
            if (onChosen)
                onChosen(this);
        },
        {});
}
