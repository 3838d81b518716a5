#pragma once

#include "NetFakes.h"

#include "net/APIManager.h"
#include "platform/DeviceIdentity.h"
#include "shell/ConnectionDialogs.h"
#include "state/RequestContextBinding.h"
#include "state/TableManager.h"
#include "state/UserManager.h"
#include "ui/Utility.h"

#include <QList>
#include <QStringList>

#include <memory>
#include <string>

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

    // Null when there is no connection yet, as in a staging build, or when the namespace was never
    // requested.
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

// The scripted server of a fixture whose `net` is an ApiFixture: what the client sent on a
// namespace ("/" unless named) and the answers the test gives to it, the oldest unanswered
// request first. A fixture takes it as its base: struct MyFixture : ScriptedServer<MyFixture>.
template <typename Fixture>
struct ScriptedServer
{
    // The payloads of the requests of that name sent on the socket, oldest first.
    static QList<Json> Payloads(const RecordingSocket* socket, const QString& event)
    {
        QList<Json> payloads;
        if (!socket)
            return payloads;
        for (const RecordingSocket::Emitted& e : socket->emitted) {
            if (e.event == event)
                payloads.append(e.args.empty() ? Json() : e.args.front());
        }
        return payloads;
    }
    QList<Json> Payloads(const QString& event, const QString& nsp = QStringLiteral("/")) const
    {
        return Payloads(ScriptedSocket(nsp), event);
    }
    int Sent(const QString& event, const QString& nsp = QStringLiteral("/")) const
    {
        return static_cast<int>(Payloads(event, nsp).size());
    }
    Json LastPayload(const QString& event, const QString& nsp = QStringLiteral("/")) const
    {
        const QList<Json> all = Payloads(event, nsp);
        return all.isEmpty() ? Json() : all.back();
    }
    // The requests sent on the socket, by name, in order.
    QStringList Requests(const QString& nsp = QStringLiteral("/")) const
    {
        const RecordingSocket* socket = ScriptedSocket(nsp);
        return socket ? socket->EmittedEvents() : QStringList();
    }

    // Answers the oldest unanswered request of that name with the envelope; false when there is
    // none.
    bool Answer(const QString& event, const Json& envelope, const QString& nsp = QStringLiteral("/"))
    {
        RecordingSocket* socket = ScriptedSocket(nsp);
        if (!socket)
            return false;
        for (RecordingSocket::Emitted& e : socket->emitted) {
            if (e.event == event && e.ack) {
                auto ack = std::move(e.ack);
                e.ack = {};
                ack(Json::array({envelope}));
                return true;
            }
        }
        return false;
    }
    bool Succeed(const QString& event, const Json& result = Json::object(), const QString& nsp = QStringLiteral("/"),
                 const std::string& message = "")
    {
        return Answer(event, Json{{"status", "success"}, {"message", message}, {"result", result}}, nsp);
    }
    bool Fail(const QString& event, const QString& message, const QString& nsp = QStringLiteral("/"))
    {
        return Answer(event, Json{{"status", "fail"}, {"message", message.toStdString()}, {"result", ""}}, nsp);
    }

private:
    RecordingSocket* ScriptedSocket(const QString& nsp) const
    {
        return static_cast<const Fixture*>(this)->net.Socket(nsp);
    }
};
