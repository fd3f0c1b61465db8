#include "text/IndexerLock.h"

#include "core/Errors.h"
#include "core/FileWriter.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// QLockFile keeps the system's error to itself: the reason is found by creating and writing
// a file of the lock's size beside it the same way ("No space left on device", "Read-only
// file system", "Permission denied").
QString SystemReasonOfCreating(const QString& ALockName)
{
    const QByteArray Probe = QFile::encodeName(ALockName + QStringLiteral(".%1.probe").arg(::getpid()));
    int Error = 0;
    const int Fd = ::open(Probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (Fd < 0) {
        Error = errno;
    } else {
        const QByteArray Content(4096, 'x');  // a lock file's text fits in one page
        errno = 0;
        if (::write(Fd, Content.constData(), static_cast<size_t>(Content.size())) != Content.size())
            Error = errno != 0 ? errno : ENOSPC;
        else if (::fsync(Fd) != 0)
            Error = errno;
        if (::close(Fd) != 0 && Error == 0)
            Error = errno;
        ::unlink(Probe.constData());
    }
    return Error != 0 ? QString::fromLocal8Bit(std::strerror(Error))
                      : QCoreApplication::translate("TIndexerLock", "the lock file cannot be created");
}

}  // namespace

TIndexerLock::TIndexerLock(const QString& AAppPath) : FLock(AAppPath + QLatin1Char('/') + QLatin1String(FileName))
{
    // A run may take much longer than any age limit: only a dead owner makes a lock stale.
    FLock.setStaleLockTime(0);
    if (FLock.tryLock(0))
        return;
    if (FLock.error() == QLockFile::LockFailedError) {
        qint64 Pid = 0;
        QString Host;
        QString Application;
        FLock.getLockInfo(&Pid, &Host, &Application);
        throw EMMError(AlreadyRunningText(Pid));
    }
    const QString LockName = AAppPath + QLatin1Char('/') + QLatin1String(FileName);
    throw EFileError(TFileWriter::FailureText(LockName, SystemReasonOfCreating(LockName)));
}

TIndexerLock::~TIndexerLock()
{
    FLock.unlock();
}

QString TIndexerLock::AlreadyRunningText(qint64 APid)
{
    return QCoreApplication::translate("TIndexerLock", "Indexing is already running (process %1).").arg(APid);
}
