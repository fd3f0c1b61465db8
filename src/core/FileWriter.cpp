/*
 * Replaces a file by writing its new bytes to a temporary file beside it and renaming that over
 * the target. Open creates the temporary file, writes pass through a 64 KB buffer to WriteOut, and
 * Commit flushes, closes and renames. Errors take two ways: writeData stores the first reason in
 * FReason and returns -1, while Open, Write, Flush and Commit raise through Fail, which also
 * removes the temporary file. A stored reason blocks later writes and makes Commit raise.
 */
#include "core/FileWriter.h"

#include "core/Errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString SystemReason(int AErrno)
{
    return QString::fromLocal8Bit(std::strerror(AErrno));
}

QByteArray NativeName(const QString& AFileName)
{
    return QFileInfo(AFileName).absoluteFilePath().toLocal8Bit();
}

// Makes a finished rename durable; a folder that cannot be opened or flushed (some file
// systems refuse) leaves the rename as the system keeps it.
void SyncFolder(const QString& AFileName)
{
    const int Fd = ::open(QFileInfo(AFileName).absolutePath().toLocal8Bit().constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (Fd < 0)
        return;
    ::fsync(Fd);
    ::close(Fd);
}

}  // namespace

TFileWriter::TFileWriter(const QString& AFileName, TAccess AAccess) : FFileName(AFileName), FAccess(AAccess)
{
}

TFileWriter::~TFileWriter()
{
    if (!FCommitted)
        RemoveTemporary();
}

QString TFileWriter::FailureText(const QString& AFileName, const QString& AReason)
{
    return QCoreApplication::translate("TFileWriter", "Cannot write file \"%1\": %2").arg(AFileName, AReason);
}

void TFileWriter::Fail(const QString& AReason)
{
    // A reason kept by an earlier failed write wins, since later failures may only follow from it.
    if (FReason.isEmpty())
        FReason = AReason;
    setErrorString(FReason);
    RemoveTemporary();
    throw EFileError(FailureText(FFileName, FReason));
}

// Can run more than once: a closed descriptor becomes -1 and a removed name is cleared, so a later
// call skips both.
void TFileWriter::RemoveTemporary()
{
    if (FFd >= 0) {
        ::close(FFd);
        FFd = -1;
    }
    if (!FTempName.isEmpty()) {
        ::unlink(FTempName.toLocal8Bit().constData());
        FTempName.clear();
    }
    if (isOpen())
        QIODevice::close();
}

