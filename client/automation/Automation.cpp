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

using Json = Automation::Json;

Json Fail(const QString& error)
{
    return Json{{"ok", false}, {"error", error.toStdString()}};
}

QString Str(const Json& value)
{
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

void Collect(QQuickItem* item, const QString& path, QList<QQuickItem*>& found)
{
    if (item->objectName() == path)
        found.append(item);
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        Collect(child, path, found);
}

WidgetState* WidgetOf(const QQuickItem* item)
{
    return qobject_cast<WidgetState*>(item->property("widget").value<QObject*>());
}

QVariant ToVariant(const Json& value)
{
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_number_integer())
        return QVariant::fromValue<qlonglong>(value.get<qint64>());
    if (value.is_number())
        return value.get<double>();
    if (value.is_string())
        return Str(value);
    if (value.is_array()) {
        QVariantList list;
        for (const Json& element : value)
            list.append(ToVariant(element));
        return list;
    }
    if (value.is_object()) {
        QVariantMap map;
        for (auto it = value.begin(); it != value.end(); ++it)
            map.insert(QString::fromStdString(it.key()), ToVariant(it.value()));
        return map;
    }
    return {};
}

Json FromVariant(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool: return value.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: return value.toLongLong();
    case QMetaType::Double:
    case QMetaType::Float: return value.toDouble();
    default: break;
    }
    if (value.canConvert<QString>())
        return value.toString().toStdString();
    return nullptr;
}

} // namespace

Automation::Automation(QQuickWindow* window, AppRoot* root, QObject* parent)
    : QObject(parent)
    , m_window(window)
    , m_root(root)
    , m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &Automation::OnNewConnection);
}

Automation::~Automation()
{
    qDeleteAll(m_clients);
}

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
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        if (!socket->peerAddress().isLoopback()) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto* client = new Client{socket, {}, false};
        m_clients.append(client);
        connect(socket, &QTcpSocket::readyRead, this, [this, client] {
            client->buffer += client->socket->readAll();
            Process(client);
        });
        connect(socket, &QTcpSocket::disconnected, this, [this, client] {
            m_clients.removeOne(client);
            client->socket->deleteLater();
            delete client;
        });
    }
}

void Automation::Process(Client* client)
{
    while (!client->busy) {
        const qsizetype end = client->buffer.indexOf('\n');
        if (end < 0)
            return;
        const QByteArray line = client->buffer.left(end).trimmed();
        client->buffer.remove(0, end + 1);
        if (line.isEmpty())
            continue;
        Json command = Json::parse(line.toStdString(), nullptr, false);
        client->busy = true;
        const QPointer<QTcpSocket> socket = client->socket;
        auto reply = [this, client, socket](Json answer) {
            if (!socket)
                return;
            socket->write(QByteArray::fromStdString(answer.dump()) + '\n');
            socket->flush();
            client->busy = false;
            QTimer::singleShot(0, this, [this, client, socket] {
                if (socket && m_clients.contains(client))
                    Process(client);
            });
        };
        if (command.is_discarded() || !command.is_object())
            reply(Fail(QStringLiteral("not a JSON object")));
        else
            Run(command, reply);
    }
}

void Automation::Run(const Json& command, std::function<void(Json)> done)
{
    const QString cmd = Str(command.value("cmd", Json()));
    if (!m_window)
        return done(Fail(QStringLiteral("no window")));
    if (cmd == QLatin1String("panels"))
        return done(Panels());
    if (cmd == QLatin1String("count")) {
        const QString path = Str(command.value("path", Json()));
        return done(Json{{"ok", true}, {"count", Find(path).size()}});
    }
    if (cmd == QLatin1String("invoke")) {
        const Json index = command.value("index", Json(0));
        if (!index.is_number_integer() || index.get<qint64>() < 0)
            return done(Fail(QStringLiteral("invoke needs an index of 0 or more")));
        return done(Invoke(Str(command.value("target", Json())), index.get<qint64>(),
                           Str(command.value("method", Json())), command.value("args", Json::array())));
    }
    if (cmd == QLatin1String("screenshot"))
        return done(Screenshot(Str(command.value("file", Json()))));
    if (cmd == QLatin1String("log")) {
        const Json since = command.value("since", Json(0));
        return done(Log(since.is_number_integer() ? since.get<qint64>() : 0));
    }
    if (cmd == QLatin1String("quit")) {
        done(Json{{"ok", true}});
        QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
        return;
    }

    // The commands on one item.
    if (cmd != QLatin1String("get") && cmd != QLatin1String("tap") && cmd != QLatin1String("longpress") &&
        cmd != QLatin1String("type"))
        return done(Fail(QStringLiteral("unknown command '") + cmd + QLatin1Char('\'')));
    const QString path = Str(command.value("path", Json()));
    const Json indexValue = command.value("index", Json(0));
    const qint64 index = indexValue.is_number_integer() ? indexValue.get<qint64>() : -1;
    const QList<QQuickItem*> items = Find(path);
    if (index < 0 || index >= items.size())
        return done(Fail(QStringLiteral("no item '") + path + QStringLiteral("' at index ") + QString::number(index)));
    QQuickItem* item = items.at(index);
    if (cmd == QLatin1String("get"))
        return done(Get(item));
    if (cmd == QLatin1String("tap"))
        return done(Tap(item));
    if (cmd == QLatin1String("type")) {
        const Json text = command.value("text", Json());
        if (!text.is_string())
            return done(Fail(QStringLiteral("type needs a text")));
        return done(Type(item, Str(text)));
    }
    const Json seconds = command.value("seconds", Json(1.0));
    if (!seconds.is_number() || seconds.get<double>() < 0 || seconds.get<double>() > 60)
        return done(Fail(QStringLiteral("longpress needs 0 to 60 seconds")));
    LongPress(item, seconds.get<double>(), std::move(done));
}

