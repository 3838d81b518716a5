#pragma once

#include "core/DebugLog.h"
#include "net/APIManager.h"
#include "net/EventResponse.h"
#include "net/socketio/NamespaceSocket.h"
#include "state/TableManager.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

// The handlers of pushed events that one owner (a panel, a manager) registers on namespace
// sockets and removes together, at the latest when the owner is destroyed. Each handler gets the
// event's record, read from the last element of the event's arguments (a bare record, no
// envelope); an event whose message is not JSON is dropped. Every event received is written to the
// debug log once, however many owners listen to it (the table and each of its seats hear
// "OnPlayerLeft"), and so is a table record dropped for naming another table.
class EventSubscriptions
{
public:
    EventSubscriptions() = default;
    EventSubscriptions(const EventSubscriptions&) = delete;
    EventSubscriptions& operator=(const EventSubscriptions&) = delete;
    ~EventSubscriptions() { Clear(); }

    template <JsonRecord::Record T>
    void On(NamespaceSocket* socket, const QString& event, std::function<void(const T&)> handler)
    {
        Add(socket, event,
            [handler = std::move(handler)](const Json& message, bool) { handler(FromJson<T>(message)); });
    }

    // A table event: the record is dropped when its `roomId` names another table than the one of
    // TableManager (an empty `roomId` counts for any table).
    template <JsonRecord::Record T>
    requires requires(const T& record)
    {
        {
            record.roomId
            } -> std::convertible_to<QString>;
    }
    void OnTable(NamespaceSocket* socket, const QString& event, std::function<void(const T&)> handler)
    {
        Add(socket, event, [event, handler = std::move(handler)](const Json& message, bool first) {
            const T record = FromJson<T>(message);
            const TableManager* table = TableManager::Instance();
            if (table && !table->IsRoomIdSame(record.roomId)) {
                if (first) {
                    DebugLog::Write(QStringLiteral("[Event] ") + event + QStringLiteral(" dropped: room ") +
                                    record.roomId + QStringLiteral(" is not the current table"));
                }
                return;
            }
            handler(record);
        });
    }

    // An event whose content is not read.
    void On(NamespaceSocket* socket, const QString& event, std::function<void()> handler)
    {
        Add(socket, event, [handler = std::move(handler)](const Json&, bool) { handler(); });
    }

    // Removes every handler registered through this object. Sockets of a connection that has
    // been closed since are gone with their handlers and are left alone.
    void Clear()
    {
        for (const Entry& entry : m_entries) {
            if (entry.api && entry.api->ConnectionGeneration() == entry.generation)
                entry.socket->Off(entry.id);
            const auto listeners = Listeners().find(entry.key);
            if (listeners == Listeners().end())
                continue;
            std::erase(listeners->second, entry.id);
            if (listeners->second.empty())
                Listeners().erase(listeners);
        }
        m_entries.clear();
    }

    bool IsEmpty() const { return m_entries.isEmpty(); }

private:
    // One event of one namespace socket of one connection.
    using ListenerKey = std::tuple<quint64, const NamespaceSocket*, QString>;

    // The handlers that subscriptions have on each event, oldest first. The socket runs them in
    // that order; the oldest one writes the event to the debug log.
    static std::map<ListenerKey, std::vector<NamespaceSocket::HandlerId>>& Listeners()
    {
        static std::map<ListenerKey, std::vector<NamespaceSocket::HandlerId>> listeners;
        return listeners;
    }
    static bool IsFirst(const ListenerKey& key, NamespaceSocket::HandlerId id)
    {
        const auto listeners = Listeners().find(key);
        return listeners == Listeners().end() || listeners->second.empty() || listeners->second.front() == id;
    }

    struct Entry
    {
        NamespaceSocket* socket = nullptr;
        NamespaceSocket::HandlerId id = 0;
        QPointer<APIManager> api;
        quint64 generation = 0;
        ListenerKey key;
    };

    // `handler` gets the message and whether it is the event's first listener, which tells of a
    // record it drops.
    void Add(NamespaceSocket* socket, const QString& event,
             std::function<void(const Json& message, bool first)> handler)
    {
        APIManager* api = APIManager::Instance();
        if (!socket || !api) {
            DebugLog::Write(QStringLiteral("[Event] ") + event + QStringLiteral(" not registered: no socket"));
            return;
        }
        const ListenerKey key{api->ConnectionGeneration(), socket, event};
        auto self = std::make_shared<NamespaceSocket::HandlerId>(0);
        const NamespaceSocket::HandlerId id =
            socket->On(event, [event, key, self, handler = std::move(handler)](const Json& args) {
                const bool first = IsFirst(key, *self);
                const Ack::LastElement message(args);
                if (!message) {
                    if (first)
                        DebugLog::Write(QStringLiteral("[Event] ") + event + QStringLiteral(" dropped: not JSON"));
                    return;
                }
                if (first) {
                    DebugLog::Write(QStringLiteral("[Event] ") + event + QStringLiteral("  : ") +
                                    APIManager::LogText(*message));
                }
                handler(*message, first);
            });
        *self = id;
        Listeners()[key].push_back(id);
        m_entries.append(Entry{socket, id, api, api->ConnectionGeneration(), key});
    }

    QList<Entry> m_entries;
};
