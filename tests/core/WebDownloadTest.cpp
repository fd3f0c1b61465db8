/*
 * Checks downloads into memory and into a file against servers running on the local machine. The
 * tests share one application object, and the small server here answers from the same thread,
 * while the download waits in its event loop. Successful downloads must replace an existing target
 * completely. Failed or stopped ones must raise an error that names the address and leave the old
 * file as it was.
 */
#include "core/WebDownload.h"

#include "support/LocalWebServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The download needs an application object for its event loop; one lives for the whole run.
void EnsureApplication()
{
    // The application object keeps references to these arguments for its whole life, so they are
    // static and not local.
    static int Argc = 1;
    static char Name[] = "test_core";
    static char* Argv[] = {Name, nullptr};
    // The initialiser runs once, and an application object that already exists is used instead of
    // creating a second one.
    static QCoreApplication* App = QCoreApplication::instance() ? nullptr : new QCoreApplication(Argc, Argv);
    (void)App;
}

// A one-file web server on 127.0.0.1: "/words.txt" answers 200 with a body, anything
// else 404. It is served by the same event loop the download waits in.
class TTinyWebServer {
public:
    static inline const QByteArray Body = "fever01 = pyrexia\nhead01 = cephalalgia\n";

    TTinyWebServer()
    {
        QObject::connect(&FServer, &QTcpServer::newConnection, [this] {
            // One signal may stand for several waiting connections, so the queue is emptied each
            // time. The socket is also the context of the inner connection, which therefore ends
            // with it.
            while (QTcpSocket* Socket = FServer.nextPendingConnection())
                QObject::connect(Socket, &QTcpSocket::readyRead, Socket, [this, Socket] { Serve(Socket); });
        });
        // No port is given, so the system picks a free one, and Url asks the server for it.
        FServer.listen(QHostAddress::LocalHost);
    }
    QString Url(const char* APath) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(FServer.serverPort()).arg(QLatin1String(APath)); }
    int Requests = 0;

private:
    void Serve(QTcpSocket* ASocket)
    {
        // A request may arrive in several pieces. They are collected per socket until the blank
        // line that ends the headers.
        QByteArray& Request = FPending[ASocket];
        Request += ASocket->readAll();
        if (!Request.contains("\r\n\r\n"))
            return;
        ++Requests;
        // The path is the second word of the request line: "GET /words.txt HTTP/1.1" gives
        // "/words.txt". If there is no second word, value(1) is empty and the answer is 404.
        const QByteArray Path = Request.split(' ').value(1);
        const bool Found = Path == "/words.txt";
        const QByteArray Content = Found ? Body : QByteArray("no such file");
        ASocket->write((Found ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n") +
                       QByteArray("Content-Type: text/plain\r\nConnection: close\r\nContent-Length: ") +
                       QByteArray::number(Content.size()) + "\r\n\r\n" + Content);
        // The socket closes after the written data has been sent, so the answer is not cut off.
        ASocket->disconnectFromHost();
    }
    QTcpServer FServer;
    QHash<QTcpSocket*, QByteArray> FPending;
};

class WebDownloadTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so the application exists before any server or
    // download needs an event loop.
    static void SetUpTestSuite() { EnsureApplication(); }
};

TEST_F(WebDownloadTest, BodyIsReturnedAndSaved)
{
    TTinyWebServer Server;
    EXPECT_EQ(GetStrFromWeb(Server.Url("/words.txt")), TTinyWebServer::Body);

    QTemporaryDir Dir;
    const QString Target = Dir.filePath(QStringLiteral("mmsynonyms.zip"));
    QFile Old(Target);
    ASSERT_TRUE(Old.open(QIODevice::WriteOnly));
    // The old file is 500 bytes and the new body 39, so leftovers of the old content would show up
    // in the comparison.
    Old.write(QByteArray(500, 'o'));
    Old.close();
    EXPECT_TRUE(GetFileFromWeb(Server.Url("/words.txt"), Target));
    ASSERT_TRUE(Old.open(QIODevice::ReadOnly));
    EXPECT_EQ(Old.readAll(), TTinyWebServer::Body);
    // One request for each of the two downloads: no retry and no extra query.
    EXPECT_EQ(Server.Requests, 2);
}

