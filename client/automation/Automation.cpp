/*
 * Lets a test driver steer the running game over a loopback TCP socket, in test builds alone.
 * Commands arrive as JSON objects, one to a line, and are answered the same way with an "ok" flag.
 * Bytes collect in a client's buffer, Process cuts them into lines, and Run picks the handler and
 * passes its answer to a callback. That callback may fire later, as for a long press, so a busy
 * flag holds back the client's next command until the answer is out. Input is sent to the window
 * or item as Qt events and handled before the sending call returns.
 */
#include "automation/Automation.h"

#ifdef VELMORA_TEST_BUILD

#include "core/DebugLog.h"
#include "shell/AppRoot.h"
#include "ui/UIManager.h"
#include "ui/Widgets.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

namespace {

// Failures carry a readable reason next to the false flag; Ok gives the bare success answer that
// handlers add their fields to.
JsonPayload Fail(const QString& error)
{
    JsonPayload answer;
    answer["ok"] = false;
    answer["error"] = error;
    return answer;
}

JsonPayload Ok()
{
    JsonPayload answer;
    answer["ok"] = true;
    return answer;
}

// The text of a command's key; empty when it is absent or not a text.
QString Str(const JsonValue& command, std::string_view key)
{
    const std::optional<JsonValue> value = command.Find(key);
    return value ? value->Text() : QString();
}

// A whole number of a command's key: `absent` without the key, nothing when it is not one.
std::optional<qint64> Whole(const JsonValue& command, std::string_view key, qint64 absent)
{
    const std::optional<JsonValue> value = command.Find(key);
    return value ? value->Int() : std::optional<qint64>(absent);
}

// Walks the visual tree depth first, parent before children. The path is compared with the whole
// object name, not split into parts, and the search goes on below a match, so nested items of the
// same name are found too. Hidden items count as well.
void Collect(QQuickItem* item, const QString& path, QList<QQuickItem*>& found)
{
    if (item->objectName() == path)
        found.append(item);
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        Collect(child, path, found);
}

// Gives null for an item without a "widget" property or with one of another type. The casts in Get
// accept that null, so plain items need no separate path.
WidgetState* WidgetOf(const QQuickItem* item)
{
    return qobject_cast<WidgetState*>(item->property("widget").value<QObject*>());
}

} // namespace

// The server is a child of this object, and the connection is made here so that no client is
// missed once Listen opens the port.
Automation::Automation(QQuickWindow* window, AppRoot* root, QObject* parent)
    : QObject(parent)
    , m_window(window)
    , m_root(root)
    , m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &Automation::OnNewConnection);
}

// Frees the client records. The sockets are children of the server and the server is a child of
// this object, so Qt deletes those.
Automation::~Automation()
{
    qDeleteAll(m_clients);
}

// Port 0 lets the system choose a free port, which is why the success line logs the server's own
// port and Port reads it back from the server.
bool Automation::Listen(quint16 port)
{
    if (!m_server->listen(QHostAddress::LocalHost, port)) {
        DebugLog::Write(QStringLiteral("[Automation] cannot listen on 127.0.0.1:") + QString::number(port) +
                        QStringLiteral(": ") + m_server->errorString());
        return false;
    }
    DebugLog::Write(QStringLiteral("[Automation] listening on 127.0.0.1:") + QString::number(m_server->serverPort()));
    return true;
}

quint16 Automation::Port() const
{
    return m_server->serverPort();
}

void Automation::OnNewConnection()
{
    // One signal can stand for several waiting connections, so the queue is emptied.
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        if (!socket->peerAddress().isLoopback()) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto* client = new Client{socket, {}, false};
        m_clients.append(client);
        connect(socket, &QTcpSocket::readyRead, this, [this, client] {
            // Bytes are kept even while a command is running; Process returns at once for a busy
            // client and takes them up later.
            client->buffer += client->socket->readAll();
            Process(client);
        });
        connect(socket, &QTcpSocket::disconnected, this, [this, client] {
            // The record leaves the list before it is deleted, because a queued resume looks in
            // the list to learn whether its client still exists.
            m_clients.removeOne(client);
            client->socket->deleteLater();
            delete client;
        });
    }
}

