/*
 * Decodes a picture file and shrinks it to a wanted size, during reading where the format can do
 * it.
 */
#include "platform/PicturePicker.h"

#include <QImageReader>

QImage LoadPictureAtPath(const QString& path, int maxSize)
{
    QImageReader reader(path);
    // The size read below does not yet include this rotation, which the square bound makes
    // irrelevant.
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // With `maxSize` 1000, a 4000 x 3000 picture becomes 1000 x 750.
    if (size.isValid() && maxSize > 0 && qMax(size.width(), size.height()) > maxSize)
        reader.setScaledSize(size.scaled(maxSize, maxSize, Qt::KeepAspectRatio));
    QImage image = reader.read();
    // Formats that cannot scale while reading are scaled afterwards.
    if (!image.isNull() && maxSize > 0 && qMax(image.width(), image.height()) > maxSize)
        image = image.scaled(maxSize, maxSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}
