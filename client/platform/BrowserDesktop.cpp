/*
 * Hands the address to QDesktopServices and returns its answer unchanged.
 */
#include "platform/BrowserDesktop.h"

#include <QDesktopServices>

bool BrowserDesktop::OpenUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}
