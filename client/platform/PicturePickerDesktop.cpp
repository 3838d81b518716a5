/*
 * Answers picture requests with the path from a file dialog or of a still from the default camera.
 * A capture is driven by signals: TakePicture stores the callback and builds the session,
 * readiness triggers the write to a file, and a saved picture or an error ends in FinishCapture,
 * which takes the session down and answers. The stored callback also marks a capture as under way.
 */
#include "platform/PicturePickerDesktop.h"

#include "core/DebugLog.h"

#include <QCamera>
#include <QDir>
#include <QImageCapture>
#include <QImageReader>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QUuid>

PicturePickerDesktop::PicturePickerDesktop(QObject* parent)
    : QObject(parent)
{ }

// Defined here because the unique_ptr members need the full camera types, which the header only
// declares.
PicturePickerDesktop::~PicturePickerDesktop() = default;

void PicturePickerDesktop::PickImage(const QString& title, const QString& typeFilter, int maxSize, Picked done)
{
    // The chosen file is handed over at its own size; LoadPictureAtPath can scale it on loading.
    Q_UNUSED(maxSize);
    // Without a dialog the request is still answered, so the caller is not left waiting.
    if (!askFile) {
        done({});
        return;
    }
    askFile(title, NameFilters(typeFilter), std::move(done));
}

QStringList PicturePickerDesktop::NameFilters(const QString& typeFilter)
{
    const QString group = typeFilter.section(QLatin1Char('/'), 0, 0);
    const bool any = typeFilter.endsWith(QLatin1String("/*"));
    QMimeDatabase mimes;
    QStringList filters;
    for (const QByteArray& readable : QImageReader::supportedMimeTypes()) {
        const QString name = QString::fromLatin1(readable);
        if (any ? !name.startsWith(group + QLatin1Char('/')) : name != typeFilter)
            continue;
        for (const QString& pattern : mimes.mimeTypeForName(name).globPatterns()) {
            if (!filters.contains(pattern))
                filters.append(pattern);
        }
    }
    return filters;
}

bool PicturePickerDesktop::HasCamera() const
{
    return !QMediaDevices::videoInputs().isEmpty();
}

void PicturePickerDesktop::TakePicture(int maxSize, Picked done)
{
    Q_UNUSED(maxSize);
    // A second request during a capture gets an empty path at once and leaves the first one
    // undisturbed.
    if (m_captured || !HasCamera()) {
        done({});
        return;
    }
    m_captured = std::move(done);
    m_session = std::make_unique<QMediaCaptureSession>();
    m_camera = std::make_unique<QCamera>(QMediaDevices::defaultVideoInput());
    m_capture = std::make_unique<QImageCapture>();
    m_session->setCamera(m_camera.get());
    m_session->setImageCapture(m_capture.get());
    const QString file =
        QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
            .filePath(QStringLiteral("velmora-photo-%1.jpg").arg(QUuid::createUuid().toString(QUuid::WithoutBraces)));
    // The signals are connected before the camera starts, so that none is missed. The capture has
    // to wait for readiness, as Qt refuses one asked for earlier.
    connect(m_capture.get(), &QImageCapture::readyForCaptureChanged, this, [this, file](bool ready) {
        if (ready && m_capture)
            m_capture->captureToFile(file);
    });
    connect(m_capture.get(), &QImageCapture::imageSaved, this,
            [this](int, const QString& path) { FinishCapture(path); });
    connect(m_capture.get(), &QImageCapture::errorOccurred, this,
            [this](int, QImageCapture::Error, const QString& error) {
                DebugLog::Write(QStringLiteral("[Camera] ") + error);
                FinishCapture({});
            });
    connect(m_camera.get(), &QCamera::errorOccurred, this, [this](QCamera::Error, const QString& error) {
        DebugLog::Write(QStringLiteral("[Camera] ") + error);
        FinishCapture({});
    });
    m_camera->start();
}

void PicturePickerDesktop::FinishCapture(const QString& path)
{
    // Taking the callback out first means that a further error signal finds nothing left to
    // answer.
    Picked done = std::exchange(m_captured, {});
    if (m_camera)
        m_camera->stop();
    // The capture objects go once their signal has returned, the session first.
    if (m_session)
        m_session.release()->deleteLater();
    if (m_capture)
        m_capture.release()->deleteLater();
    if (m_camera)
        m_camera.release()->deleteLater();
    // Called last, when the members are empty again, so that the callback may itself start another
    // capture.
    if (done)
        done(path);
}
