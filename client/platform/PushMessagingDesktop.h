#pragma once

#include "platform/PushMessaging.h"

#include <thread>

// The desktop stand-in: a desktop has no push service, so a thread of its own reports the
// dependencies as available and delivers a random registration token a moment later, as the
// phone's service would. Messages never arrive.
class PushMessagingDesktop : public PushMessaging
{
public:
    // How long after the subscription the token arrives.
    static constexpr int kTokenDelayMs = 200;

    PushMessagingDesktop() = default;
    ~PushMessagingDesktop() override;

    void CheckDependencies(std::function<void(Dependency status)> done) override;
    void OnTokenReceived(std::function<void(const QString& token)> handler) override;
    void OnMessageReceived(std::function<void(const QString& from)> handler) override;

private:
    std::thread m_worker;
    std::thread m_tokenWorker;
};
