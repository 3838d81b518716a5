#pragma once

#include "platform/Browser.h"

// The desktop's browser: the address goes to the desktop's handler of web addresses.
class BrowserDesktop : public Browser
{
public:
    bool OpenUrl(const QUrl& url) override;
};