void Automation::Process(Client* client)
{
    // Runs the complete lines in order and leaves a partial one in the buffer. With one full line
    // and half of the next received, the first runs and the half waits for more bytes. Blank lines
    // are dropped without an answer.
    while (!client->busy) {
        const qsizetype end = client->buffer.indexOf('\n');
        if (end < 0)
            return;
        const QByteArray line = client->buffer.left(end).trimmed();
        client->buffer.remove(0, end + 1);
        if (line.isEmpty())
            continue;
        const std::optional<JsonValue> command = JsonValue::Parse(line);
        // Must be set before Run: most handlers reply before Run returns, and the reply clears the
        // flag. Set afterwards, it would stay on and block the client for good.
        client->busy = true;
        // A late answer can find its socket already deleted; the guarded pointer then turns null
        // and the answer is dropped.
        const QPointer<QTcpSocket> socket = client->socket;
        auto reply = [this, client, socket](const JsonPayload& answer) {
            if (!socket)
                return;
            socket->write(QByteArray::fromStdString(answer.Text()) + '\n');
            socket->flush();
            client->busy = false;
            // After a long press the loop below has long ended, so lines buffered in the meantime
            // need a fresh start. Going through the event loop keeps the reply from entering
            // Process again from within itself.
            QTimer::singleShot(0, this, [this, client, socket] {
                if (socket && m_clients.contains(client))
                    Process(client);
            });
        };
        if (!command || !command->IsObject())
            reply(Fail(QStringLiteral("not a JSON object")));
        else
            Run(*command, reply);
    }
}

// Must call done once for each command, since the client stays busy until then. Commands that need
// no item come first; the rest share one lookup by path and index.
void Automation::Run(const JsonValue& command, std::function<void(JsonPayload)> done)
{
    const QString cmd = Str(command, "cmd");
    if (!m_window)
        return done(Fail(QStringLiteral("no window")));
    if (cmd == QLatin1String("panels"))
        return done(Panels());
    if (cmd == QLatin1String("count")) {
        JsonPayload answer = Ok();
        answer["count"] = Find(Str(command, "path")).size();
        return done(answer);
    }
    if (cmd == QLatin1String("invoke")) {
        // A missing index means the first object. One that is not a whole number comes back empty
        // and is refused along with negative ones.
        const std::optional<qint64> index = Whole(command, "index", 0);
        if (!index || *index < 0)
            return done(Fail(QStringLiteral("invoke needs an index of 0 or more")));
        // Leaving out "args" means a call without arguments, so an empty array stands in.
        const std::optional<JsonValue> args = command.Find("args");
        return done(Invoke(Str(command, "target"), *index, Str(command, "method"),
                           args ? *args : *JsonValue::Parse(std::string_view("[]"))));
    }
    if (cmd == QLatin1String("screenshot"))
        return done(Screenshot(Str(command, "file")));
    if (cmd == QLatin1String("log"))
        return done(Log(Whole(command, "since", 0).value_or(0)));
    if (cmd == QLatin1String("quit")) {
        // The answer is written and flushed first; quitting waits for the next turn of the event
        // loop.
        done(Ok());
        QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
        return;
    }

    // The commands on one item.
    if (cmd != QLatin1String("get") && cmd != QLatin1String("tap") && cmd != QLatin1String("longpress") &&
        cmd != QLatin1String("type") && cmd != QLatin1String("stroke"))
        return done(Fail(QStringLiteral("unknown command '") + cmd + QLatin1Char('\'')));
    const QString path = Str(command, "path");
    // A malformed index becomes -1 and so ends in the "no item" answer. With three matches, 0 to 2
    // are valid.
    const qint64 index = Whole(command, "index", 0).value_or(-1);
    const QList<QQuickItem*> items = Find(path);
    if (index < 0 || index >= items.size())
        return done(Fail(QStringLiteral("no item '") + path + QStringLiteral("' at index ") + QString::number(index)));
    QQuickItem* item = items.at(index);
    if (cmd == QLatin1String("get"))
        return done(Get(item));
    if (cmd == QLatin1String("tap"))
        return done(Tap(item));
    if (cmd == QLatin1String("stroke"))
        return done(Stroke(item, command.Find("points").value_or(JsonValue())));
    if (cmd == QLatin1String("type")) {
        // An empty text is allowed and clears the input, so a missing text has to be told apart
        // from it.
        const std::optional<JsonValue> text = command.Find("text");
        if (!text || !text->IsString())
            return done(Fail(QStringLiteral("type needs a text")));
        return done(Type(item, text->Text()));
    }
    // Only longpress is left at this point. It lasts one second unless told otherwise, and the
    // upper limit bounds how long the client is kept waiting.
    const std::optional<JsonValue> secondsValue = command.Find("seconds");
    const double seconds = secondsValue ? secondsValue->Number() : 1.0;
    if ((secondsValue && !secondsValue->IsNumber()) || seconds < 0 || seconds > 60)
        return done(Fail(QStringLiteral("longpress needs 0 to 60 seconds")));
    // The callback is handed over because the answer comes when the press ends, after Run has
    // returned.
    LongPress(item, seconds, std::move(done));
}

