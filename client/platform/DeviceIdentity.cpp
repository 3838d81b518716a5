#include "platform/DeviceIdentity.h"

#include "state/SettingsStore.h"

#include <QSysInfo>
#include <QUuid>

QString DesktopDeviceIdentity::DeviceId() const
{
    const QByteArray machineId = QSysInfo::machineUniqueId();
    if (!machineId.isEmpty())
        return QString::fromLatin1(machineId);
    const QString key = QStringLiteral("DesktopDeviceId");
    SettingsStore* store = SettingsStore::Instance();
    QString id = store ? store->GetString(key) : QString();
    if (id.isEmpty()) {
        id = QUuid::createUuid().toString(QUuid::Id128);
        if (store)
            store->SetString(key, id);
    }
    return id;
}
