#pragma once
// A small HTTP/1.1 service on the loopback address for the upgrade tests:
// fixed answers per path, redirects, unknown lengths, slow transfers,
// endless bodies and services that fall silent.

#include <QByteArray>
#include <QMap>
#include <QTcpServer>

class TestHttpServer : public QTcpServer
{
    Q_OBJECT

public:
    struct Route
    {
        int status = 200;
        QByteArray body;
        QByteArray location; // a redirect's target path
        bool unknown_length = false; // chunked, without Content-Length
        int drip_ms = 0; // sends 1 KiB per period when above 0
        // Sends the body again and again without end: as fast as the client
        // takes it, or once per drip period.
        bool endless = false;
        // The Content-Length told instead of the body's size (also beside a
        // chunked body); a body shorter than told is followed by silence.
        qint64 announced = -1;
        // Takes the request and never answers.
        bool silent = false;
        // Hangs up once the body is out (a body shorter than announced is a
        // transfer cut short).
        bool hang_up = false;
    };

    TestHttpServer();
    void add(const QByteArray& path, const Route& route) { routes_[path] = route; }
    // The answer to every path without a route of its own (404 by default).
    void set_fallback(const Route& route) { fallback_ = route; }
    // "http://127.0.0.1:<port>" + path
    QString url(const QByteArray& path) const;
    QList<QByteArray> requested() const { return requested_; }

private:
    void serve(QTcpSocket* socket);

    QMap<QByteArray, Route> routes_;
    Route fallback_ { 404, "not here", {}, false, 0 };
    QList<QByteArray> requested_;
};
