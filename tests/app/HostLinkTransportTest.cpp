// Window registry and message delivery of the host link over real local sockets, inside a
// private registry folder (XDG_RUNTIME_DIR points at a temporary folder).
#include "app/HostLink.h"
#include "app/HostLinkProtocol.h"
#include "app/HostLinkReceiver.h"
#include "core/Errors.h"
#include "support/ScriptedUI.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMutex>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>
#include <functional>
#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Sends host-link messages from the test thread to receivers that run on threads of their own, and
// checks what arrived, what was refused and which window was chosen. Senders find a window through
// registration files in a folder below XDG_RUNTIME_DIR, which the fixture points at a new
// temporary folder for each test. A TThreadedWindow must therefore be created after SetUp and be
// gone before TearDown. Its receiver's signals fill a TInbox, which the test thread reads under
// the lock, while other access to the receiver goes through blocking calls onto its thread.
constexpr int WaitMs = 10000;  // upper bound for waits that normally end at once

// Sockets need an event dispatcher; one application object serves the whole test program.
void EnsureCoreApplication()
{
    // Qt allows one application object at a time, so one that already exists is used as it is.
    if (QCoreApplication::instance())
        return;
    // QCoreApplication keeps references to argc and argv, so both must live as long as the
    // application; hence static storage for all of them.
    static int Argc = 1;
    static char Name[] = "test_app";
    static char* Argv[] = {Name, nullptr};
    static QCoreApplication App(Argc, Argv);
}

// What a receiver got, recorded on its own thread.
struct TInbox {
    // Guards the lists and counters below, which the receiver's thread writes while the test
    // thread may be reading.
    QMutex Lock;
    QList<QPair<quint32, QByteArray>> Messages;
    QList<int> RemIds;
    int Restores = 0;
    int Fronts = 0;
    // Released once for each refused frame or connection. A semaphore needs no lock and lets a
    // test wait for a refusal with a time limit.
    QSemaphore Rejected;
};

// A registered window whose receiver runs an event loop on its own thread, as another
// program's window would, so that blocking senders on the test thread get their answers.
class TThreadedWindow {
public:
    explicit TThreadedWindow(const QString& ATitle)
    {
        // The thread has to be running before the first Run, which blocks until that thread's
        // event loop has done the work.
        FThread.start();
        FContext.moveToThread(&FThread);
        Run([this, ATitle] {
            // Created inside Run so that the receiver belongs to the new thread and its socket
            // events are handled there, not on the test thread.
            FReceiver = new THostLinkReceiver;
            // The connections have no context object, so each lambda runs directly on the emitting
            // thread. They are made before Register, so no message can arrive unrecorded.
            QObject::connect(FReceiver, &THostLinkReceiver::CopyDataReceived, [this](quint32 AKind, const QByteArray& AData) {
                QMutexLocker Locker(&Inbox.Lock);
                Inbox.Messages.append({AKind, AData});
            });
            QObject::connect(FReceiver, &THostLinkReceiver::RemedyRequested, [this](int ARemId) {
                QMutexLocker Locker(&Inbox.Lock);
                Inbox.RemIds << ARemId;
            });
            QObject::connect(FReceiver, &THostLinkReceiver::RestoreRequested, [this] {
                QMutexLocker Locker(&Inbox.Lock);
                ++Inbox.Restores;
            });
            QObject::connect(FReceiver, &THostLinkReceiver::BringToFrontRequested, [this] {
                QMutexLocker Locker(&Inbox.Lock);
                ++Inbox.Fronts;
            });
            QObject::connect(FReceiver, &THostLinkReceiver::FrameRejected, [this] { Inbox.Rejected.release(); });
            // An exception must not escape into Qt's event loop, so a failed registration is
            // turned into a test failure here.
            try {
                FReceiver->Register(ATitle);
            } catch (const EMMError& E) {
                ADD_FAILURE() << "cannot register \"" << ATitle.toStdString() << "\": " << E.what();
            }
            // Copied while the test thread is blocked in Run, which is why Window() can read the
            // copy without a lock.
            FWindow = FReceiver->Window();
        });
    }