QList<QQuickItem*> Automation::Find(const QString& path) const
{
    QList<QQuickItem*> found;
    if (!m_window || path.isEmpty())
        return found;
    Collect(m_window->contentItem(), path, found);
    // Slots and rows go by the number their owner gives; the rest keep their order of creation.
    std::stable_sort(found.begin(), found.end(), [](QQuickItem* a, QQuickItem* b) {
        const WidgetState* wa = WidgetOf(a);
        const WidgetState* wb = WidgetOf(b);
        const int ia = wa ? wa->index() : -1;
        const int ib = wb ? wb->index() : -1;
        if (ia < 0 || ib < 0)
            return false;
        return ia < ib;
    });
    return found;
}

Json Automation::Panels() const
{
    Json shown = Json::array();
    for (const QString& name : UIManager::Instance()->ShownPanelNames())
        shown.push_back(name.toStdString());
    return Json{{"ok", true}, {"shown", shown}};
}

Json Automation::Get(QQuickItem* item) const
{
    Json answer{{"ok", true}, {"visible", item->isVisible()}, {"enabled", item->isEnabled()}};
    QString text;
    WidgetState* widget = WidgetOf(item);
    const QVariant label = item->property("label");
    if (label.isValid() && label.typeId() == QMetaType::QString)
        text = label.toString();
    else if (auto* textWidget = qobject_cast<TextWidget*>(widget))
        text = textWidget->plainText();
    else if (auto* input = qobject_cast<InputWidget*>(widget))
        text = input->text();
    else
        text = item->property("text").toString();
    answer["text"] = text.toStdString();
    if (auto* toggle = qobject_cast<ToggleWidget*>(widget))
        answer["checked"] = toggle->checked();
    else if (item->property("checked").isValid())
        answer["checked"] = item->property("checked").toBool();
    if (auto* image = qobject_cast<ImageWidget*>(widget)) {
        answer["fill"] = image->fillAmount();
        answer["picture"] = image->picture().toStdString();
        answer["loading"] = image->loading();
        answer["color"] = image->color().name().toStdString();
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
    return answer;
}

QString Automation::Refusal(QQuickItem* item) const
{
    if (!item->isVisible())
        return QStringLiteral("'") + item->objectName() + QStringLiteral("' is not visible");
    if (!item->isEnabled())
        return QStringLiteral("'") + item->objectName() + QStringLiteral("' is not enabled");
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    if (!QRectF(QPointF(0, 0), m_window->size()).contains(centre))
        return QStringLiteral("'") + item->objectName() + QStringLiteral("' is outside the window");
    return {};
}

void Automation::SendMouse(QQuickItem* item, bool press)
{
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QMouseEvent event(press ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, centre, centre,
                      m_window->mapToGlobal(centre), Qt::LeftButton, press ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier, QPointingDevice::primaryPointingDevice());
    QCoreApplication::sendEvent(m_window, &event);
}

Json Automation::Tap(QQuickItem* item)
{
    const QString refusal = Refusal(item);
    if (!refusal.isEmpty())
        return Fail(refusal);
    const QPointer<QQuickItem> guard(item);
    SendMouse(item, true);
    if (guard)
        SendMouse(item, false);
    return Json{{"ok", true}};
}

void Automation::LongPress(QQuickItem* item, double seconds, std::function<void(Json)> done)
{
    const QString refusal = Refusal(item);
    if (!refusal.isEmpty())
        return done(Fail(refusal));
    SendMouse(item, true);
    const QPointer<QQuickItem> guard(item);
    QTimer::singleShot(static_cast<int>(seconds * 1000), this, [this, guard, done] {
        if (!guard)
            return done(Fail(QStringLiteral("the item went away during the press")));
        SendMouse(guard, false);
        done(Json{{"ok", true}});
    });
}

Json Automation::Type(QQuickItem* item, const QString& text)
{
    const QString refusal = Refusal(item);
    if (!refusal.isEmpty())
        return Fail(refusal);
    if (!item->property("text").isValid() || item->metaObject()->indexOfMethod("selectAll()") < 0)
        return Fail(QStringLiteral("'") + item->objectName() + QStringLiteral("' is not an input"));
    item->forceActiveFocus(Qt::OtherFocusReason);
    QMetaObject::invokeMethod(item, "selectAll");
    // The selection goes as typing replaces it: one key press for the new text, or a delete.
    if (text.isEmpty()) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QCoreApplication::sendEvent(item, &press);
    } else {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QCoreApplication::sendEvent(item, &press);
    }
    return Json{{"ok", true}, {"text", item->property("text").toString().toStdString()}};
}

