#pragma once

#include <QUrl>

// The platform's browser or store app: opens a web address (an app's store page opens in the
// store where the platform has one).
class Browser
{
public:
    virtual ~Browser() = default;

    // False when nothing could open it.
    virtual bool OpenUrl(const QUrl& url) = 0;
};
