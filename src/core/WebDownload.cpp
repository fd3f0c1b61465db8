/*
 * Fetches a web address by HTTP GET into a file or a byte array, within the caller's size and time
 * limits. Both public functions pass a sink to Download, which runs a local event loop and hands
 * over each piece as it arrives. Whatever ends the transfer early is recorded once and aborts the
 * reply; the exception is thrown after the loop has ended. Because the loop serves other events
 * meanwhile, callers must expect their own code to be entered again during the wait.
 */
#include "core/WebDownload.h"

#include "core/FileWriter.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

namespace {

// A download that receives nothing for this long is given up.
constexpr int WebTransferTimeoutMs = 60000;

// Runs one HTTP GET of AAddress, handing the body to ASink piece by piece as it arrives.
void Download(const QString& AAddress, const TWebLimits& ALimits, const std::function<void(const QByteArray&)>& ASink)
{
    const QUrl Url(AAddress, QUrl::StrictMode);
    const QString Scheme = Url.scheme().toLower();
    if (!Url.isValid() || (Scheme != QLatin1String("http") && Scheme != QLatin1String("https")) || Url.host().isEmpty())
        throw EFileError(QCoreApplication::translate("WebDownload", "Invalid web address \"%1\"").arg(AAddress));
    // Network replies report through events, so without an application object the wait below could
    // not work.
    if (!QCoreApplication::instance())
        throw EFileError(QStringLiteral("Cannot download \"%1\": no application event loop").arg(AAddress));

    // Declared before Reply so that Reply is destroyed first; the manager is its parent and would
    // otherwise delete it as well.
    QNetworkAccessManager Manager;
    // Connects directly, whatever proxy the application has set.
    Manager.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest Request(Url);
    Request.setTransferTimeout(WebTransferTimeoutMs);
    std::unique_ptr<QNetworkReply> Reply(Manager.get(Request));
    // Small pieces are taken as they come, so the body never piles up in memory.
    Reply->setReadBufferSize(1 << 20);

    QString Stopped;  // the limit or the sink's failure that ended the transfer
    bool LimitReached = false;
    qint64 Received = 0;
    const auto Stop = [&](const QString& AReason, bool ALimit) {
        // The first reason is kept: abort() itself makes the reply finish with an error, which
        // must not replace the real cause.
        if (Stopped.isEmpty()) {
            Stopped = AReason;
            LimitReached = ALimit;
        }
        Reply->abort();
    };
    const qint64 MB = 1024 * 1024;
    //: Inserted into "... the answer is larger than %2"
    const QString Cap = ALimits.MaxBytes % MB == 0
                            ? QCoreApplication::translate("WebDownload", "%1 MB").arg(ALimits.MaxBytes / MB)
                            //: Inserted into "... the answer is larger than %2"
                            : QCoreApplication::translate("WebDownload", "%1 bytes").arg(ALimits.MaxBytes);
    const QString TooLarge =
        QCoreApplication::translate("WebDownload", "Cannot download \"%1\": the answer is larger than %2")
            .arg(AAddress, Cap);
    const auto Take = [&] {
        if (!Stopped.isEmpty())
            return;
        const QByteArray Piece = Reply->readAll();
        if (Piece.isEmpty())
            return;
        // Counted before the sink is called, so the piece that crosses the limit is not handed
        // over. A body of exactly MaxBytes passes.
        Received += Piece.size();
        if (Received > ALimits.MaxBytes)
            return Stop(TooLarge, true);
        try {
            // Exceptions must not travel through Qt's signal delivery, so the sink's failure is
            // kept as text and thrown again as EFileError after the loop.
            ASink(Piece);
        } catch (const EMMError& E) {
            Stop(E.Message(), false);
        }
    };
    // Refuses a too large answer by its announced length, before the body is read. The header may
    // be absent, so Take counts as well.
    const auto CheckLength = [&] {
        const QVariant Length = Reply->header(QNetworkRequest::ContentLengthHeader);
        if (Length.isValid() && Length.toLongLong() > ALimits.MaxBytes)
            Stop(TooLarge, true);
    };

    if (!Reply->isFinished()) {
        // The caller waits here while window events and other sockets keep being served.
        QEventLoop Loop;
        // Limits the whole transfer, whereas the request's own timeout starts anew whenever data
        // moves; a slow trickle would get past that one.
        QTimer Deadline;
        Deadline.setSingleShot(true);
        QObject::connect(&Deadline, &QTimer::timeout, &Loop, [&] {
            Stop(QCoreApplication::translate("WebDownload",
                                             "Cannot download \"%1\": no complete answer within %2 seconds")
                     .arg(AAddress)
                     .arg(ALimits.DeadlineMs / 1000.0),
                 true);
        });
        // Loop is the context of these connections, so they end with this block and no handler
        // runs later.
        QObject::connect(Reply.get(), &QNetworkReply::metaDataChanged, &Loop, CheckLength);
        QObject::connect(Reply.get(), &QNetworkReply::readyRead, &Loop, Take);
        QObject::connect(Reply.get(), &QNetworkReply::finished, &Loop, &QEventLoop::quit);
        Deadline.start(ALimits.DeadlineMs);
        // Checked again because a reply that finished before exec() would send no further quit to
        // the loop.
        if (!Reply->isFinished())
            Loop.exec();
    }
    // Takes what is still buffered after the reply finished, or the whole body if the loop was
    // skipped.
    if (Stopped.isEmpty()) {
        CheckLength();
        Take();
    }
    if (!Stopped.isEmpty()) {
        if (LimitReached)
            throw EWebLimitError(Stopped);
        throw EFileError(Stopped);
    }
    // Gives 0 when no HTTP answer came; the network error below then reports the cause. The status
    // is tested first so that a 404 is named by its number.
    const int Status = Reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (Status >= 400)
        throw EFileError(QCoreApplication::translate("WebDownload", "Cannot download \"%1\": HTTP status %2")
                             .arg(AAddress)
                             .arg(Status));
    if (Reply->error() != QNetworkReply::NoError)
        throw EFileError(QCoreApplication::translate("WebDownload", "Cannot download \"%1\": %2")
                             .arg(AAddress, Reply->errorString()));
}

}  // namespace

bool GetFileFromWeb(const QString& AAddress, const QString& ATargetFile, const TWebLimits& ALimits)
{
    TFileWriter File(ATargetFile);
    bool Opened = false;
    // The file is opened at the first piece, so a bad address or failed connection does not open
    // it. Download throws on failure, so Commit is reached after a complete transfer and not
    // otherwise.
    Download(AAddress, ALimits, [&](const QByteArray& APiece) {
        if (!Opened) {
            File.Open();
            Opened = true;
        }
        File.Write(APiece);
    });
    if (!Opened)
        File.Open();  // an empty body makes an empty file
    File.Commit();
    return true;
}

QByteArray GetStrFromWeb(const QString& AAddress, const TWebLimits& ALimits)
{
    QByteArray Body;
    // The whole body is held in memory, at most MaxBytes; on failure the part received is dropped
    // with the exception.
    Download(AAddress, ALimits, [&](const QByteArray& APiece) { Body += APiece; });
    return Body;
}
