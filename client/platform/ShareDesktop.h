#pragma once

#include "platform/Share.h"

#include <functional>

// The desktop stand-in of the share sheet: a desktop has none, so the picture or the text goes
// to the clipboard and the auto-hiding notice says where it is.
class ShareDesktop : public Share
{
public:
    // `notify` shows a line to the player (the auto-hiding notice).
    explicit ShareDesktop(std::function<void(const QString&)> notify);

    void ShareFile(const QString& filePath) override;
    void ShareText(const QString& text) override;

private:
    std::function<void(const QString&)> m_notify;
};