Json Automation::Invoke(const QString& target, qint64 index, const QString& method, const Json& args)
{
    const QList<QObject*> objects = m_root->FindObjects(target);
    if (objects.isEmpty())
        return Fail(QStringLiteral("no object of class '") + target + QLatin1Char('\''));
    if (index >= objects.size())
        return Fail(QStringLiteral("no object of class '") + target + QStringLiteral("' at index ") +
                    QString::number(index));
    QObject* object = objects.at(index);
    if (!args.is_array())
        return Fail(QStringLiteral("args must be an array"));
    const QMetaObject* meta = object->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod candidate = meta->method(i);
        if (QString::fromLatin1(candidate.name()) != method ||
            candidate.parameterCount() != static_cast<int>(args.size()) || candidate.access() != QMetaMethod::Public ||
            (candidate.methodType() != QMetaMethod::Method && candidate.methodType() != QMetaMethod::Slot))
            continue;
        QVariantList values;
        bool convertible = true;
        for (int p = 0; p < candidate.parameterCount(); ++p) {
            QVariant value = ToVariant(args[static_cast<size_t>(p)]);
            if (!value.convert(candidate.parameterMetaType(p))) {
                convertible = false;
                break;
            }
            values.append(value);
        }
        if (!convertible)
            continue;
        QGenericArgument arguments[10];
        for (int p = 0; p < values.size(); ++p)
            arguments[p] = QGenericArgument(values[p].metaType().name(), values[p].constData());
        QVariant result;
        const QMetaType returnType = candidate.returnMetaType();
        const bool hasResult = returnType.isValid() && returnType.id() != QMetaType::Void;
        if (hasResult)
            result = QVariant(returnType);
        const QGenericReturnArgument returned =
            hasResult ? QGenericReturnArgument(returnType.name(), result.data()) : QGenericReturnArgument();
        const bool ok = candidate.invoke(object, Qt::DirectConnection, returned, arguments[0], arguments[1],
                                         arguments[2], arguments[3], arguments[4], arguments[5], arguments[6],
                                         arguments[7], arguments[8], arguments[9]);
        if (!ok)
            return Fail(QStringLiteral("calling ") + method + QStringLiteral(" failed"));
        Json answer{{"ok", true}};
        if (hasResult)
            answer["result"] = FromVariant(result);
        return answer;
    }
    return Fail(QStringLiteral("no method '") + method + QStringLiteral("' taking ") + QString::number(args.size()) +
                QStringLiteral(" arguments on '") + target + QLatin1Char('\''));
}

Json Automation::Screenshot(const QString& file)
{
    if (file.isEmpty())
        return Fail(QStringLiteral("screenshot needs a file"));
    const QImage picture = m_window->grabWindow();
    if (picture.isNull())
        return Fail(QStringLiteral("the window could not be captured"));
    if (!picture.save(file, "PNG"))
        return Fail(QStringLiteral("cannot write ") + file);
    return Json{{"ok", true}, {"width", picture.width()}, {"height", picture.height()}};
}

Json Automation::Log(qsizetype since) const
{
    Json lines = Json::array();
    for (const QString& line : DebugLog::Lines(std::max<qsizetype>(0, since)))
        lines.push_back(line.toStdString());
    return Json{{"ok", true}, {"lines", lines}};
}

#endif // VELMORA_TEST_BUILD
