/*
 * Turns logins, Graph reads and shares into HTTP calls to the game server, with one access token
 * as the shared state. A login posts the chosen test user's details and passes the token from the
 * answer to KeepToken, which updates memory and the credential storage. Later requests carry that
 * token in the query, and a 401 answer to a Graph read or a post clears it. FeedShare and
 * AppRequest only build a form; PostAsUser sends it, logging a user in first when no token is
 * held.
 */
#include "platform/FacebookDesktop.h"

#include "core/DebugLog.h"
#include "core/json/JsonValue.h"
#include "core/json/JsonWriter.h"
#include "platform/KeychainJob.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <QUrlQuery>

namespace {

const QString kTokenKey = QStringLiteral("FacebookAccessToken");
constexpr int kUnauthorized = 401;

} // namespace

FacebookDesktop::FacebookDesktop(QNetworkAccessManager* network, std::function<QString()> baseUrl,
                                 const QString& keychainService, QObject* parent)
    : QObject(parent)
    , m_network(network)
    , m_keychainService(keychainService)
    , m_baseUrl(std::move(baseUrl))
{ }

void FacebookDesktop::Init()
{
    // The read is asynchronous, so a stored token does not count as a login until the job
    // finishes.
    auto* job = NewKeychainJob<QKeychain::ReadPasswordJob>(m_keychainService, kTokenKey);
    connect(job, &QKeychain::Job::finished, this, [this](QKeychain::Job* finished) {
        // A login may finish before this read does; the empty check keeps the older stored token
        // from replacing the new one.
        if (finished->error() == QKeychain::NoError && m_accessToken.isEmpty())
            m_accessToken = static_cast<QKeychain::ReadPasswordJob*>(finished)->textData();
    });
    job->start();
}

// Every token change except Init's load comes through here; an empty token means logged out and
// deletes the stored entry. Memory changes at once while the storage job finishes later, so a
// request made straight after this call already sees the new state.
void FacebookDesktop::KeepToken(const QString& token)
{
    m_accessToken = token;
    QKeychain::Job* job = nullptr;
    if (token.isEmpty()) {
        job = NewKeychainJob<QKeychain::DeletePasswordJob>(m_keychainService, kTokenKey);
    } else {
        auto* write = NewKeychainJob<QKeychain::WritePasswordJob>(m_keychainService, kTokenKey);
        write->setTextData(token);
        job = write;
    }
    connect(job, &QKeychain::Job::finished, this, [](QKeychain::Job* finished) {
        // EntryNotFound is the normal result of deleting when nothing was stored, so it is not
        // logged. Other errors leave the token in memory unaffected.
        if (finished->error() != QKeychain::NoError && finished->error() != QKeychain::EntryNotFound)
            DebugLog::Write(QStringLiteral("[Facebook] the login is not kept: ") + finished->errorString());
    });
    job->start();
}

void FacebookDesktop::LogInWithReadPermissions(const QStringList& permissions, Done done)
{
    if (!askTestUser || !m_network) {
        done(false, QStringLiteral("Facebook is not available on this device"));
        return;
    }
    // The person may answer after this object is gone; the pointer is then null and the answer is
    // dropped without calling done.
    QPointer<FacebookDesktop> self(this);
    askTestUser([self, permissions, done](bool ok, const QString& name, const QString& email) {
        if (!self)
            return;
        if (!ok) {
            done(false, QStringLiteral("The login was cancelled"));
            return;
        }
        QUrlQuery form;
        form.addQueryItem(QStringLiteral("name"), name);
        form.addQueryItem(QStringLiteral("email"), email);
        // Permissions travel as one field: "public_profile" and "email" become
        // "public_profile,email".
        form.addQueryItem(QStringLiteral("scope"), permissions.join(QLatin1Char(',')));
        QNetworkRequest request(QUrl(self->m_baseUrl() + QStringLiteral("/stand-in/facebook/login")));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
        QNetworkReply* reply = self->m_network->post(request, form.toString(QUrl::FullyEncoded).toUtf8());
        QObject::connect(reply, &QNetworkReply::finished, self, [self, reply, done] {
            reply->deleteLater();
            const std::optional<JsonValue> answer = JsonValue::Parse(reply->readAll());
            const std::optional<JsonValue> token = answer ? answer->Find("accessToken") : std::nullopt;
            // A reply without a network error still fails the login when its body holds no usable
            // token.
            if (reply->error() != QNetworkReply::NoError || !token || token->String().empty()) {
                done(false, reply->errorString());
                return;
            }
            // The token must be set before done runs, because PostAsUser sends its waiting form
            // from that callback.
            self->KeepToken(token->Text());
            done(true, QString());
        });
    });
}

