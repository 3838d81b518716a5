/*
 * Captures the window into a PNG file and passes that file, or a plain text, to the platform's
 * Share object. TakeScreenShotAndShare defers the work through the clock, and CaptureAndShare
 * reports every outcome with screenshotShared.
 */
#include "services/SharingManager.h"

#include "core/Clock.h"
#include "core/DebugLog.h"
#include "ui/UIManager.h"

#include <QDir>
#include <QQuickWindow>
#include <QSaveFile>

SharingManager::SharingManager(std::unique_ptr<Share> share, const QString& cacheDir, QObject* parent)
    : QObject(parent)
    , m_share(std::move(share))
    , m_cacheDir(cacheDir)
{
    // m_window is a QPointer, so a window that was never set or is already destroyed gives a null
    // image, which CaptureAndShare treats as a failure.
    capture = [this] { return m_window ? m_window->grabWindow() : QImage(); };
}

SharingManager::~SharingManager() = default;

void SharingManager::SetWindow(QQuickWindow* window)
{
    m_window = window;
}

QString SharingManager::ScreenshotPath() const
{
    return QDir(m_cacheDir).filePath(kFileName);
}

void SharingManager::TakeScreenShotAndShare()
{
    if (Clock* clock = Clock::Instance())
        clock->After(0, this, [this] { CaptureAndShare(); });
    else
        CaptureAndShare();
}

void SharingManager::CaptureAndShare()
{
    const QString path = ScreenshotPath();
    QImage picture = capture ? capture() : QImage();
    bool ok = !picture.isNull() && QDir().mkpath(m_cacheDir);
    if (ok) {
        // RGB888 has no alpha channel, so the written picture is opaque.
        picture = picture.convertToFormat(QImage::Format_RGB888);
        // QSaveFile replaces the target at commit, so a failed write leaves an earlier screenshot
        // intact.
        QSaveFile file(path);
        ok = file.open(QIODevice::WriteOnly) && picture.save(&file, "PNG") && file.commit();
    }
    if (!ok) {
        DebugLog::Write(QStringLiteral("[SharingManager] could not write the screenshot ") + path);
        if (UIManager* ui = UIManager::Instance())
            ui->ShowNotification(QStringLiteral("Could not take the screenshot."));
        emit screenshotShared(path, false);
        return;
    }
    if (m_share)
        m_share->ShareFile(path);
    // True means that the file was written; it says nothing about whether it was shared.
    emit screenshotShared(path, true);
}

void SharingManager::ShareOnWhatsApp(const QString& message)
{
    if (m_share)
        m_share->ShareText(message);
}
