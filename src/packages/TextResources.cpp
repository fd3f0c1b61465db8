/*
 * Reads a file named by a text, provided it lies inside the installation folder. The name is
 * turned into a path, links are resolved, and location, type and size are checked before opening;
 * type and size are checked again on the open descriptor. Each refusal returns empty bytes and, if
 * asked for, a reason.
 */
#include "packages/TextResources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray Refused(QString* AReason, const QString& AWhy)
{
    if (AReason)
        *AReason = AWhy;
    return QByteArray();
}

// The local path a resource name stands for; empty for a name that is not a local path.
QString LocalPath(const QString& AAppPath, const QUrl& AName)
{
    QString Path;
    if (AName.scheme() == QLatin1String("file"))
        Path = AName.host().isEmpty() ? AName.toLocalFile() : QString();  // file://host/... is remote
    else if (AName.scheme().isEmpty())
        Path = AName.path();
    if (Path.isEmpty())
        return QString();
    return QDir::isAbsolutePath(Path) ? Path : AAppPath + QLatin1Char('/') + Path;
}

}  // namespace

QByteArray ReadTextResource(const QString& AAppPath, const QUrl& AName, QString* AReason)
{
    // Resolved like the file's path below, so that both sides of the prefix test are free of
    // links.
    const QString Root = AAppPath.isEmpty() ? QString() : QFileInfo(AAppPath).canonicalFilePath();
    if (Root.isEmpty())
        return Refused(AReason, QStringLiteral("no installation folder"));
    const QString Path = LocalPath(AAppPath, AName);
    if (Path.isEmpty())
        return Refused(AReason, QStringLiteral("not a local file"));
    const QString Real = QFileInfo(Path).canonicalFilePath();
    if (Real.isEmpty())
        return Refused(AReason, QStringLiteral("no such file"));
    // The slash keeps a sibling out: with the root "/opt/app", "/opt/app2/x.png" does not pass.
    if (!Real.startsWith(Root + QLatin1Char('/')))
        return Refused(AReason, QStringLiteral("outside the installation folder"));

    const QByteArray Native = QFile::encodeName(Real);
    struct stat Info {};
    if (::stat(Native.constData(), &Info) != 0 || !S_ISREG(Info.st_mode))
        return Refused(AReason, QStringLiteral("not a regular file"));
    if (Info.st_size > MaxTextResourceSize)
        return Refused(AReason, QStringLiteral("larger than %1 bytes").arg(MaxTextResourceSize));
    // The path is already resolved, so O_NOFOLLOW fails only if its last part has become a link
    // since. O_NONBLOCK keeps the call from waiting if a FIFO has taken the file's place.
    const int Fd = ::open(Native.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (Fd < 0)
        return Refused(AReason, QString::fromLocal8Bit(std::strerror(errno)));
    QByteArray Bytes;
    // The file may have been replaced since it was looked at: check what was opened.
    if (::fstat(Fd, &Info) == 0 && S_ISREG(Info.st_mode) && Info.st_size <= MaxTextResourceSize) {
        Bytes.resize(static_cast<qsizetype>(Info.st_size));
        qsizetype Done = 0;
        while (Done < Bytes.size()) {
            const ssize_t Read = ::read(Fd, Bytes.data() + Done, static_cast<size_t>(Bytes.size() - Done));
            if (Read < 0 && errno == EINTR)
                continue;
            // 0 means the file ended before its stated size, a negative value an error; the bytes
            // read so far are kept and the buffer is cut to them.
            if (Read <= 0)
                break;
            Done += Read;
        }
        Bytes.truncate(Done);
    }
    ::close(Fd);
    if (Bytes.isEmpty())
        return Refused(AReason, QStringLiteral("empty or unreadable"));
    return Bytes;
}
