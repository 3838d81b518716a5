/*
 * Builds a whole app around test doubles, so that a test can drive panels and play the server. The
 * constructor prepares the settings folder, creates the app root with a recording connection and
 * then replaces the loading screen's outside calls with lambdas that count and store them. Tests
 * act on the panels, read what was sent through Sent() and LastPayload(), and reply through
 * Answer(). No reply arrives by itself, so a test can look at the state between request and
 * answer.
 */
#pragma once

#include "core/Clock.h"
#include "core/Constants.h"
#include "core/DebugLog.h"
#include "net/APIManager.h"
#include "net/NetFakes.h"
#include "shell/AppRoot.h"
#include "startup/LoadingPanel.h"
#include "state/SettingsStore.h"
#include "ui/UIManager.h"

#include "support/RecordingPanel.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

// A fresh app per test: its own settings folder, a recording connection, the stepped clock,
// stand-ins for the panels other parts of the app own, and the loading screen's HTTP calls
// answered by the test.
struct StartupFixture
{
    // With languageStored false the settings folder starts empty, as on a first start.
    explicit StartupFixture(bool staging = false, bool languageStored = true)
    {
        // The language has to be in the folder before AppRoot is built on it. The block also ends
        // this temporary store first, so the two don't overlap.
        if (languageStored) {
            SettingsStore settings(dir.path());
            settings.SetString(Constants::SettingsKeys::Language, QStringLiteral("English"));
        }
        AppOptions options;
        options.configDir = dir.path();
        options.stagingBuild = staging;
        AppRoot::Overrides overrides;
        overrides.credentialService = QStringLiteral("velmora-startup-test");
        overrides.isTestBuild = true;
        // Ownership goes to the caller; the fixture keeps a plain pointer for looking in. It is
        // valid only while the app holds the connection, and a further call points it at the newer
        // one.
        overrides.connectionFactory = [this](const QString&) {
            auto made = std::make_unique<RecordingConnection>();
            connection = made.get();
            return made;
        };
        root = std::make_unique<AppRoot>(options, std::move(overrides));
        DebugLog::SetEcho(false);
        for (const PanelId id : {PanelId::lobbyPanel, PanelId::gamePanel}) {
            if (!ui()->GetPanel(id))
                ui()->Register(id, new RecordingPanel(&log, PanelRegistry::FieldName(id)),
                               QStringLiteral("ui/none.qml"));
        }
        // These lambdas hold this, so the fixture must stay where it was built. A reply callback
        // is stored, not called, and a second request replaces the first one's callback.
        LoadingPanel* loading = loadingPanel();
        loading->internetReachability = [this] { return reachable; };
        loading->getIpApi = [this](LoadingPanel::IpReply reply) {
            ++ipRequests;
            ipReply = std::move(reply);
        };
        loading->preCheckApi = [this](LoadingPanel::PreCheckReply reply) {
            ++preCheckRequests;
            preCheckReply = std::move(reply);
        };
        loading->openUrl = [this](const QUrl& url) {
            opened.append(url.toString());
            return true;
        };
        loading->quitApplication = [this] { ++quits; };
    }

    UIManager* ui() const { return UIManager::Instance(); }
    Clock* clock() const { return Clock::Instance(); }
    LoadingPanel* loadingPanel() const { return Navigator::Find<LoadingPanel>(PanelId::loadingPanel); }
    template <typename T>
    T* panel(PanelId id) const
    {
        return Navigator::Find<T>(id);
    }
    // Null until the app has asked for a connection, which Sent() reports as an empty list.
    RecordingSocket* socket(const QString& nsp = QStringLiteral("/")) const
    {
        return connection ? connection->Get(nsp) : nullptr;
    }
    QStringList shown() const { return ui()->ShownPanelNames(); }
    bool IsShown(PanelId id) const { return Navigator::IsOpen(id); }
    QString message() const { return ui()->messagePopupPanel()->txtMessage->text(); }
    bool messageShown() const { return ui()->messagePopupPanel()->IsShown(); }
    QString customMessage() const { return ui()->customMessagePopupPanel()->txtMessage->text(); }
    bool customMessageShown() const { return ui()->customMessagePopupPanel()->IsShown(); }
    // Taps the OK button of the custom message dialog.
    void TapCustomOk() const { ui()->customMessagePopupPanel()->btnOK->tap(); }

    // The events sent on a namespace, connection events aside.
    QStringList Sent(const QString& nsp = QStringLiteral("/")) const
    {
        RecordingSocket* s = socket(nsp);
        return s ? s->EmittedEvents() : QStringList();
    }
    // Answers the last request of that event with the envelope.
    void Answer(const QString& event, const Json& envelope, const QString& nsp = QStringLiteral("/")) const
    {
        RecordingSocket* s = socket(nsp);
        // Searched from the newest, so a repeated request gets the answer meant for it. The loop
        // is left right after the ack, since handling an answer may send more events and change
        // this list.
        for (auto it = s->emitted.rbegin(); it != s->emitted.rend(); ++it) {
            if (it->event == event) {
                it->ack(Json::array({envelope}));
                return;
            }
        }
        // QFAIL records the failure but returns only from this helper; the calling test runs on.
        QFAIL(qPrintable(QStringLiteral("no request ") + event));
    }
    // The first argument of the newest such event, or a null Json if none was sent.
    Json LastPayload(const QString& event, const QString& nsp = QStringLiteral("/")) const
    {
        RecordingSocket* s = socket(nsp);
        for (auto it = s->emitted.rbegin(); it != s->emitted.rend(); ++it) {
            if (it->event == event)
                return it->args.at(0);
        }
        return Json();
    }

    // Both start-up HTTP answers in, with a successful pre-check.
    void AnswerStartupRequests() const
    {
        // Both requests must have been made already, as this calls the callbacks stored by the
        // constructor's lambdas.
        IpAPICallResponse ip;
        ip.ip = QStringLiteral("10.1.2.3");
        ip.city = QStringLiteral("Pune");
        ipReply(ip);
        PreCheckAPICallResponse ok;
        ok.status = QStringLiteral("success");
        preCheckReply(ok);
    }

    // Declared before the app root, so it is destroyed after it and the settings folder exists as
    // long as the app does.
    QTemporaryDir dir;
    RecordingConnection* connection = nullptr;
    std::unique_ptr<AppRoot> root;
    QStringList log;
    bool reachable = true;
    int ipRequests = 0;
    int preCheckRequests = 0;
    int quits = 0;
    QStringList opened;
    LoadingPanel::IpReply ipReply;
    LoadingPanel::PreCheckReply preCheckReply;
};

// The reply envelope: status, message and result. Fail() carries an empty result object, so both
// kinds have the same three keys.
inline Json Success(const Json& result, const QString& message = {})
{
    return Json{{"status", "success"}, {"message", message.toStdString()}, {"result", result}};
}

inline Json Fail(const QString& message)
{
    return Json{{"status", "fail"}, {"message", message.toStdString()}, {"result", Json::object()}};
}
