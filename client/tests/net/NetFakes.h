/*
 * Replaces the socket connection and the dialog host with recorders that do no network or screen
 * work, so that a test can inspect what the client did and play the server's part. Client code
 * asks the connection for a socket by namespace, then registers handlers and emits on it. The test
 * reads the emitted list, answers through a stored ack, or calls Fire to deliver an event.
 * Connection and sockets can write to one shared journal, which shows their closing calls in a
 * single order.
 */
#pragma once

#include "net/socketio/NamespaceSocket.h"
#include "support/JsonBridge.h"
#include "ui/DialogHost.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

// A namespace socket that records what is emitted and lets a test fire events at its handlers.
class RecordingSocket : public NamespaceSocket
{
public:
    // One recorded request. The ack is empty when the sender asked for no answer, so testing it
    // tells whether a reply can be given.
    struct Emitted
    {
        QString event;
        Json args; // the arguments as a JSON array
        std::function<void(const Json& args)> ack;
        std::string text; // the arguments' JSON text as written
    };

    explicit RecordingSocket(QString nsp)
        : m_nsp(std::move(nsp))
    { }

    QString Namespace() const override { return m_nsp; }
    bool IsConnected() const override { return connected; }
    HandlerId On(const QString& event, EventHandler handler) override
    {
        // Ids start at 1 and are not reused, so 0 never names a handler.
        handlers.push_back({++m_lastId, event, std::move(handler)});
        return m_lastId;
    }
    void Off(const QString& event) override
    {
        std::erase_if(handlers, [&](const Handler& h) { return h.event == event; });
    }
    void Off(HandlerId id) override
    {
        std::erase_if(handlers, [&](const Handler& h) { return h.id == id; });
    }
    // Records the request whatever `connected` says, and calls no ack by itself.
    void Emit(const QString& event, std::string_view argument, AckHandler ack = {}) override
    {
        // The brackets turn the argument text into an array: {"a":1} becomes [{"a":1}], and empty
        // text becomes [], an emit without arguments.
        const Json args = Json::parse("[" + std::string(argument) + "]");
        std::function<void(const Json&)> answer;
        // Lets a test answer with plain JSON, converted to the argument form that the client's
        // handler takes.
        if (ack)
            answer = [ack = std::move(ack)](const Json& reply) { ack(ToArgs(reply)); };
        emitted.push_back({event, std::move(args), std::move(answer), std::string(argument)});
    }
    void Connect() override { ++connectCalls; }
    // Counts and journals the call but leaves `connected` alone and fires no event; a test that
    // needs those effects sets or fires them itself.
    void Disconnect() override
    {
        ++disconnectCalls;
        if (journal)
            journal->append(QStringLiteral("disconnect ") + m_nsp);
    }

    // Runs the handlers of `event` as the connection would.
    void Fire(const QString& event, const JsonArguments& args)
    {
        // A handler may call On or Off while it runs, which would invalidate iteration over the
        // live list. With the copy, a handler removed during the firing still runs this once, and
        // one added waits for the next.
        const auto copy = handlers;
        for (const Handler& h : copy) {
            if (h.event == event)
                h.fn(args);
        }
    }
    void Fire(const QString& event, const Json& args = Json::array()) { Fire(event, ToArgs(args)); }
    int HandlerCount(const QString& event) const
    {
        return static_cast<int>(
            std::count_if(handlers.begin(), handlers.end(), [&](const Handler& h) { return h.event == event; }));
    }
    QStringList EmittedEvents() const
    {
        QStringList names;
        for (const Emitted& e : emitted)
            names.append(e.event);
        return names;
    }

    struct Handler
    {
        HandlerId id;
        QString event;
        EventHandler fn;
    };
    std::vector<Handler> handlers;
    std::vector<Emitted> emitted;
    bool connected = true;
    int connectCalls = 0;
    int disconnectCalls = 0;
    // Where the socket's and its connection's calls are written, when set.
    QStringList* journal = nullptr;

private:
    QString m_nsp;
    HandlerId m_lastId = 0;
};

// A connection of recording sockets.
class RecordingConnection : public SocketConnection
{
public:
    // Creates the socket on the first request for a namespace and returns the same one afterwards.
    // The connection owns it, so the pointer is good only while the connection lives.
    NamespaceSocket* Socket(const QString& nsp) override
    {
        auto& slot = sockets[nsp];
        if (!slot) {
            slot = std::make_unique<RecordingSocket>(nsp);
            // Copied once at creation, so the connection's journal must be set before the first
            // socket is asked for.
            slot->journal = journal;
            order.append(nsp);
        }
        return slot.get();
    }
    void Open() override
    {
        ++openCalls;
        if (journal)
            journal->append(QStringLiteral("open"));
    }
    void Close() override
    {
        ++closeCalls;
        if (journal)
            journal->append(QStringLiteral("close"));
    }
    // Empty text stands for no auth and is stored as a null JSON value.
    void SetAuth(const std::string& value) override { auth = value.empty() ? Json() : Json::parse(value); }

    // Unlike Socket, this creates nothing: it gives null for a namespace the client has not asked
    // for, and so leaves `order` undisturbed.
    RecordingSocket* Get(const QString& nsp) const
    {
        const auto found = sockets.find(nsp);
        return found == sockets.end() ? nullptr : found->second.get();
    }

    std::map<QString, std::unique_ptr<RecordingSocket>> sockets;
    // Namespaces in order of creation, which the map, sorted by key, does not keep.
    QStringList order;
    Json auth;
    QStringList* journal = nullptr;
    int openCalls = 0;
    int closeCalls = 0;
};

// The panel manager's dialogs, recorded.
class RecordingDialogs : public DialogHost
{
public:
    // Keeps both callbacks, so a test presses a button by calling the matching one.
    struct Confirmation
    {
        QString message, positive, negative;
        std::function<void()> onPositive, onNegative;
    };

    void DisplayLoader(const QString& text) override
    {
        // A plain flag, not a count: one HideLoader clears it after two DisplayLoader calls.
        loaderShown = true;
        loaderTexts.append(text);
    }
    void HideLoader() override
    {
        loaderShown = false;
        ++hideLoaderCalls;
    }
    // The callback is dropped, so it never runs here.
    void DisplayMessagePanel(const QString& message, std::function<void()>) override { messages.append(message); }
    void DisplayConfirmationPanel(const QString& message, const QString& positiveText, const QString& negativeText,
                                  std::function<void()> onPositive, std::function<void()> onNegative) override
    {
        confirmations.push_back({message, positiveText, negativeText, std::move(onPositive), std::move(onNegative)});
    }
    bool IsPanelShown(PanelId id) const override { return shownPanels.contains(id); }

    bool loaderShown = false;
    QStringList loaderTexts;
    int hideLoaderCalls = 0;
    QStringList messages;
    std::vector<Confirmation> confirmations;
    // Filled by the test; displaying a message or confirmation does not add to it.
    QList<PanelId> shownPanels;
};

// QCOMPARE for JSON values, showing both texts on failure.
#define COMPARE_JSON(actual, expected)                                                                                 \
    do {                                                                                                               \
        const Json compareActual = (actual);                                                                           \
        const Json compareExpected = (expected);                                                                       \
        QVERIFY2(compareActual == compareExpected,                                                                     \
                 qPrintable(QString::fromStdString(compareActual.dump() + " != " + compareExpected.dump())));          \
    } while (false)
