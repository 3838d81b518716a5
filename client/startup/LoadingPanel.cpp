/*
 * Runs two chains side by side that meet in DisplayTurnTimer. The request chain sets one flag when
 * the location is settled and another when the pre-check succeeds; the other chain animates the
 * bar, which holds after its first frame until both flags are set, then fills and hands over to
 * the next panel. The requests start once per panel object, while a new showing restarts the bar.
 * A ticket per request type lets the first of answer and time-out win and drops the other.
 */
#include "startup/LoadingPanel.h"

#include "core/Constants.h"
#include "core/DebugLog.h"
#include "core/LanguageText.h"
#include "state/SettingsStore.h"
#include "state/UserManager.h"
#include "ui/UIManager.h"
#include "ui/Utility.h"

#include "net/APIManager.h"

#include <QCoreApplication>
#include <QDesktopServices>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kCheckAgainSeconds = 0.5;
constexpr double kCeilLightsSeconds = 0.3;
constexpr int kLampStep = 12;

} // namespace

LoadingPanel::LoadingPanel(QObject* parent)
    : Panel(parent)
    , internetReachability([] { return Utility::InternetReachability(); })
    , getIpApi([](IpReply reply) { APIManager::Instance()->GetIPAPI(std::move(reply)); })
    , preCheckApi([](PreCheckReply reply) { APIManager::Instance()->PreCheckAPI(std::move(reply)); })
    , openUrl([](const QUrl& url) { return QDesktopServices::openUrl(url); })
    , quitApplication([] { QCoreApplication::quit(); })
{
    imgLoadingBar = MakeImage(QStringLiteral("imgLoadingBar"));
    imgLoadingBar->setFillAmount(0);
    for (int i = 0; i < kLampCount; ++i) {
        ImageWidget* lamp = MakeImage(QStringLiteral("imgLights"));
        lamp->SetIndex(i);
        lamp->setVisible(false);
        imgLights.append(lamp);
    }
    txtLoadingValue = MakeText(QStringLiteral("txtLoadingValue"));
    panelCeilLights = MakeImage(QStringLiteral("panelCeilLights"));
    panelCeilLights->setVisible(false);

    // Read once here; without a settings store the language choice is skipped.
    const SettingsStore* settings = SettingsStore::Instance();
    showLanguageChoice = settings && !settings->HasKey(Constants::SettingsKeys::Language);
}

void LoadingPanel::OnShown()
{
    CheckNetworkAndRun();
    if (!m_requestedOnce) {
        // A later showing relies on the flags already set instead of asking again.
        m_requestedOnce = true;
        CallIpAddressAPI();
    }
}

void LoadingPanel::CheckNetworkAndRun()
{
    if (!internetReachability()) {
        UIManager::Instance()->DisplayCustomMessagePanel(NetworkNotReachable, [this] { CheckNetworkAndRun(); });
        return;
    }
    panelCeilLights->setVisible(false);
    for (ImageWidget* lamp : imgLights)
        lamp->setVisible(false);
    // Ends a bar run still going, so that two sequences do not drive the same widgets. The give-up
    // timers belong to m_requests and keep running.
    Clock::Instance()->StopAll(this);
    Clock::Instance()->Start(this, DisplayTurnTimer(1.0));
}

void LoadingPanel::CallIpAddressAPI()
{
    const quint64 ticket = ++m_ipTicket;
    Clock::Instance()->After(kRequestTimeoutSeconds, &m_requests, [this, ticket] {
        // The timer is not cancelled by an answer; it finds the ticket moved on and does nothing.
        if (ticket != m_ipTicket)
            return;
        DebugLog::Write(QStringLiteral("[LoadingPanel] no geolocation answer: going on without a location"));
        OnIpAddress(std::nullopt);
    });
    getIpApi([this, ticket](const std::optional<IpAPICallResponse>& answer) {
        if (ticket == m_ipTicket)
            OnIpAddress(answer);
    });
}

void LoadingPanel::OnIpAddress(const std::optional<IpAPICallResponse>& answer)
{
    // Retires the ticket, so whichever comes second, answer or time-out, is ignored.
    ++m_ipTicket;
    // The location only travels with the logins as information: without it start-up goes on.
    if (answer) {
        UserManager* user = UserManager::Instance();
        user->SetIpAddress(answer->ip);
        user->SetLatitude(answer->latitude);
        user->SetLongitude(answer->longitude);
        user->SetCity(answer->city);
        user->SetRegion(answer->region);
    }
    // Starts only after the location is settled, so two silent requests take 10 + 10 = 20 seconds
    // before the player sees the try-again message.
    CallPreCheckAPI();
    APICallbackBool = true;
}

