/*
 * Listens on the loopback interface and gathers each connection's bytes in a buffer of its own,
 * parsed from the start on every arrival until a whole request is there. The request is then
 * recorded, answered and its connection closed. The answer fields are read at that moment, so a
 * test sets them before the client asks. Everything runs from socket signals and needs a running
 * event loop.
 */
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

// Answers every request with one configured response and records what it was asked.
class TinyHttpServer : public QObject
{
public:
    struct Request
    {
        QByteArray method, path, contentType, body;
    };

    TinyHttpServer()
    {
        // No port is given, so the system picks a free one, which Url() reads back.
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                auto* buffer = new QByteArray;
                // The buffer lives as long as its connection; the socket is still emitting here,
                // hence deleteLater.
                connect(socket, &QTcpSocket::disconnected, socket, [socket, buffer] {
                    delete buffer;
                    socket->deleteLater();
                });
                connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
                    buffer->append(socket->readAll());
                    Serve(socket, *buffer);
                });
            }
        });
    }

    QString Url() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }

    QByteArray body;
    int status = 200;
    // Answers of their own for some paths (the path without its query).
    QHash<QByteArray, QByteArray> bodies;
    QList<Request> requests;

private:
    void Serve(QTcpSocket* socket, const QByteArray& data)
    {
        const qsizetype end = data.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        Request request;
        qsizetype length = 0;
        const QList<QByteArray> lines = data.left(end).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        request.path = first.value(1);
        for (const QByteArray& line : lines.mid(1)) {
            const qsizetype colon = line.indexOf(':');
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name == "content-length")
                length = value.toLongLong();
            else if (name == "content-type")
                request.contentType = value;
        }
        // With the blank line at 60 and a Content-Length of 10, nothing is answered before 74
        // bytes.
        if (data.size() < end + 4 + length)
            return;
        request.body = data.mid(end + 4, length);
        requests.append(request);
        // "/a?x=1" is looked up as "/a", while the recorded path keeps its query.
        const QByteArray body = bodies.value(request.path.split('?').value(0), this->body);
        socket->write("HTTP/1.1 " + QByteArray::number(status) +
                      " Answer\r\nContent-Type: application/json\r\n"
                      "Content-Length: " +
                      QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        // Closes only after the pending answer is written.
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
};
