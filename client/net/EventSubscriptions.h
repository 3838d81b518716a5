#pragma once

#include "core/DebugLog.h"
#include "net/APIManager.h"
#include "net/EventResponse.h"
#include "net/socketio/NamespaceSocket.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <concepts>
#include <functional>

// The handlers of pushed events that one owner (a panel, a manager) registers on namespace
// sockets and removes together, at the latest when the owner is destroyed. Each handler gets the
// event's record, read from the last element of the event's arguments (a bare record, no
// envelope). The connection's dispatch logs every event once, drops one whose message is not
// JSON, and applies the room filter of table events (ServerConnection::Subscribe).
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
        Add(
            socket, event, [handler = std::move(handler)](const JsonValue& message) { handler(FromJson<T>(message)); },
            false);
    }

    // A table event: the record is dropped when its `roomId` names another table than the
    // current one (an empty `roomId` counts for any table).
    template <JsonRecord::Record T>
    requires requires(const T& record)
    {
        {
            record.roomId
            } -> std::convertible_to<QString>;
    }
    void OnTable(NamespaceSocket* socket, const QString& event, std::function<void(const T&)> handler)
    {
        Add(
            socket, event, [handler = std::move(handler)](const JsonValue& message) { handler(FromJson<T>(message)); },
            true);
    }

    // An event whose content is not read.
    void On(NamespaceSocket* socket, const QString& event, std::function<void()> handler)
    {
        Add(
            socket, event, [handler = std::move(handler)](const JsonValue&) { handler(); }, false);
    }

    // Removes every handler registered through this object. Those of a connection that has been
    // closed since are gone already.
    void Clear()
    {
        for (const Entry& entry : m_entries) {
            if (entry.connection)
                entry.connection->Unsubscribe(entry.id);
        }
        m_entries.clear();
    }

    bool IsEmpty() const { return m_entries.isEmpty(); }

private:
    struct Entry
    {
        QPointer<APIManager> connection;
        ServerConnection::SubscriberId id = 0;
    };

    void Add(NamespaceSocket* socket, const QString& event, ServerConnection::Subscriber subscriber, bool tableOnly)
    {
        APIManager* connection = APIManager::Instance();
        if (!connection) {
            DebugLog::Write(QStringLiteral("[Event] ") + event + QStringLiteral(" not registered: no socket"));
            return;
        }
        const ServerConnection::SubscriberId id =
            connection->Subscribe(socket, event, std::move(subscriber), tableOnly);
        if (id != 0)
            m_entries.append(Entry{connection, id});
    }

    QList<Entry> m_entries;
};
