/*
 * Keeps a directory of live windows as small key=value text files, one per window, so processes
 * find each other through the folder alone. NewWindow only fills in a struct; Write puts it on
 * disk and Remove takes it away. EnumTopLevelWindows reads the files back, drops the dead ones and
 * sorts the rest by activation stamp. NewWindow and EnumTopLevelWindows pass through EnsureFolder
 * first, while Write and Remove use the paths already in the struct.
 */
#include "app/HostLinkRegistry.h"

#include "core/Errors.h"
#include "core/FileWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const RegistrationSuffix = ".win";
constexpr qint64 MaxRegistrationSize = 64 * 1024;
constexpr int ProbeTimeoutMs = 1000;

// AText names the folder as %1.
EFileError FolderError(const char* AText, const QString& AFolder)
{
    return EFileError(QCoreApplication::translate("HostLinkRegistry", AText).arg(AFolder));
}

// AText names the folder as %1 and the detail (the system's reason, the mode) as %2.
EFileError FolderError(const char* AText, const QString& AFolder, const QString& ADetail)
{
    return EFileError(QCoreApplication::translate("HostLinkRegistry", AText).arg(AFolder, ADetail));
}

bool ProcessExists(qint64 APid)
{
    // kill() treats 0 and negative ids as process groups, so they are refused first. The round
    // trip through pid_t refuses ids that would be cut down to another one: with a 32-bit pid_t,
    // 4294967297 would become 1.
    if (APid <= 0 || APid != qint64(pid_t(APid)))
        return false;
    // Signal 0 delivers nothing and only tests the target. EPERM still proves that the process
    // exists.
    return ::kill(pid_t(APid), 0) == 0 || errno == EPERM;
}

bool EndpointAnswers(const QString& ASocketPath)
{
    QLocalSocket Probe;
    Probe.connectToServer(ASocketPath);
    // The connection may be complete already, so the state is looked at before waiting, at most
    // ProbeTimeoutMs.
    const bool Connected = Probe.state() == QLocalSocket::ConnectedState || Probe.waitForConnected(ProbeTimeoutMs);
    Probe.abort();
    return Connected;
}

// Reads one registration file; false when it is unreadable or incomplete.
bool ReadRegistration(const QString& AFile, THostWindow& AWindow)
{
    QFile File(AFile);
    if (!File.open(QIODevice::ReadOnly) || File.size() > MaxRegistrationSize)
        return false;
    const QList<QByteArray> Lines = File.readAll().split('\n');
    bool HasSocket = false, HasPid = false, HasStamp = false;
    for (const QByteArray& Line : Lines) {
        const int Eq = Line.indexOf('=');
        // Skips lines without a key, including the empty piece after the last newline. Only the
        // first "=" separates, so "title=a=b" gives the title "a=b".
        if (Eq <= 0)
            continue;
        const QByteArray Key = Line.left(Eq);
        const QByteArray Value = Line.mid(Eq + 1);
        bool Ok = true;
        if (Key == "title") {
            AWindow.Title = QString::fromUtf8(Value);
        } else if (Key == "socket") {
            AWindow.SocketPath = QString::fromUtf8(Value);
            HasSocket = !AWindow.SocketPath.isEmpty();
        } else if (Key == "pid") {
            AWindow.Pid = Value.toLongLong(&Ok);
            HasPid = Ok && AWindow.Pid > 0;
        } else if (Key == "activated") {
            AWindow.Activated = Value.toLongLong(&Ok);
            HasStamp = Ok;
        }
    }
    AWindow.RegistrationFile = AFile;
    // The title may be missing; the other three keys are required.
    return HasSocket && HasPid && HasStamp;
}

}  // namespace

namespace HostLinkRegistry {

QString Folder()
{
    const QString RuntimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!RuntimeDir.isEmpty())
        return QDir::cleanPath(RuntimeDir) + QStringLiteral("/lexora-windows");
    return QStringLiteral("/tmp/lexora-windows-%1").arg(::getuid());
}