void FacebookDesktop::LogOut()
{
    // The service is told first, because KeepToken below clears the token this request needs. The
    // outcome is not awaited: the local login ends either way.
    if (m_network && !m_accessToken.isEmpty()) {
        QUrl url(m_baseUrl() + QStringLiteral("/stand-in/facebook/logout"));
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("access_token"), m_accessToken);
        url.setQuery(query.toString(QUrl::FullyEncoded), QUrl::StrictMode);
        QNetworkReply* reply = m_network->post(QNetworkRequest(url), QByteArray());
        connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    }
    KeepToken(QString());
}

void FacebookDesktop::GraphGet(const QString& path, GraphDone done)
{
    if (m_accessToken.isEmpty() || !m_network) {
        done(false, QStringLiteral("not logged in"));
        return;
    }
    QUrl url(m_baseUrl() + QStringLiteral("/stand-in/facebook/graph"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("path"), path);
    query.addQueryItem(QStringLiteral("access_token"), m_accessToken);
    url.setQuery(query.toString(QUrl::FullyEncoded), QUrl::StrictMode);
    QNetworkReply* reply = m_network->get(QNetworkRequest(url));
    connect(reply, &QNetworkReply::finished, this, [this, reply, done] {
        reply->deleteLater();
        const QByteArray body = reply->readAll();
        // A 401 ends the login. Qt also reports that status as an error, so done still gets false
        // below.
        if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == kUnauthorized)
            KeepToken(QString());
        if (reply->error() != QNetworkReply::NoError) {
            done(false, reply->errorString());
            return;
        }
        done(true, QString::fromUtf8(body));
    });
}

void FacebookDesktop::FeedShare(const QUrl& link, const QString& linkName, const QString& caption,
                                const QString& description, ResultDone done)
{
    QUrlQuery form;
    form.addQueryItem(QStringLiteral("link"), link.toString());
    form.addQueryItem(QStringLiteral("name"), linkName);
    form.addQueryItem(QStringLiteral("caption"), caption);
    form.addQueryItem(QStringLiteral("description"), description);
    PostAsUser(QStringLiteral("/stand-in/facebook/feed"), form, std::move(done));
}

void FacebookDesktop::AppRequest(const QString& message, const QString& title, int maxRecipients, ResultDone done)
{
    QUrlQuery form;
    form.addQueryItem(QStringLiteral("message"), message);
    form.addQueryItem(QStringLiteral("title"), title);
    form.addQueryItem(QStringLiteral("max_recipients"), QString::number(maxRecipients));
    PostAsUser(QStringLiteral("/stand-in/facebook/apprequests"), form, std::move(done));
}

// ResultDone has no success flag, so failures are given as JSON text too: an object with "error"
// when there is no network or the request fails, and one with "cancelled" when the login does not
// go through.
void FacebookDesktop::PostAsUser(const QString& route, const QUrlQuery& form, ResultDone done)
{
    const auto error = [](const QString& text) {
        JsonPayload answer;
        answer["error"] = text;
        return QString::fromStdString(answer.Text());
    };
    if (!m_network) {
        done(error(QStringLiteral("Facebook is not available on this device")));
        return;
    }
    if (m_accessToken.isEmpty()) {
        // The route and form are copied into the callback, because the login outlasts this call.
        QPointer<FacebookDesktop> self(this);
        LogInWithReadPermissions({QStringLiteral("public_profile")},
                                 [self, route, form, done](bool ok, const QString&) {
                                     if (!self)
                                         return;
                                     if (!ok) {
                                         done(QStringLiteral(R"({"cancelled":"true"})"));
                                         return;
                                     }
                                     // The login has set the token by now, so this second call
                                     // skips the login branch and posts the form.
                                     self->PostAsUser(route, form, done);
                                 });
        return;
    }
    QUrl url(m_baseUrl() + route);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("access_token"), m_accessToken);
    url.setQuery(query.toString(QUrl::FullyEncoded), QUrl::StrictMode);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    QNetworkReply* reply = m_network->post(request, form.toString(QUrl::FullyEncoded).toUtf8());
    connect(reply, &QNetworkReply::finished, this, [this, reply, done, error] {
        reply->deleteLater();
        const QByteArray body = reply->readAll();
        if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == kUnauthorized)
            KeepToken(QString());
        if (reply->error() != QNetworkReply::NoError) {
            done(error(reply->errorString()));
            return;
        }
        done(QString::fromUtf8(body));
    });
}
