#include "testhttpserver.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

TestHttpServer::TestHttpServer()
{
    listen(QHostAddress::LocalHost, 0);
    connect(this, &QTcpServer::newConnection, this, [this]() {
        while (QTcpSocket* socket = nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket]() { serve(socket); });
        }
    });
}

QString TestHttpServer::url(const QByteArray& path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(QString::fromLatin1(path));
}

void TestHttpServer::serve(QTcpSocket* socket)
{
    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    const int end = request.indexOf("\r\n\r\n");
    if (end < 0) {
        socket->setProperty("request", request);
        return;
    }
    socket->setProperty("request", request.mid(end + 4));
    const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
    const QByteArray path = words.value(1);
    requested_ << path;

    const auto found = routes_.constFind(path);
    const Route route = found == routes_.constEnd() ? fallback_ : *found;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(route.status) + (route.status < 400 ? " OK" : " Error") + "\r\n";
    if (!route.location.isEmpty()) {
        head += "Location: " + url(route.location).toLatin1() + "\r\n";
    }
    if (route.unknown_length) {
        head += "Transfer-Encoding: chunked\r\n\r\n";
    } else {
        head += "Content-Length: " + QByteArray::number(route.body.size()) + "\r\n\r\n";
    }
    socket->write(head);
    const bool chunked = route.unknown_length;
    auto frame = [chunked](const QByteArray& piece) {
        return chunked ? QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n" : piece;
    };
    if (route.drip_ms <= 0) {
        socket->write(frame(route.body));
        if (chunked) {
            socket->write("0\r\n\r\n");
        }
        return;
    }
    // A slow transfer: one KiB per period until the body is out or the
    // client went away.
    QPointer<QTcpSocket> guarded(socket);
    auto* timer = new QTimer(socket);
    auto sent = std::make_shared<int>(0);
    connect(timer, &QTimer::timeout, socket, [guarded, timer, sent, route, frame, chunked]() {
        if (!guarded) {
            return;
        }
        const QByteArray piece = route.body.mid(*sent, 1024);
        *sent += piece.size();
        guarded->write(frame(piece));
        if (*sent >= route.body.size()) {
            timer->stop();
            if (chunked) {
                guarded->write("0\r\n\r\n");
            }
        }
    });
    timer->start(route.drip_ms);
}
