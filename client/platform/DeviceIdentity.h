#pragma once

#include <QString>

#include <functional>

// The device's unique identifier, as the phone's platform reports it.
class DeviceIdentity
{
public:
    virtual ~DeviceIdentity() = default;
    virtual QString DeviceId() const = 0;
};

// The desktop stand-in: the machine id of the operating system (/etc/machine-id on Linux), or,
// where the system has none, an id made once and kept by the owner (in the settings file).
class DesktopDeviceIdentity : public DeviceIdentity
{
public:
    using ReadKept = std::function<QString()>;
    using Keep = std::function<void(const QString& id)>;

    DesktopDeviceIdentity(ReadKept readKept, Keep keep);
    QString DeviceId() const override;

private:
    ReadKept m_readKept;
    Keep m_keep;
};
