#include "support/LocalWebServer.h"

#include <QTcpSocket>

TLocalWebServer::TLocalWebServer()
{
    QObject::connect(&FServer, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* Socket = FServer.nextPendingConnection())
            QObject::connect(Socket, &QTcpSocket::readyRead, Socket, [this, Socket] { Answer(Socket); });
    });
    FServer.listen(QHostAddress::LocalHost);
}

TLocalWebServer::~TLocalWebServer() = default;

void TLocalWebServer::Serve(const QByteArray& APath, int AStatus, const QByteArray& ABody, const QByteArray& AContentType)
{
    FAnswers.insert(APath, {AStatus, ABody, AContentType});
}

QString TLocalWebServer::Url(const QByteArray& APath) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(FServer.serverPort()).arg(QString::fromLatin1(APath));
}

QString TLocalWebServer::RefusedUrl(const QByteArray& APath)
{
    QTcpServer Closed;
    Closed.listen(QHostAddress::LocalHost);
    const quint16 Port = Closed.serverPort();
    Closed.close();
    return QStringLiteral("http://127.0.0.1:%1%2").arg(Port).arg(QString::fromLatin1(APath));
}

void TLocalWebServer::Answer(QTcpSocket* ASocket)
{
    QByteArray& Request = FPending[ASocket];
    Request += ASocket->readAll();
    if (!Request.contains("\r\n\r\n"))
        return;
    ++FRequests;
    const QByteArray Path = Request.split(' ').value(1);
    FPending.remove(ASocket);
    if (OnRequest)
        OnRequest(Path);
    const auto Found = FAnswers.constFind(Path);
    const TAnswer Reply = Found != FAnswers.constEnd() ? *Found : TAnswer{404, "<html><body>Not found</body></html>", "text/html"};
    const QByteArray Reason = Reply.Status == 200 ? "OK" : Reply.Status == 404 ? "Not Found" : "Error";
    ASocket->write("HTTP/1.1 " + QByteArray::number(Reply.Status) + ' ' + Reason + "\r\nContent-Type: " + Reply.ContentType +
                   "\r\nConnection: close\r\nContent-Length: " + QByteArray::number(Reply.Body.size()) + "\r\n\r\n" + Reply.Body);
    ASocket->disconnectFromHost();
}
