/*
 * Reads the operating system's machine id and falls back to a stored or freshly made UUID.
 */
#include "platform/DeviceIdentity.h"

#include <QSysInfo>
#include <QUuid>

DesktopDeviceIdentity::DesktopDeviceIdentity(ReadKept readKept, Keep keep)
    : m_readKept(std::move(readKept))
    , m_keep(std::move(keep))
{ }

QString DesktopDeviceIdentity::DeviceId() const
{
    const QByteArray machineId = QSysInfo::machineUniqueId();
    if (!machineId.isEmpty())
        return QString::fromLatin1(machineId);
    QString id = m_readKept ? m_readKept() : QString();
    if (id.isEmpty()) {
        // Id128 gives 32 hex digits without braces or dashes.
        id = QUuid::createUuid().toString(QUuid::Id128);
        if (m_keep)
            m_keep(id);
    }
    return id;
}
