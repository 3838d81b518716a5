/*
 * Turns a MIME type filter into file-name patterns, hands them to the file dialog and lets the
 * chosen path come back through the caller's callback.
 */
#include "platform/ImagePickerDesktop.h"

#include <QImageReader>
#include <QMimeDatabase>

ImagePickerDesktop::ImagePickerDesktop(AskFile askFile)
    : m_askFile(std::move(askFile))
{ }

QString ImagePickerDesktop::PickImage(const QString& title, const QString& mimeType, int, Picked done)
{
    if (!m_askFile) {
        // Without a dialog the caller gets an empty path before this returns, as if nothing was
        // chosen.
        done(QString());
        return QStringLiteral("Granted");
    }
    m_askFile(title, NameFilters(mimeType), std::move(done));
    return QStringLiteral("Granted");
}

QStringList ImagePickerDesktop::NameFilters(const QString& mimeType)
{
    const QString group = mimeType.section(QLatin1Char('/'), 0, 0);
    const bool any = mimeType.endsWith(QLatin1String("/*"));
    QMimeDatabase mimes;
    QStringList filters;
    for (const QByteArray& readable : QImageReader::supportedMimeTypes()) {
        const QString name = QString::fromLatin1(readable);
        if (any ? !name.startsWith(group + QLatin1Char('/')) : name != mimeType)
            continue;
        for (const QString& pattern : mimes.mimeTypeForName(name).globPatterns()) {
            if (!filters.contains(pattern))
                filters.append(pattern);
        }
    }
    return filters;
}