    ~TThreadedWindow()
    {
        QThread* Home = QCoreApplication::instance()->thread();
        // The receiver is deleted on the thread it lives on. An object can be moved only from its
        // current thread, so FContext is also sent home from here, before the thread ends; after
        // that the test thread may destroy it.
        Run([this, Home] {
            delete FReceiver;
            FContext.moveToThread(Home);
        });
        FThread.quit();
        // Waits for the thread to finish, because destroying a QThread that is still running
        // aborts the program.
        FThread.wait();
    }

    void MarkActivated()
    {
        // The copy is taken again so that Window() shows what the receiver holds after the
        // activation.
        Run([this] {
            FReceiver->MarkActivated();
            FWindow = FReceiver->Window();
        });
    }

    const THostWindow& Window() const { return FWindow; }
    void SetLimits(int AMaxConnections, int AIdleTimeoutMs)
    {
        Run([=, this] { FReceiver->SetLimits(AMaxConnections, AIdleTimeoutMs); });
    }
    // Open connections and the bytes they hold for unfinished frames.
    QPair<int, qint64> Load()
    {
        QPair<int, qint64> Result;
        // Both numbers are read in one call on the receiver's thread, so they describe the same
        // moment.
        Run([&] { Result = {FReceiver->ConnectionCount(), FReceiver->BufferedBytes()}; });
        return Result;
    }
    TInbox Inbox;

private:
    template <typename F>
    void Run(F AWork)
    {
        // Returns only after the work is done, so lambdas may capture locals by reference. Calling
        // Run from the receiver's own thread would deadlock.
        QMetaObject::invokeMethod(&FContext, AWork, Qt::BlockingQueuedConnection);
    }

    QThread FThread;
    QObject FContext;
    THostLinkReceiver* FReceiver = nullptr;
    THostWindow FWindow;
};

class HostLinkTransportTest : public testing::Test {
protected:
    void SetUp() override
    {
        EnsureCoreApplication();
        ASSERT_TRUE(FRuntimeDir.isValid());
        // qgetenv gives an empty array both for an unset and for an empty variable, so whether it
        // was set is kept separately for TearDown.
        FHadRuntimeDir = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
        FOldRuntimeDir = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(FRuntimeDir.path()));
    }

    void TearDown() override
    {
        if (FHadRuntimeDir)
            qputenv("XDG_RUNTIME_DIR", FOldRuntimeDir);
        else
            qunsetenv("XDG_RUNTIME_DIR");
    }

    static QStringList RegistryFiles()
    {
        return QDir(HostLinkRegistry::Folder()).entryList({QStringLiteral("*.win")}, QDir::Files, QDir::Name);
    }

    // A registration written directly, as a window that has gone away would leave it.
    static THostWindow WriteRegistration(const QString& AName, qint64 APid, const QString& ASocketName)
    {
        THostWindow Window;
        Window.Title = QStringLiteral("Vantrel - ") + AName;
        // EnsureFolder is called here, ahead of Write, so the folder exists even if no receiver
        // has registered yet.
        Window.SocketPath = HostLinkRegistry::EnsureFolder() + QLatin1Char('/') + ASocketName;
        Window.Pid = APid;
        Window.Activated = HostLinkRegistry::NextActivationStamp();
        Window.RegistrationFile = HostLinkRegistry::Folder() + QLatin1Char('/') + AName + QStringLiteral(".win");
        HostLinkRegistry::Write(Window);
        return Window;
    }

    QTemporaryDir FRuntimeDir;
    bool FHadRuntimeDir = false;
    QByteArray FOldRuntimeDir;
};

