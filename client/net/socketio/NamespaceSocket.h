#pragma once

#include "net/socketio/JsonArguments.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <string_view>

// One Socket.IO namespace on the shared connection. Every callback runs on the thread that owns
// the connection (the UI thread). Handlers get the arguments of an event or of an acknowledgement
// as they were read from the frame; an emit sends one argument written as JSON text.
//
// Besides the server's own events, the root namespace reports the connection's life through the
// same handlers, with these reserved names: "connect", "connecting", "disconnect", "reconnect",
// "reconnecting", "reconnect_attempt", "reconnect_failed", "error". Every namespace reports
// "connect", "disconnect" and "connect_error" (a CONNECT refused by the server) for itself.
class NamespaceSocket
{
public:
    using EventHandler = std::function<void(const JsonArguments& args)>;
    using AckHandler = std::function<void(const JsonArguments& args)>;
    using HandlerId = quint64;

    virtual ~NamespaceSocket() = default;

    virtual QString Namespace() const = 0;
    virtual bool IsConnected() const = 0;

    // Adds a handler for an event; several handlers of one event run in the order they were added.
    virtual HandlerId On(const QString& event, EventHandler handler) = 0;
    // Removes every handler of the event.
    virtual void Off(const QString& event) = 0;
    // Removes one handler.
    virtual void Off(HandlerId id) = 0;

    // Sends an event with the arguments `arguments`: JSON values separated by commas, as a
    // JsonWriter writes them outside any array (empty: none). With an `ack`, asks the server for an
    // acknowledgement and hands its arguments to `ack`. An emit made before the namespace is
    // connected is kept and sent once it is.
    virtual void Emit(const QString& event, std::string_view arguments, AckHandler ack = {}) = 0;

    // Connects the namespace (again) after Disconnect(), or leaves it.
    virtual void Connect() = 0;
    virtual void Disconnect() = 0;
};

// The one connection: an Engine.IO session over a WebSocket, with its namespaces multiplexed on
// it, reconnecting by itself.
class SocketConnection
{
public:
    virtual ~SocketConnection() = default;

    // The socket of a namespace ("/", "/hi_low", ...). Asking twice for one namespace yields the
    // same socket. The connection owns its sockets.
    virtual NamespaceSocket* Socket(const QString& nsp) = 0;

    // Starts connecting with a fresh count of reconnection attempts (also after a failed cycle).
    virtual void Open() = 0;
    // Closes the connection; no reconnection follows.
    virtual void Close() = 0;

    // The handshake auth object (its JSON text) sent with every namespace CONNECT from now on,
    // also after a reconnection. Empty text sends none.
    virtual void SetAuth(const std::string& auth) = 0;
};
