#pragma once

#include <QImage>
#include <QString>

#include <functional>

// The device's image picker: the player chooses one picture from the gallery.
class ImagePicker
{
public:
    // The path of the chosen picture, or empty when none was chosen.
    using Picked = std::function<void(const QString& path)>;

    virtual ~ImagePicker() = default;

    // Asks for one image of the MIME type filter ("image/*") under `title`; `maxSize` is the
    // largest side the caller will load it at. Returns the permission answer ("Granted",
    // "Denied", ...); `done` runs only when it was granted.
    virtual QString PickImage(const QString& title, const QString& mimeType, int maxSize, Picked done) = 0;

    // The picture at `path`, scaled down (never up) to at most `maxSize` pixels on its longer
    // side; a null image when it cannot be read as a picture.
    static QImage LoadImageAtPath(const QString& path, int maxSize);
};