QList<QQuickItem*> Automation::Find(const QString& path) const
{
    QList<QQuickItem*> found;
    // An empty path would otherwise match every item that has no object name.
    if (!m_window || path.isEmpty())
        return found;
    Collect(m_window->contentItem(), path, found);
    // Slots and rows go by the number their owner gives; the rest keep their order of creation.
    std::stable_sort(found.begin(), found.end(), [](QQuickItem* a, QQuickItem* b) {
        const WidgetState* wa = WidgetOf(a);
        const WidgetState* wb = WidgetOf(b);
        // An item without a widget counts as -1, meaning it has no number. Numbered items found as
        // 2, 0, 1 come out as 0, 1, 2.
        const int ia = wa ? wa->index() : -1;
        const int ib = wb ? wb->index() : -1;
        if (ia < 0 || ib < 0)
            return false;
        return ia < ib;
    });
    return found;
}

JsonPayload Automation::Panels() const
{
    JsonPayload answer = Ok();
    answer["shown"] = QStringList(UIManager::Instance()->ShownPanelNames());
    return answer;
}

// Gathers what the item and its widget can tell, so the keys in the answer depend on the widget's
// type. Nothing is refused here: a hidden or disabled item is reported as such.
JsonPayload Automation::Get(QQuickItem* item) const
{
    JsonPayload answer = Ok();
    answer["visible"] = item->isVisible();
    answer["enabled"] = item->isEnabled();
    QString text;
    WidgetState* widget = WidgetOf(item);
    // A text "label" property wins, then the widget's own text, then the item's "text" property.
    // An item with none of them reports an empty text.
    const QVariant label = item->property("label");
    if (label.isValid() && label.typeId() == QMetaType::QString)
        text = label.toString();
    else if (auto* textWidget = qobject_cast<TextWidget*>(widget))
        text = textWidget->plainText();
    else if (auto* input = qobject_cast<InputWidget*>(widget))
        text = input->text();
    else
        text = item->property("text").toString();
    answer["text"] = text;
    if (auto* toggle = qobject_cast<ToggleWidget*>(widget))
        answer["checked"] = toggle->checked();
    else if (item->property("checked").isValid())
        answer["checked"] = item->property("checked").toBool();
    if (auto* image = qobject_cast<ImageWidget*>(widget)) {
        answer["fill"] = image->fillAmount();
        answer["picture"] = image->picture();
        answer["loading"] = image->loading();
        answer["color"] = image->color().name();
    }
    if (auto* slider = qobject_cast<SliderWidget*>(widget)) {
        answer["value"] = slider->value();
        answer["minimum"] = slider->minimum();
        answer["maximum"] = slider->maximum();
    }
    if (auto* node = qobject_cast<NodeWidget*>(widget)) {
        answer["x"] = node->position().x();
        answer["y"] = node->position().y();
        answer["scale"] = node->scale();
        answer["rotation"] = node->rotation();
    }
    if (auto* button = qobject_cast<ButtonWidget*>(widget))
        answer["interactable"] = button->interactable();
    if (widget)
        answer["index"] = widget->index();
    // Where the item lies on the screen, in the screen's pixels (after the canvas's scale), for
    // drivers that click it with the real pointer.
    const QPointF topLeft = item->mapToGlobal(QPointF(0, 0));
    // Both corners are mapped, and the size is their difference, so scaling is included: an item
    // 100 wide on a canvas scaled by 0.5 reports 50.
    const QPointF bottomRight = item->mapToGlobal(QPointF(item->width(), item->height()));
    JsonPayload screen;
    screen["x"] = topLeft.x();
    screen["y"] = topLeft.y();
    screen["width"] = bottomRight.x() - topLeft.x();
    screen["height"] = bottomRight.y() - topLeft.y();
    answer["screen"] = screen;
    return answer;
}

// An empty result means the item may receive input. The pointer commands and Type ask this first,
// so a refused command sends no event.
QString Automation::Refusal(QQuickItem* item) const
{
    if (!item->isVisible())
        return QStringLiteral("'") + item->objectName() + QStringLiteral("' is not visible");
    if (!item->isEnabled())
        return QStringLiteral("'") + item->objectName() + QStringLiteral("' is not enabled");
    // The centre is tested because that is where SendMouse presses; an item partly outside the
    // window still passes.
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    if (!QRectF(QPointF(0, 0), m_window->size()).contains(centre))
        return QStringLiteral("'") + item->objectName() + QStringLiteral("' is outside the window");
    return {};
}

