#pragma once

#include <QString>

// The device's unique identifier, as the phone's platform reports it.
class DeviceIdentity
{
public:
    virtual ~DeviceIdentity() = default;
    virtual QString DeviceId() const = 0;
};

// The desktop stand-in: the machine id of the operating system (/etc/machine-id on Linux), or,
// where the system has none, an id made once and kept in the settings file.
class DesktopDeviceIdentity : public DeviceIdentity
{
public:
    QString DeviceId() const override;
};
