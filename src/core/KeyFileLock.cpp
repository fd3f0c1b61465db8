/*
 * Holds an exclusive lock on a file beside the key file for as long as the object lives. The
 * constructor waits until the lock is free; only processes that take the same lock are held back.
 */
#include "core/KeyFileLock.h"

#include "core/Errors.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

TKeyFileLock::TKeyFileLock(const QString& AKeyFile)
{
    const QString LockName = AKeyFile + QLatin1String(Suffix);
    const auto Fail = [&LockName](int AErrno) {
        return EFileError(QCoreApplication::translate("TKeyFileLock", "Cannot lock the key file \"%1\": %2")
                              .arg(LockName, QString::fromLocal8Bit(std::strerror(AErrno))));
    };
    do {
        FFd = ::open(QFile::encodeName(LockName).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    } while (FFd < 0 && errno == EINTR);
    if (FFd < 0)
        throw Fail(errno);
    int Rc = 0;
    do {
        Rc = ::flock(FFd, LOCK_EX);
    } while (Rc != 0 && errno == EINTR);
    if (Rc != 0) {
        // Saved first, because close may change errno; the destructor does not run after a
        // throwing constructor.
        const int Errno = errno;
        ::close(FFd);
        throw Fail(Errno);
    }
}

TKeyFileLock::~TKeyFileLock()
{
    ::close(FFd);  // releases the lock
}
