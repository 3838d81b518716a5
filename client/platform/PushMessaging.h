#pragma once

#include <QString>

#include <functional>

// The push-messaging service. Its callbacks run on the service's own thread, never on the UI
// thread: they may only store what they get.
class PushMessaging
{
public:
    enum class Dependency { Available, Missing };

    virtual ~PushMessaging() = default;

    // Checks the service's dependencies and reports the outcome asynchronously.
    virtual void CheckDependencies(std::function<void(Dependency status)> done) = 0;
    // Subscribes to new registration tokens and to incoming messages (their sender).
    virtual void OnTokenReceived(std::function<void(const QString& token)> handler) = 0;
    virtual void OnMessageReceived(std::function<void(const QString& from)> handler) = 0;
};
