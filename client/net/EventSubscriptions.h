#pragma once

#include "app/DebugLog.h"
#include "app/TableManager.h"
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
// envelope); an event whose message is not JSON is dropped. Every event received is written to the
// debug log.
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
        Add(socket, event, [handler = std::move(handler)](const Json& message) { handler(FromJson<T>(message)); });
    }

    // A table event: the record is dropped when its `roomId` names another table than the one of
    // TableManager (an empty `roomId` counts for any table).
    template <JsonRecord::Record T>
        requires requires(const T& record) { { record.roomId } -> std::convertible_to<QString>; }
    void OnTable(NamespaceSocket* socket, const QString& event, std::function<void(const T&)> handler)
    {
        Add(socket, event, [event, handler = std::move(handler)](const Json& message) {
            const T record = FromJson<T>(message);
            const TableManager* table = TableManager::Instance();
            if (table && !table->IsRoomIdSame(record.roomId)) {
                DebugLog::Write(QStringLiteral("[Event] ") + event + QStringLiteral(" dropped: room ")
                                + record.roomId + QStringLiteral(" is not the current table"));
                return;
            }
            handler(record);
        });
    }

    // An event whose content is not read.
    void On(NamespaceSocket* socket, const QString& event, std::function<void()> handler)
    {
        Add(socket, event, [handler = std::move(handler)](const Json&) { handler(); });
    }

    // Removes every handler registered through this object. Sockets of a connection that has
    // been closed since are gone with their handlers and are left alone.
    void Clear()
    {
        for (const Entry& entry : m_entries) {
            if (entry.api && entry.api->ConnectionGeneration() == entry.generation)
                entry.socket->Off(entry.id);
        }
        m_entries.clear();
    }

    bool IsEmpty() const { return m_entries.isEmpty(); }

private:
    struct Entry
    {
        NamespaceSocket* socket = nullptr;
        NamespaceSocket::HandlerId id = 0;
        QPointer<APIManager> api;
        quint64 generation = 0;
    };

    void Add(NamespaceSocket* socket, const QString& event, std::function<void(const Json& message)> handler)
    {
        APIManager* api = APIManager::Instance();
        if (!socket || !api) {
            DebugLog::Write(QStringLiteral("[Event] ") + event + QStringLiteral(" not registered: no socket"));
            return;
        }
        const NamespaceSocket::HandlerId id =
            socket->On(event, [event, handler = std::move(handler)](const Json& args) {
                const Ack::LastElement message(args);
                if (!message) {
                    DebugLog::Write(QStringLiteral("[Event] ") + event + QStringLiteral(" dropped: not JSON"));
                    return;
                }
                DebugLog::Write(QStringLiteral("[Event] ") + event + QStringLiteral("  : ")
                                + APIManager::LogText(*message));
                handler(*message);
            });
        m_entries.append(Entry{socket, id, api, api->ConnectionGeneration()});
    }

    QList<Entry> m_entries;
};