void TFileWriter::Open()
{
    if (FFd >= 0 || FCommitted)
        Fail(QStringLiteral("the file is already open"));
    // A symbolic link stays a link: the file it points to is replaced.
    QString Target = FFileName;
    const QFileInfo Info(FFileName);
    if (Info.isSymLink())
        Target = Info.symLinkTarget();
    const QByteArray NativeTarget = NativeName(Target);

    // 0666 is narrowed by the process's umask; 0600 keeps the file private from its creation on.
    mode_t Mode = FAccess == TAccess::Private ? 0600 : 0666;
    bool KeepMode = false;
    struct stat Old {};
    if (::stat(NativeTarget.constData(), &Old) == 0) {
        if (S_ISDIR(Old.st_mode))
            Fail(SystemReason(EISDIR));
        // A rename needs rights on the folder only, so a write-protected target could be replaced
        // without this test.
        if (::access(NativeTarget.constData(), W_OK) != 0)
            Fail(SystemReason(errno));
        KeepMode = FAccess == TAccess::Default;
    }

    for (int Attempt = 0; Attempt < 100 && FFd < 0; ++Attempt) {
        const QString Candidate = Target + QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        const QByteArray Native = NativeName(Candidate);
        // O_EXCL refuses a name already taken; that one error leads to another random name, any
        // other ends the attempt.
        FFd = ::open(Native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, Mode);
        if (FFd >= 0)
            FTempName = QString::fromLocal8Bit(Native);
        else if (errno != EEXIST)
            Fail(SystemReason(errno));
    }
    if (FFd < 0)
        Fail(SystemReason(EEXIST));
    FTarget = QString::fromLocal8Bit(NativeTarget);
    // Set afterwards because the umask may have cut bits from the mode given to open; an old mode
    // of 0100644 is masked to 0644.
    if (KeepMode && ::fchmod(FFd, Old.st_mode & 07777) != 0)
        Fail(SystemReason(errno));
    FBuffer.reserve(BufferSize);
    QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool TFileWriter::WriteOut(const char* AData, qint64 ASize)
{
    while (ASize > 0) {
        const ssize_t Written = ::write(FFd, AData, static_cast<size_t>(ASize));
        if (Written < 0) {
            if (errno == EINTR)
                continue;
            FReason = SystemReason(errno);
            return false;
        }
        // Counted as a full disk, because retrying without progress could loop forever.
        if (Written == 0) {
            FReason = SystemReason(ENOSPC);
            return false;
        }
        AData += Written;
        ASize -= Written;
        FOnDisk += Written;
    }
    return true;
}

bool TFileWriter::FlushBuffer()
{
    const bool Ok = WriteOut(FBuffer.constData(), FBuffer.size());
    FBuffer.clear();
    return Ok;
}

qint64 TFileWriter::readData(char*, qint64)
{
    return -1;
}

qint64 TFileWriter::writeData(const char* AData, qint64 ASize)
{
    if (FFd < 0 || !FReason.isEmpty()) {
        setErrorString(FReason.isEmpty() ? QStringLiteral("the file is not open") : FReason);
        return -1;
    }
    // 65,000 bytes waiting plus 1,000 new ones exceed 65,536, so the waiting ones go out first. A
    // block of 65,536 or more then finds the buffer empty and can skip it without changing the
    // order.
    if (FBuffer.size() + ASize > BufferSize && !FlushBuffer()) {
        setErrorString(FReason);
        return -1;
    }
    if (ASize >= BufferSize) {
        if (!WriteOut(AData, ASize)) {
            setErrorString(FReason);
            return -1;
        }
    } else {
        FBuffer.append(AData, ASize);
    }
    return ASize;
}

void TFileWriter::Write(const char* AData, qint64 ASize)
{
    if (FFd < 0 && FReason.isEmpty())
        Fail(QStringLiteral("the file is not open"));
    if (writeData(AData, ASize) < 0)
        Fail(FReason);
}

void TFileWriter::Flush()
{
    if (FFd < 0 && FReason.isEmpty())
        Fail(QStringLiteral("the file is not open"));
    // A device write that returned -1 may have gone unnoticed by its caller; its reason is raised
    // here.
    if (!FReason.isEmpty())
        Fail(FReason);
    if (!FlushBuffer())
        Fail(FReason);
    if (::fsync(FFd) != 0)
        Fail(SystemReason(errno));
}

void TFileWriter::Commit()
{
    Flush();
    // Forgotten before the close: on a failure Fail must not close the same number again, which
    // may by then belong to another file.
    const int Fd = FFd;
    FFd = -1;
    if (::close(Fd) != 0)
        Fail(SystemReason(errno));
    if (::rename(FTempName.toLocal8Bit().constData(), FTarget.toLocal8Bit().constData()) != 0)
        Fail(SystemReason(errno));
    FTempName.clear();
    FCommitted = true;
    QIODevice::close();
    SyncFolder(FTarget);
}

void TFileWriter::Discard()
{
    RemoveTemporary();
}

void TFileWriter::RemoveLeftovers(const QString& AFileName)
{
    const QFileInfo Info(AFileName);
    const QDir Folder = Info.absoluteDir();
    // The names Open() gives: the file's name, a dot, 8 hexadecimal digits, ".tmp".
    const QRegularExpression Pattern(QStringLiteral("^%1\\.[0-9a-f]{8}\\.tmp$").arg(QRegularExpression::escape(Info.fileName())));
    // Hidden files count too, since a target whose name starts with a dot gets temporary names
    // that do.
    for (const QString& Name : Folder.entryList(QDir::Files | QDir::Hidden))
        if (Pattern.match(Name).hasMatch())
            QFile::remove(Folder.filePath(Name));
}

void TFileWriter::WriteFile(const QString& AFileName, const QByteArray& ABytes, TAccess AAccess)
{
    TFileWriter Writer(AFileName, AAccess);
    Writer.Open();
    Writer.Write(ABytes);
    Writer.Commit();
}
