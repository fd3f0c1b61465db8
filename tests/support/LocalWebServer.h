#pragma once
// A small HTTP server on 127.0.0.1 for download tests, served by the event loop that the
// download waits in. Each path answers with its status and body; unknown paths answer 404.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QTcpServer>
#include <functional>

class QTcpSocket;

class TLocalWebServer {
public:
    TLocalWebServer();
    ~TLocalWebServer();

    // AStatus: 200, 404, ...; the body is sent with the content type given.
    void Serve(const QByteArray& APath, int AStatus, const QByteArray& ABody,
               const QByteArray& AContentType = "application/zip");
    QString Url(const QByteArray& APath) const;
    int Requests() const { return FRequests; }
    // Runs when a request arrives, before the answer is sent.
    std::function<void(const QByteArray& APath)> OnRequest;

    // An address on 127.0.0.1 where nothing listens: connections are refused.
    static QString RefusedUrl(const QByteArray& APath);

private:
    struct TAnswer {
        int Status;
        QByteArray Body;
        QByteArray ContentType;
    };
    void Answer(QTcpSocket* ASocket);
    QTcpServer FServer;
    QHash<QByteArray, TAnswer> FAnswers;
    QHash<QTcpSocket*, QByteArray> FPending;
    int FRequests = 0;
};
