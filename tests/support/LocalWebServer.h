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
    // A 200 answer announcing ATotal bytes that sends one byte every AIntervalMs (until
    // ATotal bytes or the client goes): each byte restarts a transfer time-out.
    void ServeTrickle(const QByteArray& APath, int AIntervalMs, qint64 ATotal);
    // A 200 answer without Content-Length whose body runs to ATotal bytes, sent as fast as the
    // client reads (until the client goes), then the connection is closed.
    void ServeStream(const QByteArray& APath, qint64 ATotal);
    // Body bytes handed to the system for trickle and stream answers so far.
    qint64 BodyBytesSent() const { return FBodySent; }
    QString Url(const QByteArray& APath) const;
    int Requests() const { return FRequests; }
    // Runs when a request arrives, before the answer is sent.
    std::function<void(const QByteArray& APath)> OnRequest;

    // An address on 127.0.0.1 where nothing listens: connections are refused.
    static QString RefusedUrl(const QByteArray& APath);

private:
    enum class TKind { Whole, Trickle, Stream };
    struct TAnswer {
        int Status;
        QByteArray Body;
        QByteArray ContentType;
        TKind Kind = TKind::Whole;
        int IntervalMs = 0;
        qint64 Total = 0;
    };
    void Trickle(QTcpSocket* ASocket, const TAnswer& AAnswer);
    void Stream(QTcpSocket* ASocket, const TAnswer& AAnswer);
    void Answer(QTcpSocket* ASocket);
    QTcpServer FServer;
    QHash<QByteArray, TAnswer> FAnswers;
    QHash<QTcpSocket*, QByteArray> FPending;
    int FRequests = 0;
    qint64 FBodySent = 0;
};
