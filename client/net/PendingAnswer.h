#pragma once

#include "net/EventResponse.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// The answer a request waits for. It settles at most once, with the acknowledgement's envelope
// (whose `status` tells a success from a failure); it never settles when the acknowledgement is
// not JSON, when the connection is closed before it comes, when the request could not be sent,
// or once it has been abandoned. Copies share the one answer, so the request can hand it out and
// keep settling it.
//
// A handler given with a receiver runs only while the receiver lives: an object destroyed while
// the request is out is simply left alone, without a guard of its own.
template <typename T>
class PendingAnswer
{
public:
    using Answer = EventResponse<T>;
    using Handler = std::function<void(const Answer&)>;

    PendingAnswer()
        : m_state(std::make_shared<State>())
    { }

    // Adds a handler (`receiver` may be null: then it always runs). A handler added after the
    // answer came runs at once; handlers run in the order they were added.
    const PendingAnswer& OnAnswer(QObject* receiver, Handler handler) const
    {
        if (!handler || m_state->abandoned)
            return *this;
        Listener listener{receiver, receiver != nullptr, std::move(handler)};
        if (m_state->answer)
            Run(listener, *m_state->answer);
        else
            m_state->listeners.push_back(std::move(listener));
        return *this;
    }

    // No handler runs from now on, whatever comes.
    void Abandon() const
    {
        m_state->abandoned = true;
        m_state->listeners.clear();
    }

    bool IsWaiting() const { return !m_state->answer && !m_state->abandoned; }
    bool IsSettled() const { return m_state->answer.has_value(); }

    // The connection settles the answer when its acknowledgement arrives; every later call is
    // ignored.
    void Settle(Answer answer) const
    {
        if (!IsWaiting())
            return;
        m_state->answer = std::move(answer);
        // A handler may add handlers or abandon the answer; each listener runs once.
        const std::shared_ptr<State> state = m_state;
        std::vector<Listener> listeners = std::move(state->listeners);
        state->listeners.clear();
        for (const Listener& listener : listeners) {
            if (state->abandoned)
                return;
            Run(listener, *state->answer);
        }
    }

private:
    struct Listener
    {
        QPointer<QObject> receiver;
        bool guarded = false;
        Handler handler;
    };
    struct State
    {
        std::optional<Answer> answer;
        bool abandoned = false;
        std::vector<Listener> listeners;
    };

    static void Run(const Listener& listener, const Answer& answer)
    {
        if (listener.guarded && !listener.receiver)
            return;
        listener.handler(answer);
    }

    std::shared_ptr<State> m_state;
};

using PlainPendingAnswer = PendingAnswer<QString>;