// The event goes to the window, which delivers it by position as it does for a real pointer. An
// item lying on top therefore gets it instead. The centre is worked out anew on each call, so a
// release follows an item that moved.
void Automation::SendMouse(QQuickItem* item, bool press)
{
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QMouseEvent event(press ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, centre, centre,
                      m_window->mapToGlobal(centre), Qt::LeftButton, press ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier, QPointingDevice::primaryPointingDevice());
    QCoreApplication::sendEvent(m_window, &event);
}

JsonPayload Automation::Tap(QQuickItem* item)
{
    const QString refusal = Refusal(item);
    if (!refusal.isEmpty())
        return Fail(refusal);
    // Handlers of the press run inside SendMouse and may destroy the item, for instance by closing
    // its panel. The release needs the item to find its centre, so it is left out then.
    const QPointer<QQuickItem> guard(item);
    SendMouse(item, true);
    if (guard)
        SendMouse(item, false);
    return Ok();
}

void Automation::SendMouseAt(QEvent::Type type, const QPointF& scenePoint)
{
    // Qt separates the button that caused an event from the buttons held during it: a move has no
    // cause but the left button still down, and a release has nothing held.
    const bool held = type != QEvent::MouseButtonRelease;
    QMouseEvent event(type, scenePoint, scenePoint, m_window->mapToGlobal(scenePoint),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier, QPointingDevice::primaryPointingDevice());
    QCoreApplication::sendEvent(m_window, &event);
}

// Points are fractions of the item's size: [0.5, 0.25] on an item 400 wide and 200 high is (200,
// 50) in the item. They are not limited to 0 to 1, so a stroke may run past the edges.
JsonPayload Automation::Stroke(QQuickItem* item, const JsonValue& points)
{
    const QString refusal = Refusal(item);
    if (!refusal.isEmpty())
        return Fail(refusal);
    // The points are checked and mapped before the first event. A malformed one thus fails with no
    // button pressed, and handlers that move or destroy the item cannot disturb the rest of the
    // stroke.
    QList<QPointF> scenePoints;
    // Anything but an array counts as no points and ends in the "two points" failure.
    const std::size_t count = points.IsArray() ? points.Size() : 0;
    for (std::size_t i = 0; i < count; ++i) {
        const JsonValue point = points.At(i);
        if (!point.IsArray() || point.Size() != 2 || !point.At(0).IsNumber() || !point.At(1).IsNumber())
            return Fail(QStringLiteral("stroke points are [x, y] fractions of the item"));
        scenePoints.append(
            item->mapToScene(QPointF(point.At(0).Number() * item->width(), point.At(1).Number() * item->height())));
    }
    if (scenePoints.size() < 2)
        return Fail(QStringLiteral("a stroke needs two points or more"));
    SendMouseAt(QEvent::MouseButtonPress, scenePoints.first());
    // Starts at 1 because the press used the first point. Three points give a press, two moves and
    // a release at the last.
    for (qsizetype i = 1; i < scenePoints.size(); ++i)
        SendMouseAt(QEvent::MouseMove, scenePoints.at(i));
    SendMouseAt(QEvent::MouseButtonRelease, scenePoints.last());
    return Ok();
}

void Automation::LongPress(QQuickItem* item, double seconds, std::function<void(JsonPayload)> done)
{
    const QString refusal = Refusal(item);
    if (!refusal.isEmpty())
        return done(Fail(refusal));
    SendMouse(item, true);
    const QPointer<QQuickItem> guard(item);
    // Waits on a timer instead of blocking, so the game keeps running and its own hold timers can
    // fire; 1.5 seconds become 1500 ms. The timer is bound to this object and does not fire once
    // it is gone.
    QTimer::singleShot(static_cast<int>(seconds * 1000), this, [this, guard, done] {
        if (!guard)
            return done(Fail(QStringLiteral("the item went away during the press")));
        SendMouse(guard, false);
        done(Ok());
    });
}

JsonPayload Automation::Type(QQuickItem* item, const QString& text)
{
    const QString refusal = Refusal(item);
    if (!refusal.isEmpty())
        return Fail(refusal);
    // An input is recognised by its "text" property and its selectAll() method, not by its class.
    if (!item->property("text").isValid() || item->metaObject()->indexOfMethod("selectAll()") < 0)
        return Fail(QStringLiteral("'") + item->objectName() + QStringLiteral("' is not an input"));
    // The focus and the selection come before the key: the selected old text is what the key press
    // replaces.
    item->forceActiveFocus(Qt::OtherFocusReason);
    QMetaObject::invokeMethod(item, "selectAll");
    // The selection goes as typing replaces it: one key press for the new text, or a delete.
    if (text.isEmpty()) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QCoreApplication::sendEvent(item, &press);
    } else {
        // The whole text travels in a single key event, so the input sees one change and not one
        // for each letter.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QCoreApplication::sendEvent(item, &press);
    }
    JsonPayload answer = Ok();
    // Read back from the item, since the input may have shortened or rejected what was typed.
    answer["text"] = item->property("text").toString();
    return answer;
}

