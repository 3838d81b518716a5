#pragma once

#include "core/Clock.h"
#include "net/SessionRecords.h"
#include "ui/Panel.h"

#include <QList>
#include <QUrl>

#include <functional>
#include <optional>

// The loading screen: checks the network, asks where the device is and whether this version may
// play, runs the loading bar with its lamps and hands over to the login panel (or, on the very
// first start, to the language choice).
class LoadingPanel : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("panels are created by the composition root")
    Q_PROPERTY(ImageWidget* imgLoadingBar MEMBER imgLoadingBar CONSTANT)
    Q_PROPERTY(QList<ImageWidget*> imgLights MEMBER imgLights CONSTANT)
    Q_PROPERTY(TextWidget* txtLoadingValue MEMBER txtLoadingValue CONSTANT)
    Q_PROPERTY(ImageWidget* panelCeilLights MEMBER panelCeilLights CONSTANT)
public:
    using IpReply = std::function<void(const std::optional<IpAPICallResponse>&)>;
    using PreCheckReply = std::function<void(const std::optional<PreCheckAPICallResponse>&)>;

    // The lamps of the layout; the bar lights at most 8 of them.
    static constexpr int kLampCount = 8;
    // Either start-up request gives up after this long.
    static constexpr double kRequestTimeoutSeconds = 10.0;
    static inline const QString NetworkNotReachable = QStringLiteral("Network is not reachable");

    explicit LoadingPanel(QObject* parent = nullptr);

    ImageWidget* imgLoadingBar;
    QList<ImageWidget*> imgLights;
    TextWidget* txtLoadingValue;
    ImageWidget* panelCeilLights;

    // Set once the geolocation request has been dealt with, and once the pre-check said yes.
    bool APICallbackBool = false;
    bool APIPreCheckCallbackBool = false;

    // Whether the language panel comes before the login panel: on the very first start, when
    // no language has ever been stored.
    bool showLanguageChoice = false;

    // The services the screen uses; the app's own unless a test replaces them.
    std::function<bool()> internetReachability;
    std::function<void(IpReply)> getIpApi;
    std::function<void(PreCheckReply)> preCheckApi;
    std::function<bool(const QUrl&)> openUrl;
    std::function<void()> quitApplication;

protected:
    void OnShown() override;

private:
    void CheckNetworkAndRun();
    void CallIpAddressAPI();
    void OnIpAddress(const std::optional<IpAPICallResponse>& answer);
    void CallPreCheckAPI();
    void OnPreCheck(const std::optional<PreCheckAPICallResponse>& answer);
    void PreCheckFailed();
    void OpenStoreAndQuit(const QString& link);
    Sequence DisplayTurnTimer(double time);

    // Owns the give-up timers, which outlive the screen's own sequences.
    QObject m_requests;
    bool m_requestedOnce = false;
    quint64 m_ipTicket = 0;
    quint64 m_preCheckTicket = 0;
};