QString EnsureFolder()
{
    const QString Path = Folder();
    const QByteArray Native = QFile::encodeName(Path);
    // Creating first and accepting EEXIST lets two processes start at once. An existing folder
    // then has to pass the same checks as a new one. Only the last path component is created.
    if (::mkdir(Native.constData(), 0700) != 0 && errno != EEXIST)
        throw FolderError(
            QT_TRANSLATE_NOOP("HostLinkRegistry", "The window registry folder \"%1\" cannot be created: %2."), Path,
            QString::fromLocal8Bit(std::strerror(errno)));
    struct stat Info;
    // lstat does not follow a symbolic link, so a link to a folder fails the S_ISDIR test below.
    if (::lstat(Native.constData(), &Info) != 0)
        throw FolderError(
            QT_TRANSLATE_NOOP("HostLinkRegistry", "The window registry folder \"%1\" cannot be examined: %2."), Path,
            QString::fromLocal8Bit(std::strerror(errno)));
    if (!S_ISDIR(Info.st_mode))
        throw FolderError(QT_TRANSLATE_NOOP("HostLinkRegistry", "The window registry folder \"%1\" is not a folder."),
                          Path);
    if (Info.st_uid != ::geteuid())
        throw FolderError(
            QT_TRANSLATE_NOOP("HostLinkRegistry", "The window registry folder \"%1\" belongs to another user."), Path);
    // Any permission bit for group or others is refused: 0750 & 077 leaves 050, and the message
    // shows the mode as 0750.
    if ((Info.st_mode & 077) != 0)
        throw FolderError(
            QT_TRANSLATE_NOOP(
                "HostLinkRegistry",
                "The window registry folder \"%1\" is open to other users (mode %2); it must have mode 0700."),
            Path, QString::number(Info.st_mode & 0777, 8).rightJustified(4, QLatin1Char('0')));
    return Path;
}

qint64 NextActivationStamp()
{
    static std::atomic<qint64> Last{0};
    const qint64 Now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    qint64 Previous = Last.load();
    qint64 Next;
    do {
        // The clock can stand still or be set back, so the stamp is at least one above the last:
        // with Last 100 and Now 90 it is 101. When another thread gets in first, the failed
        // exchange reloads Previous and the stamp is worked out again.
        Next = std::max(Now, Previous + 1);
    } while (!Last.compare_exchange_weak(Previous, Next));
    return Next;
}

THostWindow NewWindow(const QString& ATitle)
{
    static std::atomic<int> Serial{0};
    // The process id separates running processes and the serial separates windows within one: the
    // second window of process 4321 gets the stem "w4321-2".
    const QString Stem = QStringLiteral("%1/w%2-%3").arg(EnsureFolder()).arg(::getpid()).arg(++Serial);
    THostWindow Window;
    Window.Title = ATitle;
    Window.SocketPath = Stem + QStringLiteral(".sock");
    Window.RegistrationFile = Stem + QLatin1String(RegistrationSuffix);
    Window.Pid = ::getpid();
    Window.Activated = NextActivationStamp();
    return Window;
}

void Write(const THostWindow& AWindow)
{
    QString Title = AWindow.Title;
    // A newline ends a field in the file, so one inside the title would make the rest of it read
    // as another key.
    Title.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    QByteArray Text;
    Text += "title=" + Title.toUtf8() + '\n';
    Text += "socket=" + AWindow.SocketPath.toUtf8() + '\n';
    Text += "pid=" + QByteArray::number(AWindow.Pid) + '\n';
    Text += "activated=" + QByteArray::number(AWindow.Activated) + '\n';

    TFileWriter::WriteFile(AWindow.RegistrationFile, Text);
}

void Remove(const THostWindow& AWindow)
{
    QFile::remove(AWindow.RegistrationFile);
    const QFileInfo Socket(AWindow.SocketPath);
    // The socket path may have been read from a registration file and could name a file anywhere,
    // so it is deleted only beside the registration.
    if (!AWindow.SocketPath.isEmpty() && Socket.absolutePath() == QFileInfo(AWindow.RegistrationFile).absolutePath())
        QFile::remove(AWindow.SocketPath);
}

QList<THostWindow> EnumTopLevelWindows()
{
    const QDir Dir(EnsureFolder());
    QList<THostWindow> Windows;
    const QStringList Files =
        Dir.entryList({QStringLiteral("*") + QLatin1String(RegistrationSuffix)}, QDir::Files | QDir::Hidden);
    for (const QString& Name : Files) {
        THostWindow Window;
        if (!ReadRegistration(Dir.filePath(Name), Window)) {
            // An incomplete record may have no usable socket path, so only the registration file
            // itself goes.
            QFile::remove(Dir.filePath(Name));
            continue;
        }
        // A process id can be reused after its owner ends, so the endpoint must answer too. The
        // cheap process test comes first and saves the probe for dead ones.
        if (!ProcessExists(Window.Pid) || !EndpointAnswers(Window.SocketPath)) {
            Remove(Window);
            continue;
        }
        Windows << Window;
    }
    std::sort(Windows.begin(), Windows.end(), [](const THostWindow& A, const THostWindow& B) {
        // Stamps are unique only within one process; the file name settles a tie, so the order
        // stays the same between calls.
        if (A.Activated != B.Activated)
            return A.Activated > B.Activated;
        return A.RegistrationFile < B.RegistrationFile;
    });
    return Windows;
}

}  // namespace HostLinkRegistry
