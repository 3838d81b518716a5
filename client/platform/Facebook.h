#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

// Facebook's login and Graph API as the app uses them. Every answer arrives on the UI thread.
class Facebook
{
public:
    // `ok` false carries the error's text.
    using Done = std::function<void(bool ok, const QString& error)>;
    using GraphDone = std::function<void(bool ok, const QString& body)>;

    virtual ~Facebook() = default;

    // Starts the SDK; no completion is reported.
    virtual void Init() = 0;
    // Whether a Facebook user is logged in on this device (an access token is held).
    virtual bool IsLoggedIn() const = 0;
    // The access token of the logged-in user (empty when none), which the game server checks at
    // a Facebook login. A secret: never written to a log.
    virtual QString AccessToken() const = 0;
    virtual void LogInWithReadPermissions(const QStringList& permissions, Done done) = 0;
    virtual void LogOut() = 0;
    // A Graph API GET of `path` ("/me?fields=id,name,email"); the body is the answer's JSON text.
    virtual void GraphGet(const QString& path, GraphDone done) = 0;

    // The raw result text of a share or a request, as Facebook reports it (JSON: "postId" of a
    // done share, "cancelled" of a cancelled one, "error" of a failed one).
    using ResultDone = std::function<void(const QString& rawResult)>;
    // Shares `link` on the user's feed with its name, caption and description.
    virtual void FeedShare(const QUrl& link, const QString& linkName, const QString& caption,
                           const QString& description, ResultDone done) = 0;
    // Asks friends (the user picks them, at most `maxRecipients`) to play, with a message and a
    // title.
    virtual void AppRequest(const QString& message, const QString& title, int maxRecipients, ResultDone done) = 0;
};