TEST_F(HostLinkTransportTest, RubricReachesHostWithZeroByteAndHostIsBroughtForward)
{
    TThreadedWindow Host(QStringLiteral("Vantrel - Test host"));
    TScriptedUI UI;

    // The checks below do not wait, so this call must not return before the receiver has handled
    // the text and the requests to restore the window and bring it forward.
    ASSERT_TRUE(SendRemediesToHost(QStringLiteral("fear;night"), {{12, 2}, {345, 1}}, false, UI));

    EXPECT_TRUE(UI.Errors.isEmpty());
    QMutexLocker Locker(&Host.Inbox.Lock);
    ASSERT_EQ(Host.Inbox.Messages.size(), 1);
    EXPECT_EQ(Host.Inbox.Messages[0].first, HostLink::DataKindText);
    // The text has 22 characters, and the explicit length of 23 takes in the closing zero byte.
    // Without a length, QByteArray would stop at the zero and leave it out.
    EXPECT_EQ(Host.Inbox.Messages[0].second, QByteArray("fear,night;12;1;345;1;\0", 23));
    EXPECT_TRUE(Host.Inbox.RemIds.isEmpty());
    EXPECT_EQ(Host.Inbox.Restores, 1);
    EXPECT_EQ(Host.Inbox.Fronts, 1);
}

TEST_F(HostLinkTransportTest, RemedyMessagesCarryTheRemId)
{
    TThreadedWindow Lexora(QStringLiteral("Lexora"));
    const std::optional<THostWindow> Window = FindWindowByTitle(QStringLiteral("Lexora"));
    ASSERT_TRUE(Window.has_value());

    // The first four bytes, low byte first, give 0x1211, which is 4625; the rest is ignored. The
    // next message is one byte too short and the third has another kind, so all three arrive as
    // messages but only this one yields a RemId.
    DeliverCopyData(*Window, HostLink::DataKindRemedy, QByteArray("\x11\x12\x00\x00\x05\x00\x00\x00", 8));
    DeliverCopyData(*Window, HostLink::DataKindRemedy, QByteArray("\x11\x12\x00", 3));
    DeliverCopyData(*Window, 7, QByteArray("\x05\x00\x00\x00", 4));

    QMutexLocker Locker(&Lexora.Inbox.Lock);
    EXPECT_EQ(Lexora.Inbox.Messages.size(), 3);
    EXPECT_EQ(Lexora.Inbox.RemIds, QList<int>{0x1211});
    EXPECT_EQ(Lexora.Inbox.Restores, 0);  // a plain delivery does not raise the window
}

TEST_F(HostLinkTransportTest, MalformedFramesAreDroppedAndReceiverKeepsWorking)
{
    TThreadedWindow Host(QStringLiteral("Vantrel"));
    struct TBadFrame {
        const char* What;
        QByteArray Bytes;
        bool Truncated;  // the sender hangs up instead of the receiver
    };
    // A header is three 32-bit numbers: message, kind and data length. Keeping 8 bytes and adding
    // 4 replaces the length alone: 01 00 10 00 reads as 1,048,577, and four ff bytes as
    // 4,294,967,295, which would be -1 if taken as signed. Cutting at 15 leaves the 12-byte header
    // and 3 of the 6 data bytes.
    const QList<TBadFrame> Frames = {
        {"unknown message", HostLink::EncodeFrame(0x4B, 0, "abc"), false},
        {"oversize length", HostLink::EncodeFrame(HostLink::MsgCopyData, 0, {}).left(8) + QByteArray("\x01\x00\x10\x00", 4),
         false},
        {"length beyond 32-bit signed", HostLink::EncodeFrame(HostLink::MsgCopyData, 0, {}).left(8) + QByteArray(4, '\xff'),
         false},
        {"restore with data", HostLink::EncodeFrame(HostLink::MsgRestore, 0, "x"), false},
        {"truncated header", QByteArray("\x4a\x00\x00", 3), true},
        {"truncated data", HostLink::EncodeFrame(HostLink::MsgCopyData, 0, "abcdef").left(15), true},
    };
    for (const TBadFrame& Frame : Frames) {
        SCOPED_TRACE(Frame.What);
        QLocalSocket Socket;
        Socket.connectToServer(Host.Window().SocketPath);
        ASSERT_TRUE(Socket.waitForConnected(WaitMs));
        Socket.write(Frame.Bytes);
        ASSERT_TRUE(Socket.waitForBytesWritten(WaitMs));
        // A short frame looks like one still on its way, so the receiver can refuse it only after
        // the sender hangs up. The other frames are wrong by their header, and there the receiver
        // must close. The state is looked at first because waitForDisconnected returns false on a
        // socket that is already closed.
        if (Frame.Truncated)
            Socket.disconnectFromServer();
        else
            EXPECT_TRUE(Socket.state() == QLocalSocket::UnconnectedState || Socket.waitForDisconnected(WaitMs));
        // The refusal is signalled on the receiver's thread and may come a little later, hence the
        // wait.
        EXPECT_TRUE(Host.Inbox.Rejected.tryAcquire(1, WaitMs));
        EXPECT_EQ(Socket.bytesAvailable(), 0);  // no acknowledgement for a refused frame
    }

    const std::optional<THostWindow> Window = FindHostWindow();
    ASSERT_TRUE(Window.has_value());
    // Goes to the same receiver that refused the six frames, to show that none of them left it
    // stuck or out of step.
    CopyDataToWindow(*Window, HostLink::DataKindText, QByteArray("ok", 3));
    QMutexLocker Locker(&Host.Inbox.Lock);
    ASSERT_EQ(Host.Inbox.Messages.size(), 1);
    EXPECT_EQ(Host.Inbox.Messages[0].second, QByteArray("ok", 3));
    // The loop took one release per bad frame, so anything left over would mean a frame was
    // reported twice or the good one refused.
    EXPECT_EQ(Host.Inbox.Rejected.available(), 0);
}

