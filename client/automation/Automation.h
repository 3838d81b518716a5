#pragma once

#ifdef VELMORA_TEST_BUILD

#include "core/json/JsonValue.h"
#include "core/json/JsonWriter.h"

#include <QByteArray>
#include <QEvent>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>

#include <functional>

class AppRoot;
class QQuickItem;
class QQuickWindow;
class QTcpServer;
class QTcpSocket;

// The automation channel of test builds: listens on 127.0.0.1 only, reads one JSON command per
// line and answers each, in order, with one JSON line. It acts on the real window through the
// views as a person would: taps are mouse clicks at an item's centre, typing goes to the input as
// key presses. Items are found by their objectName paths ("GamePanel/btnStandUp").
class Automation : public QObject
{
    Q_OBJECT
public:
    Automation(QQuickWindow* window, AppRoot* root, QObject* parent = nullptr);
    ~Automation() override;

    // False when the port cannot be taken.
    bool Listen(quint16 port);
    quint16 Port() const;

    // Runs one command; `done` gets the answer (at once, or later for a long press).
    void Run(const JsonValue& command, std::function<void(JsonPayload)> done);

    // The items with that objectName in the window, in index order.
    QList<QQuickItem*> Find(const QString& path) const;

private:
    struct Client
    {
        QPointer<QTcpSocket> socket;
        QByteArray buffer;
        bool busy = false;
    };

    void OnNewConnection();
    void Process(Client* client);

    JsonPayload Panels() const;
    JsonPayload Get(QQuickItem* item) const;
    JsonPayload Tap(QQuickItem* item);
    // A pointer stroke over the item: pressed at the first point, moved through the others,
    // released at the last; each point is [x, y] in fractions of the item's size.
    JsonPayload Stroke(QQuickItem* item, const JsonValue& points);
    void LongPress(QQuickItem* item, double seconds, std::function<void(JsonPayload)> done);
    JsonPayload Type(QQuickItem* item, const QString& text);
    // The handler `method` of the object of class `target` at `index` (AppRoot::FindObjects).
    JsonPayload Invoke(const QString& target, qint64 index, const QString& method, const JsonValue& args);
    JsonPayload Screenshot(const QString& file);
    JsonPayload Log(qsizetype since) const;

    QString Refusal(QQuickItem* item) const;
    void SendMouse(QQuickItem* item, bool press);
    void SendMouseAt(QEvent::Type type, const QPointF& scenePoint);

    QPointer<QQuickWindow> m_window;
    AppRoot* m_root;
    QTcpServer* m_server;
    QList<Client*> m_clients;
};

#endif // VELMORA_TEST_BUILD