TEST_F(WebDownloadTest, FailuresRaiseAndLeaveTheTargetAlone)
{
    TTinyWebServer Server;
    QTemporaryDir Dir;
    const QString Target = Dir.filePath(QStringLiteral("mmsynonyms.zip"));
    QFile Old(Target);
    ASSERT_TRUE(Old.open(QIODevice::WriteOnly));
    Old.write("previous");
    Old.close();

    // A port that was just closed refuses connections.
    QTcpServer Closed;
    ASSERT_TRUE(Closed.listen(QHostAddress::LocalHost));
    // The port must be read while the server still listens, because it is no longer available
    // after close.
    const QString Refused = QStringLiteral("http://127.0.0.1:%1/words.txt").arg(Closed.serverPort());
    Closed.close();

    // One address for each kind of failure: an error status, a refused connection, a scheme other
    // than HTTP, text that is no address, and no address at all.
    const QString Addresses[] = {Server.Url("/missing.zip"), Refused, QStringLiteral("ftp://127.0.0.1/words.txt"),
                                 QStringLiteral("not a web address"), QString()};
    for (const QString& Address : Addresses) {
        try {
            GetFileFromWeb(Address, Target);
            ADD_FAILURE() << "no error for " << Address.toStdString();
        } catch (const EFileError& E) {
            EXPECT_TRUE(E.Message().contains(Address)) << E.what();
        }
    }
    try {
        GetStrFromWeb(Server.Url("/missing.zip"));
        ADD_FAILURE() << "404 accepted";
    } catch (const EFileError& E) {
        EXPECT_TRUE(E.Message().contains(QLatin1String("404"))) << E.what();
    }
    ASSERT_TRUE(Old.open(QIODevice::ReadOnly));
    // None of the failures above may have emptied or replaced the target.
    EXPECT_EQ(Old.readAll(), QByteArray("previous"));
}

// The file is written while the body arrives; a limit stops it with EWebLimitError and the
// old file stays, without a temporary file beside it.
TEST_F(WebDownloadTest, LimitsStopAFileDownloadAndKeepTheOldFile)
{
    TLocalWebServer Server;
    Server.ServeTrickle("/slow.zip", 50, 1000);
    Server.ServeStream("/endless.zip", 256 * 1024 * 1024);
    QTemporaryDir Dir;
    const QString Target = Dir.filePath(QStringLiteral("mmsynonyms.zip"));
    QFile Old(Target);
    ASSERT_TRUE(Old.open(QIODevice::WriteOnly));
    Old.write("previous");
    Old.close();
    TWebLimits Limits;
    // The limits return in the messages in other units: 500 ms as "0.5 seconds" and 4 * 1024 *
    // 1024 bytes as "4 MB".
    Limits.DeadlineMs = 500;
    Limits.MaxBytes = 4 * 1024 * 1024;
    const struct {
        const char* Path;
        const char* Reason;
    } Cases[] = {{"/slow.zip", "no complete answer within 0.5 seconds"},
                 {"/endless.zip", "the answer is larger than 4 MB"}};
    for (const auto& Case : Cases) {
        try {
            GetFileFromWeb(Server.Url(Case.Path), Target, Limits);
            ADD_FAILURE() << Case.Path << " was not stopped";
        } catch (const EWebLimitError& E) {
            // The whole message is compared, so the address and the limit that was hit must both
            // be right.
            EXPECT_EQ(E.Message(), QStringLiteral("Cannot download \"%1\": %2").arg(Server.Url(Case.Path), QLatin1String(Case.Reason)));
        }
        ASSERT_TRUE(Old.open(QIODevice::ReadOnly));
        EXPECT_EQ(Old.readAll(), QByteArray("previous")) << Case.Path;
        // Closed again so that the next case can replace or reopen the file.
        Old.close();
        // The old file must be the sole entry, which shows that the partly written data was
        // removed.
        EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files), QStringList({"mmsynonyms.zip"})) << Case.Path;
    }
    // Fewer bytes sent than the full body shows that the transfer itself was broken off, not just
    // its result thrown away.
    EXPECT_LT(Server.BodyBytesSent(), 256 * 1024 * 1024);
}

}  // namespace
