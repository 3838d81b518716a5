#pragma once

#include "platform/ImagePicker.h"

#include <QStringList>

// The desktop stand-in of the image picker: a file dialog (`askFile`, given by the shell) for
// one picture file. A desktop asks no permission.
class ImagePickerDesktop : public ImagePicker
{
public:
    // Shows the file dialog with the title and the file-name filters ("*.png", ...); gives the
    // chosen file's path, or empty on cancel.
    using AskFile = std::function<void(const QString& title, const QStringList& nameFilters, Picked done)>;

    explicit ImagePickerDesktop(AskFile askFile);

    QString PickImage(const QString& title, const QString& mimeType, int maxSize, Picked done) override;

    // The file-name patterns of a MIME type filter ("image/*": every picture format this build
    // reads).
    static QStringList NameFilters(const QString& mimeType);

private:
    AskFile m_askFile;
};