TEST_F(HostLinkTransportTest, SenderRefusesOversizeDataAndGivesUpOnSilentWindow)
{
    TThreadedWindow Host(QStringLiteral("Vantrel"));
    // One byte above the limit is enough. The empty inbox at the end shows that the sender stopped
    // before any message was delivered.
    EXPECT_THROW(DeliverCopyData(Host.Window(), 0, QByteArray(int(HostLink::MaxDataSize) + 1, 'a')), EMMError);

    // An endpoint that takes connections but never answers.
    QLocalServer Silent;
    const THostWindow Mute = WriteRegistration(QStringLiteral("mute"), ::getpid(), QStringLiteral("mute.sock"));
    // A listening socket accepts connections into its backlog without any code running. The test
    // thread is busy in DeliverCopyData, so nobody reads the message or answers it.
    ASSERT_TRUE(Silent.listen(Mute.SocketPath));
    try {
        // Waits 200 ms for an answer instead of the default time, to keep the test short.
        DeliverCopyData(Mute, 0, QByteArray("x", 2), 200);
        ADD_FAILURE() << "a window that never answers was taken as having handled the message";
    } catch (const EMMError& E) {
        EXPECT_TRUE(E.Message().contains(QStringLiteral("Vantrel - mute"))) << E.what();
    }
    QMutexLocker Locker(&Host.Inbox.Lock);
    EXPECT_TRUE(Host.Inbox.Messages.isEmpty());
}

TEST_F(HostLinkTransportTest, MostRecentlyActivatedHostWinsAndDevelopmentWindowsAreSkipped)
{
    TThreadedWindow First(QStringLiteral("Vantrel - first"));
    TThreadedWindow Second(QStringLiteral("Vantrel - second"));
    TThreadedWindow Project(QStringLiteral("Vantrel Studio - project"));

    // Registering counts as activation, so the window registered last is the most recent. That is
    // the Studio project, yet the search passes over it and takes "second".
    ASSERT_TRUE(FindHostWindow().has_value());
    EXPECT_EQ(FindHostWindow()->Title, QStringLiteral("Vantrel - second"));
    First.MarkActivated();
    EXPECT_EQ(FindHostWindow()->Title, QStringLiteral("Vantrel - first"));

    // The full list does include the Studio window. It runs from the latest activation to the
    // oldest: "first" was just activated, then the windows in reverse order of registration.
    const QList<THostWindow> All = HostLinkRegistry::EnumTopLevelWindows();
    ASSERT_EQ(All.size(), 3);
    EXPECT_EQ(All[0].Title, QStringLiteral("Vantrel - first"));
    EXPECT_EQ(All[1].Title, QStringLiteral("Vantrel Studio - project"));
    EXPECT_EQ(All[2].Title, QStringLiteral("Vantrel - second"));
}

