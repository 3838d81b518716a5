#include "net/APIManager.h"

#include "core/Constants.h"
#include "core/DebugLog.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

APIManager::APIManager(Config config, QObject* parent)
    : ServerConnection(config.server, std::move(config.connectionFactory), parent)
    , m_account(*this, std::move(config.pushToken))
    , m_lobby(*this)
    , m_table(*this)
    , m_miniGames(*this)
    , m_social(*this)
    , m_store(*this)
    , m_network(new QNetworkAccessManager(this))
{
    // Every connect registers the socket with the server again, with the current player id.
    connect(this, &ServerConnection::connected, this, [this] {
        m_account.UpdatePlayerSocket().OnAnswer(this,
                                                [this](const PlainEventResponse&) { emit reconnectGameRequested(); });
        m_account.ReconnectCommon().OnAnswer(this, [this](const PlainEventResponse&) { emit registrationRenewed(); });
    });
    if (!config.isStagingBuild)
        ConnectSocket();
}

APIManager::~APIManager() = default;

// --- HTTP ------------------------------------------------------------------------------------

namespace {

// The JSON object of a finished reply's body; nothing for a missing body or one that is not an
// object.
std::optional<JsonValue> ReplyObject(QNetworkReply* reply)
{
    const std::optional<JsonValue> json = JsonRecord::Parse(reply->readAll());
    if (!json || !json->IsObject())
        return std::nullopt;
    return json;
}

} // namespace

void APIManager::GetIPAPI(std::function<void(const std::optional<IpAPICallResponse>&)> callback)
{
    const QString url = Constants::ThirdPartyURL::APIURL();
    Log(QStringLiteral("GetIPAPI  : ") + url);
    QNetworkReply* reply = m_network->get(QNetworkRequest(QUrl(url)));
    connect(reply, &QNetworkReply::finished, this, [this, reply, callback = std::move(callback)] {
        reply->deleteLater();
        const std::optional<JsonValue> json = ReplyObject(reply);
        Log(QStringLiteral("Response of GetIPAPI  : ") +
            (json ? LogText(*json) : QStringLiteral("no record (") + reply->errorString() + QLatin1Char(')')));
        if (callback)
            callback(json ? std::optional<IpAPICallResponse>(FromJson<IpAPICallResponse>(*json)) : std::nullopt);
    });
}

QByteArray APIManager::PreCheckForm(const QString& ip, const QString& version)
{
    const QByteArray encodedIp = QUrl::toPercentEncoding(ip);
    return QByteArrayLiteral("ip=") + encodedIp + QByteArrayLiteral("&ip=") + encodedIp +
           QByteArrayLiteral("&version=") + QUrl::toPercentEncoding(version);
}

void APIManager::PreCheckAPI(std::function<void(const std::optional<PreCheckAPICallResponse>&)> callback)
{
    GetIMEINumber();
    const QString url = Constants::ServerDetail::BaseURL(server) + Constants::APIUrl::PreCheck;
    Log(QStringLiteral("PreCheckAPI  : ") + url);
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    QNetworkReply* reply = m_network->post(request, PreCheckForm(requestContext().ip, QStringLiteral(VELMORA_VERSION)));
    connect(reply, &QNetworkReply::finished, this, [this, reply, callback = std::move(callback)] {
        reply->deleteLater();
        const std::optional<JsonValue> json = ReplyObject(reply);
        Log(QStringLiteral("Response of PreCheckAPI  : ") +
            (json ? LogText(*json) : QStringLiteral("no record (") + reply->errorString() + QLatin1Char(')')));
        if (callback)
            callback(json ? std::optional<PreCheckAPICallResponse>(FromJson<PreCheckAPICallResponse>(*json))
                          : std::nullopt);
    });
}
