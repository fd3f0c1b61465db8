/*
 * Gives a process a small tmpfs of its own and brings it into the state a write test needs.
 * MountTinyDisk comes first; files are then copied in before FillDisk uses up the space, and
 * RemountReadOnly comes last because nothing can be written after it. Mounting reports failure
 * through AReason, while the later steps throw EFileError.
 */
#include "support/TinyDisk.h"

#include "core/Errors.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

// Reads errno, so call it straight after the failing system call.
QString Reason(const char* AWhat)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(AWhat), QString::fromLocal8Bit(std::strerror(errno)));
}

}  // namespace

QString MountTinyDisk(const QString& AFolder, qint64 ABytes, QString& AReason)
{
    if (::unshare(CLONE_NEWNS) != 0) {
        AReason = Reason("cannot make a mount namespace");
        return QString();
    }
    // A new namespace inherits shared propagation, so without this step the tmpfs could also
    // appear in the parent's mounts.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        AReason = Reason("cannot make the mounts private");
        return QString();
    }
    const QString& Folder = AFolder;
    const QByteArray Options = "size=" + QByteArray::number(ABytes) + ",mode=0755";
    if (::mount("tmpfs", QFile::encodeName(Folder).constData(), "tmpfs", 0, Options.constData()) != 0) {
        AReason = Reason("cannot mount a tmpfs");
        return QString();
    }
    return Folder;
}

void CopyFolderFiles(const QString& AFrom, const QString& ATo)
{
    const QDir From(AFrom);
    // Hidden files are included; a name already present in ATo makes the copy fail and throws.
    for (const QString& Name : From.entryList(QDir::Files | QDir::Hidden))
        if (!QFile::copy(From.filePath(Name), ATo + QLatin1Char('/') + Name))
            throw EFileError(QStringLiteral("cannot copy %1 to the tiny disk").arg(Name));
}

void FillDisk(const QString& AFolder, qint64 AFreeBytes)
{
    const QByteArray Name = QFile::encodeName(AFolder + QStringLiteral("/zz-filler"));
    const int Fd = ::open(Name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (Fd < 0)
        throw EFileError(Reason("cannot create the filler"));
    static const char Block[4096] = {};
    off_t Size = 0;
    for (;;) {
        const ssize_t Written = ::write(Fd, Block, sizeof Block);
        if (Written <= 0)
            break;  // full
        Size += Written;
    }
    // Cuts the filler back from the full size: 65536 bytes written and 8192 wanted free leave a
    // filler of 57344. A tmpfs frees whole pages, so AFreeBytes should be a multiple of the page
    // size.
    const bool Ok = Size >= AFreeBytes && ::ftruncate(Fd, Size - static_cast<off_t>(AFreeBytes)) == 0;
    ::close(Fd);
    if (!Ok)
        throw EFileError(QStringLiteral("the tiny disk is too small to leave %1 bytes free").arg(AFreeBytes));
}

void RemountReadOnly(const QString& AFolder)
{
    // AFolder must be the mount point itself, and the remount fails while a file there is open for
    // writing.
    if (::mount(nullptr, QFile::encodeName(AFolder).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
        throw EFileError(Reason("cannot remount read-only"));
}
