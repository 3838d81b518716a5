#pragma once

#include "art/StockPictures.h"
#include "ui/Widgets.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

// One picture of the picture chooser: a built-in avatar or the Facebook picture, with its name
// and price. Tapping it asks whether to make it the profile picture.
class ProfilePictureRowObject : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("rows belong to their panel")
    Q_PROPERTY(ButtonWidget* btnRow MEMBER btnRow CONSTANT)
    Q_PROPERTY(ImageWidget* imgAvatar MEMBER imgAvatar CONSTANT)
    Q_PROPERTY(TextWidget* txtAvatarName MEMBER txtAvatarName CONSTANT)
    Q_PROPERTY(TextWidget* txtAvatarPrice MEMBER txtAvatarPrice CONSTANT)
public:
    explicit ProfilePictureRowObject(QObject* parent = nullptr);

    ButtonWidget* btnRow;
    ImageWidget* imgAvatar;
    TextWidget* txtAvatarName;
    TextWidget* txtAvatarPrice;

    qint32 avatarId = 0;
    bool isFbProfile = false;
    qint32 price = 0;

    // Saves this row's picture as the profile picture, once the person confirms (the chooser's).
    std::function<void(ProfilePictureRowObject* row)> onChosen;

    // A built-in avatar: its picture is that of the avatar list at `id` (avatar 0 when there is none).
    void SetData(const AvatarStoreData& data, const QList<AvatarStoreData>& avatars);
    Q_INVOKABLE void SetAsCurrentProfilePicture();

    void SetAvatarName(const QString& value) { txtAvatarName->SetText(value); }
    // "FREE" for 0, else the number.
    void SetAvatarPrice(qint32 value);
    void SetDealerSprite(const QString& picture) { imgAvatar->setPicture(picture); }
};