void LoadingPanel::CallPreCheckAPI()
{
    const quint64 ticket = ++m_preCheckTicket;
    Clock::Instance()->After(kRequestTimeoutSeconds, &m_requests, [this, ticket] {
        if (ticket != m_preCheckTicket)
            return;
        DebugLog::Write(QStringLiteral("[LoadingPanel] no pre-check answer: given up"));
        OnPreCheck(std::nullopt);
    });
    preCheckApi([this, ticket](const std::optional<PreCheckAPICallResponse>& answer) {
        if (ticket == m_preCheckTicket)
            OnPreCheck(answer);
    });
}

void LoadingPanel::OnPreCheck(const std::optional<PreCheckAPICallResponse>& answer)
{
    ++m_preCheckTicket;
    if (!answer) {
        PreCheckFailed();
        return;
    }
    if (answer->status == Constants::Status::Success) {
        APIPreCheckCallbackBool = true;
        return;
    }
    // From here on the pre-check flag stays false, so the bar keeps holding behind the message;
    // only a retry that succeeds releases it.
    UIManager* ui = UIManager::Instance();
    const QString type = answer->result.type;
    if (type == QLatin1String("update")) {
        const QString link = answer->result.android;
        ui->DisplayCustomMessagePanel(answer->message, [this, link] { OpenStoreAndQuit(link); });
    } else if (type == QLatin1String("blocked")) {
        ui->DisplayCustomMessagePanel(answer->message, [this] { quitApplication(); });
    } else {
        PreCheckFailed();
    }
}

void LoadingPanel::PreCheckFailed()
{
    UIManager::Instance()->DisplayCustomMessagePanel(Constants::Message::PleaseTryAgainLater,
                                                     [this] { CallPreCheckAPI(); });
}

void LoadingPanel::OpenStoreAndQuit(const QString& link)
{
    const QUrl url(link);
    // The link comes from the server's answer, and only http and https are passed on to openUrl;
    // the app quits either way.
    if (url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")))
        openUrl(url);
    else
        DebugLog::Write(QStringLiteral("[LoadingPanel] the update link is not a web address: ") + link);
    quitApplication();
}

// A coroutine that resumes frame by frame; `time` is the seconds the bar takes to fill, with the
// holding not counted.
Sequence LoadingPanel::DisplayTurnTimer(double time)
{
    Clock* clock = Clock::Instance();
    int lampCounter = 0;
    int threshold = kLampStep;
    const QString prefix = LanguageText::LoadingText();
    double i = 0;
    do {
        i += clock->DeltaTime() / time;
        // The last step may overshoot 1, so the shown value is capped at 100 %.
        const double shown = std::clamp(i, 0.0, 1.0);
        imgLoadingBar->setFillAmount(shown);
        txtLoadingValue->SetText(prefix + QStringLiteral("  ") + QString::number(static_cast<int>(shown * 100)) +
                                 QStringLiteral(" %"));
        // At most one lamp is lit per frame: the first at 13 % at the earliest, as 13 exceeds 12,
        // the eighth at 97 %, past 96. A jump from 10 % to 30 % lights one lamp now and the next
        // on the following frame.
        if (threshold < static_cast<int>(std::trunc(i * 100))) {
            // An overshoot beyond 108 % would otherwise ask for a ninth lamp.
            if (lampCounter < imgLights.size())
                imgLights.at(lampCounter)->setVisible(true);
            ++lampCounter;
            threshold += kLampStep;
        }
        co_await NextFrame();
        bool waited = false;
        while (!APICallbackBool || !APIPreCheckCallbackBool) {
            co_await Wait(kCheckAgainSeconds);
            waited = true;
        }
        // The frame that ends a wait spans the whole wait when the window drew nothing meanwhile;
        // the bar goes on from the frame after it, so it still fills over its full time.
        if (waited) {
            const quint64 woke = clock->FrameCount();
            do
                co_await NextFrame();
            while (clock->FrameCount() == woke);
        }
    } while (i < 1);

    panelCeilLights->setVisible(true);
    co_await Wait(kCeilLightsSeconds);
    UIManager* ui = UIManager::Instance();
    MyExtension::Close(this);
    MyExtension::Open(
        ui->GetPanel(showLanguageChoice ? QStringLiteral("languageSelectionPanel") : QStringLiteral("loginPanel")));
}
