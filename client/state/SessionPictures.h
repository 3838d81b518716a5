#pragma once

#include "core/SingleInstance.h"

#include <QString>
#include <QStringList>

#include <functional>

// What the session needs of the picture downloads and the stock pictures: the own picture
// fetched into a picture source (the default picture on failure), and the avatars to choose
// from. The app's toolbox (Utility) provides it; the session reaches it as its Instance().
class SessionPictures : public SingleInstance<SessionPictures>
{
public:
    virtual ~SessionPictures() = default;

    // The large server picture of `fileName`.
    virtual void DownloadOwnManualPicture(const QString& fileName,
                                          std::function<void(const QString& source)> store) = 0;
    // The large Facebook picture of `fbId`.
    virtual void DownloadOwnFacebookPicture(const QString& fbId, std::function<void(const QString& source)> store) = 0;
    virtual QStringList AvatarPictures() const = 0;
};
