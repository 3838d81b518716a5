#pragma once

#include "platform/PicturePicker.h"

#include <QObject>
#include <QStringList>

#include <memory>

class QCamera;
class QImageCapture;
class QMediaCaptureSession;

// The desktop's picture sources: a file dialog (given by the composition root as `askFile`) for
// the gallery, and the first camera Qt Multimedia finds, which takes one still picture into the
// temporary folder.
class PicturePickerDesktop : public QObject, public PicturePicker
{
    Q_OBJECT
public:
    // Asks for a picture file with that title among the files matching the name filters
    // ("*.png", ...); `done` gets its path, or an empty path on cancel.
    std::function<void(const QString& title, const QStringList& nameFilters, Picked done)> askFile;

    explicit PicturePickerDesktop(QObject* parent = nullptr);
    ~PicturePickerDesktop() override;

    QString PermissionResult() const override { return QStringLiteral("Granted"); }
    void PickImage(const QString& title, const QString& typeFilter, int maxSize, Picked done) override;
    bool HasCamera() const override;
    void TakePicture(int maxSize, Picked done) override;

    // The file-name patterns of a type filter ("image/*": every picture format this build reads).
    static QStringList NameFilters(const QString& typeFilter);

private:
    void FinishCapture(const QString& path);

    std::unique_ptr<QMediaCaptureSession> m_session;
    std::unique_ptr<QCamera> m_camera;
    std::unique_ptr<QImageCapture> m_capture;
    Picked m_captured;
};
