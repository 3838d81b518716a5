#pragma once

#include "platform/Facebook.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QNetworkAccessManager;
class QUrlQuery;

// The desktop stand-in for Facebook: the Facebook test service of the local game server
// ("/stand-in/facebook/..."), which keeps test users and their friends. Logging in asks for a test
// user's name and e-mail (through `askTestUser`) and gets an access token from the service; the
// Graph requests go to the service with that token. Nothing succeeds without a round trip. As
// Facebook's SDK does, the access token is kept across runs, in the protected credential storage
// only; a token the service no longer knows ends the login.
class FacebookDesktop : public QObject, public Facebook
{
    Q_OBJECT
public:
    // Gives the name and e-mail of the test user to log in as, or `ok` false when the person
    // cancels.
    using Answer = std::function<void(bool ok, const QString& name, const QString& email)>;
    std::function<void(Answer)> askTestUser;

    // `baseUrl` is the game server's base address; `keychainService` names the entry of the
    // access token in the credential storage.
    FacebookDesktop(QNetworkAccessManager* network, std::function<QString()> baseUrl,
                    const QString& keychainService = QStringLiteral("Velmora-facebook"), QObject* parent = nullptr);

    void Init() override;
    bool IsLoggedIn() const override { return !m_accessToken.isEmpty(); }
    QString AccessToken() const override { return m_accessToken; }
    void LogInWithReadPermissions(const QStringList& permissions, Done done) override;
    void LogOut() override;
    void GraphGet(const QString& path, GraphDone done) override;
    // Both post to the service as the logged-in test user, logging one in first when none is.
    void FeedShare(const QUrl& link, const QString& linkName, const QString& caption, const QString& description,
                   ResultDone done) override;
    void AppRequest(const QString& message, const QString& title, int maxRecipients, ResultDone done) override;

private:
    void KeepToken(const QString& token);
    // Posts the form to the service route with the access token; gives the answer's text (or the
    // cancelled / error result Facebook would give).
    void PostAsUser(const QString& route, const QUrlQuery& form, ResultDone done);

    QPointer<QNetworkAccessManager> m_network;
    QString m_keychainService;
    std::function<QString()> m_baseUrl;
    QString m_accessToken;
};
