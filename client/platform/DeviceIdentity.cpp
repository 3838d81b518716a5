#include "DeviceIdentity.h"

#include <QSettings>
#include <QSysInfo>
#include <QUuid>

QString DesktopDeviceIdentity::DeviceId() const
{
    const QByteArray machineId = QSysInfo::machineUniqueId();
    if (!machineId.isEmpty())
        return QString::fromLatin1(machineId);
    QSettings settings;
    const QString key = QStringLiteral("DesktopDeviceId");
    QString id = settings.value(key).toString();
    if (id.isEmpty()) {
        id = QUuid::createUuid().toString(QUuid::Id128);
        settings.setValue(key, id);
    }
    return id;
}
