/*
 * Shares by copying a picture or a text to the clipboard and reporting the outcome through the
 * notice callback.
 */
#include "platform/ShareDesktop.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImage>

ShareDesktop::ShareDesktop(std::function<void(const QString&)> notify)
    : m_notify(std::move(notify))
{ }

void ShareDesktop::ShareFile(const QString& filePath)
{
    // The image itself is copied, not the path, so the file has to decode; one that does not
    // leaves the clipboard as it was.
    const QImage picture(filePath);
    if (picture.isNull()) {
        if (m_notify)
            m_notify(QStringLiteral("Could not share the picture."));
        return;
    }
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setImage(picture);
    if (m_notify)
        m_notify(QStringLiteral("Picture copied. Saved at ") + QDir::toNativeSeparators(filePath));
}

void ShareDesktop::ShareText(const QString& text)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
    if (m_notify)
        m_notify(QStringLiteral("Message copied to the clipboard."));
}
