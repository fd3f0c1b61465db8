/*
 * Answers HTTP requests from a table of prepared replies, driven by socket signals in the caller's
 * event loop. A new connection has its incoming bytes gathered until the request header is
 * complete. The path then selects a reply, which is sent in one go, byte by byte on a timer, or in
 * pieces as the client reads. Replies have to be registered before the request for them is
 * answered.
 */
#include "support/LocalWebServer.h"

#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <memory>

TLocalWebServer::TLocalWebServer()
{
    QObject::connect(&FServer, &QTcpServer::newConnection, [this] {
        // One signal can stand for several waiting connections, so the queue is emptied.
        while (QTcpSocket* Socket = FServer.nextPendingConnection())
            QObject::connect(Socket, &QTcpSocket::readyRead, Socket, [this, Socket] { Answer(Socket); });
    });
    // Without a port given, the system picks a free one, which Url() reads back.
    FServer.listen(QHostAddress::LocalHost);
}

TLocalWebServer::~TLocalWebServer() = default;

void TLocalWebServer::Serve(const QByteArray& APath, int AStatus, const QByteArray& ABody, const QByteArray& AContentType)
{
    // Registering a path again replaces its earlier reply.
    FAnswers.insert(APath, {AStatus, ABody, AContentType});
}

void TLocalWebServer::ServeTrickle(const QByteArray& APath, int AIntervalMs, qint64 ATotal)
{
    FAnswers.insert(APath, {200, {}, "application/zip", TKind::Trickle, AIntervalMs, ATotal});
}

void TLocalWebServer::ServeStream(const QByteArray& APath, qint64 ATotal)
{
    FAnswers.insert(APath, {200, {}, "application/zip", TKind::Stream, 0, ATotal});
}

QString TLocalWebServer::Url(const QByteArray& APath) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(FServer.serverPort()).arg(QString::fromLatin1(APath));
}

QString TLocalWebServer::RefusedUrl(const QByteArray& APath)
{
    QTcpServer Closed;
    // Listening for a moment yields a port that was free, and closing it leaves nobody there to
    // accept.
    Closed.listen(QHostAddress::LocalHost);
    const quint16 Port = Closed.serverPort();
    Closed.close();
    return QStringLiteral("http://127.0.0.1:%1%2").arg(Port).arg(QString::fromLatin1(APath));
}

void TLocalWebServer::Answer(QTcpSocket* ASocket)
{
    // A request may arrive in several parts, so its bytes are kept per socket until the blank line
    // that ends the header.
    QByteArray& Request = FPending[ASocket];
    Request += ASocket->readAll();
    if (!Request.contains("\r\n\r\n"))
        return;
    ++FRequests;
    // "GET /a.zip HTTP/1.1" gives "/a.zip". A line without a second word gives an empty path.
    const QByteArray Path = Request.split(' ').value(1);
    // Request refers to this entry and must not be used after its removal.
    FPending.remove(ASocket);
    // The callback runs before the lookup, so it can still register or change the reply to this
    // very request.
    if (OnRequest)
        OnRequest(Path);
    const auto Found = FAnswers.constFind(Path);
    const TAnswer Reply = Found != FAnswers.constEnd() ? *Found : TAnswer{404, "<html><body>Not found</body></html>", "text/html"};
    if (Reply.Kind == TKind::Trickle)
        return Trickle(ASocket, Reply);
    if (Reply.Kind == TKind::Stream)
        return Stream(ASocket, Reply);
    const QByteArray Reason = Reply.Status == 200 ? "OK" : Reply.Status == 404 ? "Not Found" : "Error";
    ASocket->write("HTTP/1.1 " + QByteArray::number(Reply.Status) + ' ' + Reason + "\r\nContent-Type: " + Reply.ContentType +
                   "\r\nConnection: close\r\nContent-Length: " + QByteArray::number(Reply.Body.size()) + "\r\n\r\n" + Reply.Body);
    // Qt closes the connection after the buffered bytes have gone out.
    ASocket->disconnectFromHost();
}

void TLocalWebServer::Trickle(QTcpSocket* ASocket, const TAnswer& AAnswer)
{
    ASocket->write("HTTP/1.1 200 OK\r\nContent-Type: " + AAnswer.ContentType +
                   "\r\nConnection: close\r\nContent-Length: " + QByteArray::number(AAnswer.Total) + "\r\n\r\n");
    auto* Timer = new QTimer(ASocket);
    // The timer's handler outlives this call, so the count is shared and the total is copied. The
    // timer belongs to the socket and goes with it.
    auto Sent = std::make_shared<qint64>(0);
    QObject::connect(Timer, &QTimer::timeout, ASocket, [this, ASocket, Timer, Sent, Total = AAnswer.Total] {
        if (ASocket->state() != QAbstractSocket::ConnectedState || *Sent >= Total)
            return Timer->stop();
        ASocket->write("P", 1);
        ++*Sent;
        ++FBodySent;
    });
    Timer->start(AAnswer.IntervalMs);
}

void TLocalWebServer::Stream(QTcpSocket* ASocket, const TAnswer& AAnswer)
{
    // With no length announced, closing the connection is what marks the end of the body.
    ASocket->write("HTTP/1.1 200 OK\r\nContent-Type: " + AAnswer.ContentType + "\r\nConnection: close\r\n\r\n");
    auto Sent = std::make_shared<qint64>(0);
    const auto More = [this, ASocket, Sent, Total = AAnswer.Total] {
        static const QByteArray Piece(64 * 1024, 'S');
        // Only as much as the client takes: the server never holds the whole body.
        while (ASocket->state() == QAbstractSocket::ConnectedState && ASocket->bytesToWrite() < Piece.size() &&
               *Sent < Total) {
            // The last piece is cut to fit: a total of 100000 goes out as 65536 and then 34464
            // bytes.
            const qint64 Size = std::min<qint64>(Piece.size(), Total - *Sent);
            ASocket->write(Piece.constData(), Size);
            *Sent += Size;
            FBodySent += Size;
        }
        // Even a total of 0 gets here with the header still buffered, so the close waits for a
        // later bytesWritten signal.
        if (*Sent >= Total && ASocket->bytesToWrite() == 0)
            ASocket->disconnectFromHost();
    };
    QObject::connect(ASocket, &QTcpSocket::bytesWritten, ASocket, More);
    More();
}