// Calls a method by name on a live object. Candidates must be public methods or slots with the
// right number of arguments, and the first whose parameters accept the given values is called;
// signals are passed over. The search includes inherited methods.
JsonPayload Automation::Invoke(const QString& target, qint64 index, const QString& method, const JsonValue& args)
{
    const QList<QObject*> objects = m_root->FindObjects(target);
    if (objects.isEmpty())
        return Fail(QStringLiteral("no object of class '") + target + QLatin1Char('\''));
    if (index >= objects.size())
        return Fail(QStringLiteral("no object of class '") + target + QStringLiteral("' at index ") +
                    QString::number(index));
    QObject* object = objects.at(index);
    if (!args.IsArray())
        return Fail(QStringLiteral("args must be an array"));
    const QMetaObject* meta = object->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod candidate = meta->method(i);
        if (QString::fromLatin1(candidate.name()) != method ||
            candidate.parameterCount() != static_cast<int>(args.Size()) || candidate.access() != QMetaMethod::Public ||
            (candidate.methodType() != QMetaMethod::Method && candidate.methodType() != QMetaMethod::Slot))
            continue;
        QVariantList values;
        bool convertible = true;
        for (int p = 0; p < candidate.parameterCount(); ++p) {
            QVariant value = args.At(std::size_t(p)).Variant();
            // Converts the value to the parameter's type in place. If that fails, the next
            // overload gets its turn: given "abc", a version taking an int is skipped and one
            // taking a QString can match.
            if (!value.convert(candidate.parameterMetaType(p))) {
                convertible = false;
                break;
            }
            values.append(value);
        }
        if (!convertible)
            continue;
        QGenericArgument arguments[10];
        // The arguments point into `values`, which must stay unchanged and alive until the call is
        // over. Unused slots stay empty, which Qt reads as the end of the list.
        for (int p = 0; p < values.size(); ++p)
            arguments[p] = QGenericArgument(values[p].metaType().name(), values[p].constData());
        QVariant result;
        const QMetaType returnType = candidate.returnMetaType();
        const bool hasResult = returnType.isValid() && returnType.id() != QMetaType::Void;
        // Creates a default value of the return type, so the call has storage to write its result
        // into.
        if (hasResult)
            result = QVariant(returnType);
        const QGenericReturnArgument returned =
            hasResult ? QGenericReturnArgument(returnType.name(), result.data()) : QGenericReturnArgument();
        // A direct call finishes before invoke returns, so the result can be read right after it.
        const bool ok = candidate.invoke(object, Qt::DirectConnection, returned, arguments[0], arguments[1],
                                         arguments[2], arguments[3], arguments[4], arguments[5], arguments[6],
                                         arguments[7], arguments[8], arguments[9]);
        if (!ok)
            return Fail(QStringLiteral("calling ") + method + QStringLiteral(" failed"));
        JsonPayload answer = Ok();
        if (hasResult)
            answer["result"] = result;
        return answer;
    }
    return Fail(QStringLiteral("no method '") + method + QStringLiteral("' taking ") + QString::number(args.Size()) +
                QStringLiteral(" arguments on '") + target + QLatin1Char('\''));
}

// Always writes PNG, whatever the file's ending. The size in the answer is that of the captured
// image in pixels, which can differ from the window's size on a scaled display.
JsonPayload Automation::Screenshot(const QString& file)
{
    if (file.isEmpty())
        return Fail(QStringLiteral("screenshot needs a file"));
    const QImage picture = m_window->grabWindow();
    if (picture.isNull())
        return Fail(QStringLiteral("the window could not be captured"));
    if (!picture.save(file, "PNG"))
        return Fail(QStringLiteral("cannot write ") + file);
    JsonPayload answer = Ok();
    answer["width"] = picture.width();
    answer["height"] = picture.height();
    return answer;
}

// A negative start is raised to 0; Run has already turned one that is not a whole number into 0.
JsonPayload Automation::Log(qsizetype since) const
{
    JsonPayload answer = Ok();
    answer["lines"] = QStringList(DebugLog::Lines(std::max<qsizetype>(0, since)));
    return answer;
}

#endif // VELMORA_TEST_BUILD