TEST_F(HostLinkTransportTest, StaleRegistrationsAreDroppedAndRemoved)
{
    TThreadedWindow Live(QStringLiteral("Vantrel - live"));

    const pid_t Child = ::fork();
    ASSERT_GE(Child, 0);
    // _exit skips exit handlers and static destructors, which in the child are copies of the test
    // program's own.
    if (Child == 0)
        ::_exit(0);
    // Until it is waited for, an ended child stays in the process table as a zombie and its pid
    // still counts as existing.
    ASSERT_EQ(::waitpid(Child, nullptr, 0), Child);  // the child's pid now names no process

    // Three kinds of dead entry follow: one whose process is gone, one whose process lives but
    // whose socket has no listener, and a file without the needed fields. The second uses the
    // test's own pid so that the process check alone cannot sort it out.
    WriteRegistration(QStringLiteral("gone"), Child, QStringLiteral("gone.sock"));
    const THostWindow Closed = WriteRegistration(QStringLiteral("closed"), ::getpid(), QStringLiteral("closed.sock"));
    QFile Leftover(Closed.SocketPath);  // a socket file nobody listens on any more
    ASSERT_TRUE(Leftover.open(QIODevice::WriteOnly));
    Leftover.close();
    QFile Garbage(HostLinkRegistry::Folder() + QStringLiteral("/garbage.win"));
    ASSERT_TRUE(Garbage.open(QIODevice::WriteOnly));
    Garbage.write("title=Vantrel\nnothing else\n");
    Garbage.close();
    // Checks that all four files are there first, so that the later count of one proves a removal.
    ASSERT_EQ(RegistryFiles().size(), 4);

    const QList<THostWindow> Windows = HostLinkRegistry::EnumTopLevelWindows();
    ASSERT_EQ(Windows.size(), 1);
    EXPECT_EQ(Windows[0].Title, QStringLiteral("Vantrel - live"));
    // Listing the windows also cleans up: only the live window's file stays, and the orphaned
    // socket file goes with its registration.
    EXPECT_EQ(RegistryFiles(), QStringList{QFileInfo(Live.Window().RegistrationFile).fileName()});
    EXPECT_FALSE(QFile::exists(Closed.SocketPath));
}

TEST_F(HostLinkTransportTest, ClosedReceiverLeavesNoRegistration)
{
    {
        TThreadedWindow Host(QStringLiteral("Vantrel"));
        // The inner scope ends the window's life, and its destructor deletes the receiver on the
        // receiver's thread, which must take the file away.
        EXPECT_EQ(RegistryFiles().size(), 1);
    }
    EXPECT_TRUE(RegistryFiles().isEmpty());
    EXPECT_FALSE(FindHostWindow().has_value());
}

TEST_F(HostLinkTransportTest, NoHostShowsErrorAndSendsNothing)
{
    TThreadedWindow Lexora(QStringLiteral("Lexora"));
    TThreadedWindow Project(QStringLiteral("Vantrel Studio"));
    TScriptedUI UI;

    // Both open windows fail the host title check, so this must return false and report through
    // the UI instead of throwing.
    EXPECT_FALSE(SendRemediesToHost(QStringLiteral("fear"), {{5, 1}}, true, UI));

    EXPECT_EQ(UI.Errors, QStringList{QStringLiteral("Vantrel is not running, please run it and try again.")});
    QMutexLocker Locker(&Project.Inbox.Lock);
    EXPECT_TRUE(Project.Inbox.Messages.isEmpty());
}

