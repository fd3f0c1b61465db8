#include "text/IndexerLock.h"

#include "core/Errors.h"
#include "core/FileWriter.h"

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
    const QString Reason = FLock.error() == QLockFile::PermissionError ? QStringLiteral("Permission denied")
                                                                        : QStringLiteral("the lock file cannot be created");
    throw EFileError(TFileWriter::FailureText(AAppPath + QLatin1Char('/') + QLatin1String(FileName), Reason));
}

TIndexerLock::~TIndexerLock()
{
    FLock.unlock();
}

QString TIndexerLock::AlreadyRunningText(qint64 APid)
{
    return QStringLiteral("Indexing is already running (process %1).").arg(APid);
}
