#pragma once

#include <QString>

// The phone's share sheet: hands a file or a text to the apps the player picks.
class Share
{
public:
    virtual ~Share() = default;

    virtual void ShareFile(const QString& filePath) = 0;
    virtual void ShareText(const QString& text) = 0;
};