TEST_F(HostLinkTransportTest, UnsafeRegistryFolderIsRefused)
{
    // Folder only works out the path and must not create anything, since the first case expects
    // its own mkdir at that path to succeed.
    const QString Folder = HostLinkRegistry::Folder();
    const QByteArray Native = QFile::encodeName(Folder);
    const QString Elsewhere = FRuntimeDir.path() + QStringLiteral("/elsewhere");
    ASSERT_EQ(::mkdir(QFile::encodeName(Elsewhere).constData(), 0700), 0);

    struct TCase {
        const char* What;
        std::function<void()> Make;
    };
    // In the first case chmod follows mkdir because the umask may strip bits from the mode given
    // to mkdir. The link points to a private folder, so it is refused for being a link and not for
    // the mode of its target.
    const QList<TCase> Cases = {
        {"open to group and others", [&] { ASSERT_EQ(::mkdir(Native.constData(), 0755), 0); ::chmod(Native.constData(), 0755); }},
        {"a symbolic link", [&] { ASSERT_TRUE(QFile::link(Elsewhere, Folder)); }},
        {"a plain file", [&] { QFile File(Folder); ASSERT_TRUE(File.open(QIODevice::WriteOnly)); }},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.What);
        Case.Make();
        try {
            HostLinkRegistry::EnumTopLevelWindows();
            ADD_FAILURE() << "the registry folder was used";
        } catch (const EFileError& E) {
            EXPECT_TRUE(E.Message().contains(Folder)) << E.what();
        }
        TScriptedUI UI;
        // Sending fails with the same error, so a refused folder is not mistaken for a host that
        // is not running.
        EXPECT_THROW(SendTextToHost("x", UI), EFileError);
        // rmdir removes the real folder and fails on the link and the file, which unlink then
        // removes. The path must be free for the next case.
        ASSERT_TRUE(::rmdir(Native.constData()) == 0 || ::unlink(Native.constData()) == 0);
    }

    EXPECT_EQ(HostLinkRegistry::EnsureFolder(), Folder);  // a fresh folder is created private
    struct stat Info;
    // lstat looks at the entry itself, where stat would follow a link and report its target.
    ASSERT_EQ(::lstat(Native.constData(), &Info), 0);
    EXPECT_EQ(Info.st_mode & 0777, 0700u);
}

