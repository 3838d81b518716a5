#pragma once

#include "NetFakes.h"

#include "net/APIManager.h"
#include "platform/DeviceIdentity.h"
#include "shell/ConnectionDialogs.h"
#include "state/RequestContextBinding.h"
#include "state/TableManager.h"
#include "state/UserManager.h"
#include "ui/Utility.h"

#include <memory>

class FixedDeviceIdentity : public DeviceIdentity
{
public:
    QString DeviceId() const override { return QStringLiteral("device-1"); }
};

// A fresh session, table and connection manager over a recording connection, the session bound
// to the requests' context and the connection's dialogs recorded, as the composition root wires
// them.
struct ApiFixture
{
    explicit ApiFixture(bool isStagingBuild = false)
    {
        utility.SetDeviceIdentity(&identity);
        utility.baseUrl = [] { return Constants::ServerDetail::BaseURL(); };
        user.SetPlayerId(QStringLiteral("p1"));
        user.SetIpAddress(QStringLiteral("203.0.113.7"));
        user.SetLongitude(72.5);
        user.SetLatitude(23.25);
        user.SetCity(QStringLiteral("Ahmedabad"));
        user.SetRegion(QStringLiteral("Gujarat"));
        table.SetRoomId(QStringLiteral("room9"));

        APIManager::Config config;
        config.isStagingBuild = isStagingBuild;
        config.server = Server::Local;
        config.connectionFactory = [this](const QString& baseUrl) {
            baseUrls.append(baseUrl);
            auto made = std::make_unique<RecordingConnection>();
            made->journal = &journal;
            connection = made.get();
            return made;
        };
        config.pushToken = [this] { return pushToken; };
        api = std::make_unique<APIManager>(std::move(config));
        api->requestContext().deviceId = utility.GetDeviceId();
        api->requestContext().platform = Utility::GetCurrentPlatformName();
        BindRequestContext(*api, user, table);
        connectionDialogs = std::make_unique<ConnectionDialogs>(*api, dialogs, [this] { ++quitCalls; });
    }

    RecordingSocket* Socket(const QString& nsp) const { return connection ? connection->Get(nsp) : nullptr; }
    RecordingSocket* Root() const { return Socket(QStringLiteral("/")); }

    FixedDeviceIdentity identity;
    Utility utility;
    UserManager user;
    TableManager table;
    RecordingDialogs dialogs;
    RecordingConnection* connection = nullptr;
    QStringList baseUrls;
    // Calls made on the connections, in order; outlives them.
    QStringList journal;
    QString pushToken;
    int quitCalls = 0;
    std::unique_ptr<APIManager> api;
    std::unique_ptr<ConnectionDialogs> connectionDialogs;
};
