/*
 * Serves fixed HTTP/1.1 answers on the loopback address for the upgrade tests. The constructor
 * listens on a free port and hands each socket's readyRead to serve(). serve() gathers the request
 * head, records its path, and picks that path's route or the fallback. It then writes a head and a
 * body shaped by the route's flags: the body goes out at once, in timed 1 KiB pieces, or again and
 * again without end, with chunk framing when the length is unknown. Per-connection state (unread
 * request bytes, timers) hangs on the socket, so it goes when the socket is deleted on disconnect.
 */
#include "testhttpserver.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

TestHttpServer::TestHttpServer()
{
    // Port 0 lets the system choose a free port; url() reads it back through serverPort(), so
    // addresses must be built with url().
    listen(QHostAddress::LocalHost, 0);
    connect(this, &QTcpServer::newConnection, this, [this]() {
        // Several connections can queue before the signal is handled, so all pending ones are
        // taken in a loop.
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
    // Bytes of a partial head are kept in a property on the socket, so successive readyRead calls
    // add up until the empty line arrives.
    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    const int end = request.indexOf("\r\n\r\n");
    if (end < 0) {
        socket->setProperty("request", request);
        return;
    }
    socket->setProperty("request", request.mid(end + 4));
    // Only the request line is parsed: "GET /fw.bin HTTP/1.1" splits into three words, and word 1
    // is "/fw.bin"; a malformed line gives an empty path, which falls to the fallback route.
    const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
    const QByteArray path = words.value(1);
    requested_ << path;

    const auto found = routes_.constFind(path);
    const Route route = found == routes_.constEnd() ? fallback_ : *found;
    // A silent route answers nothing and leaves the connection open, so only the client's own
    // timeout ends it.
    if (route.silent) {
        return;
    }
    QByteArray head
        = "HTTP/1.1 " + QByteArray::number(route.status) + (route.status < 400 ? " OK" : " Error") + "\r\n";
    if (!route.location.isEmpty()) {
        head += "Location: " + url(route.location).toLatin1() + "\r\n";
    }
    if (route.unknown_length) {
        head += "Transfer-Encoding: chunked\r\n";
        // An announced size is sent beside the chunked encoding too, so a client can see a stream
        // run past what it was told.
        if (route.announced >= 0) {
            head += "Content-Length: " + QByteArray::number(route.announced) + "\r\n";
        }
        head += "\r\n";
    } else {
        const qint64 length = route.announced >= 0 ? route.announced : route.body.size();
        head += "Content-Length: " + QByteArray::number(length) + "\r\n\r\n";
    }
    socket->write(head);
    const bool chunked = route.unknown_length;
    // In chunked mode each piece is prefixed by its size in hex: 1024 bytes become "400\r\n", the
    // bytes, then "\r\n".
    auto frame = [chunked](const QByteArray& piece) {
        return chunked ? QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n" : piece;
    };
    // The guard turns null once the socket is deleted after a disconnect, so the lambdas below
    // check it before writing.
    QPointer<QTcpSocket> guarded(socket);
    if (route.endless && !route.body.isEmpty()) {
        const QByteArray piece = frame(route.body);
        if (route.drip_ms > 0) {
            // Parented to the socket, the timer stops and is freed with it.
            auto* timer = new QTimer(socket);
            connect(timer, &QTimer::timeout, socket, [guarded, piece]() {
                if (guarded && guarded->bytesToWrite() < 1024 * 1024) {
                    guarded->write(piece);
                }
            });
            timer->start(route.drip_ms);
            return;
        }
        // No more than a little waits in the socket (here and above), so the
        // suite's own memory stays flat however long the client reads.
        auto pump = [guarded, piece]() {
            while (guarded && guarded->state() == QAbstractSocket::ConnectedState
                && guarded->bytesToWrite() < 1024 * 1024) {
                guarded->write(piece);
            }
        };
        // Each bytesWritten tops the queue back up to 1 MiB, so the body streams as fast as the
        // client drains it; the direct call starts the stream, and no final chunk is ever sent.
        connect(socket, &QTcpSocket::bytesWritten, socket, pump);
        pump();
        return;
    }
    if (route.drip_ms <= 0) {
        socket->write(frame(route.body));
        if (chunked) {
            socket->write("0\r\n\r\n");
        }
        if (route.hang_up) {
            socket->disconnectFromHost();
        }
        return;
    }
    // A slow transfer: one KiB per period until the body is out or the
    // client went away.
    auto* timer = new QTimer(socket);
    // The count is shared between timeouts: a 5000-byte body goes out in pieces of 1024, 1024,
    // 1024, 1024 and 904, and the zero chunk follows the last.
    auto sent = std::make_shared<int>(0);
    connect(timer, &QTimer::timeout, socket, [guarded, timer, sent, route, frame, chunked]() {
        if (!guarded) {
            return;
        }
        const QByteArray piece = route.body.mid(*sent, 1024);
        *sent += piece.size();
        guarded->write(frame(piece));
        if (*sent >= route.body.size()) {
            // Only the timer stops; the connection stays open for the client to close.
            timer->stop();
            if (chunked) {
                guarded->write("0\r\n\r\n");
            }
        }
    });
    timer->start(route.drip_ms);
}