// Many connections that each start a frame of the largest size and never finish it: the
// receiver keeps at most its connection limit open, so what it holds for them stays bounded,
// drops them once they fall silent, and then serves a real sender.
TEST_F(HostLinkTransportTest, AConnectionFloodLeavesMemoryBoundedAndTheLinkWorking)
{
    constexpr int MaxConnections = 8;
    constexpr int Flood = 200;
    TThreadedWindow Lexora(QStringLiteral("Lexora"));
    // The idle limit of 500 ms sets the pace below: keep-alive bytes must come well within it, and
    // the flood must last well beyond it.
    Lexora.SetLimits(MaxConnections, 500);
    const QByteArray Path = QFile::encodeName(Lexora.Window().SocketPath);

    QByteArray Header;
    HostLink::AppendUInt32(Header, HostLink::MsgCopyData);
    HostLink::AppendUInt32(Header, HostLink::DataKindText);
    // Announces the largest permitted length, so the header is valid and the receiver has to wait
    // for the data.
    HostLink::AppendUInt32(Header, HostLink::MaxDataSize);
    const QByteArray Chunk(64 * 1024, 'f');
    std::vector<int> Fds;
    std::vector<qint64> Sent;
    int Connected = 0;
    for (int I = 0; I < Flood; ++I) {
        const int Fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        ASSERT_GE(Fd, 0);
        sockaddr_un Address{};
        Address.sun_family = AF_UNIX;
        // Strictly less, so that a zero byte from the cleared struct remains after the path.
        ASSERT_LT(size_t(Path.size()), sizeof Address.sun_path);
        std::memcpy(Address.sun_path, Path.constData(), size_t(Path.size()));
        // Up to 200 tries 5 ms apart give each connection about a second to get in. Any error
        // other than EAGAIN ends the tries at once.
        for (int Try = 0; Try < 200; ++Try) {  // a full backlog refuses for a moment
            if (::connect(Fd, reinterpret_cast<sockaddr*>(&Address), sizeof Address) == 0) {
                ++Connected;
                break;
            }
            if (errno != EAGAIN)
                break;
            QThread::msleep(5);
        }
        // The receiver may already have closed a connection over its limit. MSG_NOSIGNAL makes
        // that an error return instead of a SIGPIPE that would end the test program.
        if (::send(Fd, Header.constData(), size_t(Header.size()), MSG_NOSIGNAL) == Header.size()) {
            Fds.push_back(Fd);
            Sent.push_back(0);
        } else {
            ::close(Fd);
        }
    }
    // Half a frame into every connection, then a byte now and then, so that none falls silent
    // while the load is measured.
    const qint64 Half = HostLink::MaxDataSize / 2;
    QElapsedTimer Clock;
    Clock.start();
    qint64 LastKeepAlive = 0;
    // One pass over all sockets, sending up to 64 KiB to each until it has half a frame, then one
    // byte at most every 50 ms.
    const auto Push = [&] {
        const bool KeepAlive = Clock.elapsed() - LastKeepAlive >= 50;
        if (KeepAlive)
            LastKeepAlive = Clock.elapsed();
        for (size_t I = 0; I < Fds.size(); ++I) {
            const qint64 Left = Half - Sent[I];
            const qint64 Size = Left > 0 ? std::min<qint64>(Left, Chunk.size()) : KeepAlive ? 1 : 0;
            // Stops one byte before the full length, because a completed frame would be delivered
            // as a message.
            if (Size == 0 || Sent[I] >= HostLink::MaxDataSize - 1)
                continue;
            // Must not block, or one full socket would hold up the keep-alive of the others. Only
            // bytes the kernel took are counted, so the rest goes out in a later pass; closed
            // sockets just fail here.
            const ssize_t Written = ::send(Fds[I], Chunk.constData(), size_t(Size), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (Written > 0)
                Sent[I] += Written;
        }
    };
    // Runs for three times the idle limit, so connections still open afterwards owe it to the
    // keep-alive bytes.
    while (Clock.elapsed() < 1500) {
        Push();
        QThread::msleep(2);
    }
    // A time in the past makes the keep-alive test true at once, so every socket gets fresh data
    // right before the measurement.
    LastKeepAlive = -1000;
    Push();
    const QPair<int, qint64> Load = Lexora.Load();
    EXPECT_LE(Load.first, MaxConnections);
    EXPECT_LE(Load.second, qint64(MaxConnections) * (HostLink::HeaderSize + HostLink::MaxDataSize));
    // Without well over 8 successful connections the two limits above would hold trivially.
    EXPECT_GT(Connected, MaxConnections * 2);
    // Each connection beyond the 8 kept must have been refused and reported. More refusals are
    // possible, hence at least.
    EXPECT_GE(Lexora.Inbox.Rejected.available(), Connected - MaxConnections);

    // Silent connections are dropped, whatever they hold.
    Clock.restart();
    // Nothing is pushed any more, and the test's ends stay open until the loop is over, so it is
    // the receiver that must drop the connections.
    while (Lexora.Load().first > 0 && Clock.elapsed() < WaitMs)
        QThread::msleep(20);
    EXPECT_EQ(Lexora.Load(), (QPair<int, qint64>{0, 0}));
    for (const int Fd : Fds)
        ::close(Fd);

    const std::optional<THostWindow> Window = FindWindowByTitle(QStringLiteral("Lexora"));
    ASSERT_TRUE(Window.has_value());
    DeliverCopyData(*Window, HostLink::DataKindRemedy, QByteArray("\x07\x00\x00\x00", 4));
    QMutexLocker Locker(&Lexora.Inbox.Lock);
    EXPECT_EQ(Lexora.Inbox.RemIds, QList<int>{7});
    // One message in total means that no unfinished frame of the flood was ever passed on.
    EXPECT_TRUE(Lexora.Inbox.Messages.size() == 1);
}

}  // namespace
