#pragma once

#include "core/SingleInstance.h"

#include <QImage>
#include <QString>

#include <functional>

// The device's picture sources: the gallery's image picker and the camera. Each hands back the
// path of the chosen or taken picture, or an empty path when the person cancels or it fails.
// Every answer arrives on the UI thread.
class PicturePicker : public SingleInstance<PicturePicker>
{
public:
    using Picked = std::function<void(const QString& path)>;

    virtual ~PicturePicker() = default;

    // The answer to the storage permission the pickers need ("Granted" where none is asked).
    virtual QString PermissionResult() const = 0;
    // Opens the gallery for one picture of `typeFilter` ("image/*"); `maxSize` is the largest
    // width or height wanted.
    virtual void PickImage(const QString& title, const QString& typeFilter, int maxSize, Picked done) = 0;
    // Whether the device has a camera; without one TakePicture answers an empty path.
    virtual bool HasCamera() const = 0;
    virtual void TakePicture(int maxSize, Picked done) = 0;
};

// The picture at `path`, scaled down (never up) so that its longer side is at most `maxSize`
// (any size when `maxSize` is not above 0); a null picture when the file cannot be read as a
// picture.
QImage LoadPictureAtPath(const QString& path, int maxSize);
