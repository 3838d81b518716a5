#pragma once

#include "core/SingleInstance.h"

#include "platform/Share.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QQuickWindow;

// Shares a screenshot of the table, or a text, through the platform's share sheet.
class SharingManager : public QObject, public SingleInstance<SharingManager>
{
    Q_OBJECT
public:
    static inline const QString kFileName = QStringLiteral("Velmora.png");

    // `cacheDir` is the app's cache folder; the screenshot is written there.
    SharingManager(std::unique_ptr<Share> share, const QString& cacheDir, QObject* parent = nullptr);
    ~SharingManager() override;

    // The window the screenshot is taken of.
    void SetWindow(QQuickWindow* window);
    // Takes the picture of the window; replaceable in tests.
    std::function<QImage()> capture;

    QString ScreenshotPath() const;

    // At the end of the frame: captures the window, writes it as Velmora.png into the cache
    // folder (replacing an earlier one) and hands the file to the share sheet.
    Q_INVOKABLE void TakeScreenShotAndShare();
    Q_INVOKABLE void ShareOnWhatsApp(const QString& message);

signals:
    // The screenshot was written (or could not be: `ok` false).
    void screenshotShared(const QString& filePath, bool ok);

private:
    void CaptureAndShare();

    std::unique_ptr<Share> m_share;
    QString m_cacheDir;
    QPointer<QQuickWindow> m_window;
};
