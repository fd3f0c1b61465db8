/*
 * Turns a process signal into an ordinary window close in two steps. On the first signal
 * OnEndSignal just sets SignalPending and writes to SignalPipe; the notifier then wakes in an
 * event loop and runs CloseWindow. Pipe and flag are shared by the whole process, so the instance
 * that created the pipe owns both until its destructor resets them.
 */
#include "windows/mainwindow/SessionEnd.h"

#include <QApplication>
#include <QDialog>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QWidget>

#include <cerrno>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int SignalPipe[2] = {-1, -1};
volatile std::sig_atomic_t SignalPending = 0;

void OnEndSignal(int ASignal)
{
    if (SignalPending) {
        // The first request did not end the program yet: this one ends it now.
        std::signal(ASignal, SIG_DFL);
        // The signal is blocked while its own handler runs, so the default action takes effect as
        // this handler returns.
        std::raise(ASignal);
        return;
    }
    SignalPending = 1;
    // The handler can interrupt code that is about to read errno, which write may change.
    const int Saved = errno;
    const char Byte = 1;
    [[maybe_unused]] const ssize_t Written = ::write(SignalPipe[1], &Byte, 1);
    errno = Saved;
}

}  // namespace

TSessionEnd::TSessionEnd(QWidget& AWindow, std::function<void()> ASaveSettings)
    : QObject(&AWindow), FWindow(AWindow), FSaveSettings(std::move(ASaveSettings))
{
    setObjectName(QStringLiteral("SessionEnd"));
    if (auto* App = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(App, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) {
            if (FSaveSettings)
                FSaveSettings();
        });
    if (SignalPipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, SignalPipe) != 0)
        return;  // another instance holds the handlers, or no pipe: the default actions stay
    ::fcntl(SignalPipe[1], F_SETFL, ::fcntl(SignalPipe[1], F_GETFL) | O_NONBLOCK);
    SignalPending = 0;
    FNotifier = new QSocketNotifier(SignalPipe[0], QSocketNotifier::Read, this);
    connect(FNotifier, &QSocketNotifier::activated, this, [this] {
        char Bytes[16];
        // A byte left unread would make the notifier fire again.
        [[maybe_unused]] const ssize_t Read = ::read(SignalPipe[0], Bytes, sizeof Bytes);
        CloseWindow();
    });
    struct sigaction Action = {};
    Action.sa_handler = OnEndSignal;
    sigemptyset(&Action.sa_mask);
    Action.sa_flags = SA_RESTART;
    for (size_t I = 0; I < std::size(Signals); ++I)
        ::sigaction(Signals[I], &Action, &FOldActions[I]);
    FInstalled = true;
}

TSessionEnd::~TSessionEnd()
{
    // An instance that installed nothing must leave another one's handlers and pipe alone.
    if (!FInstalled)
        return;
    // The handlers go first, so that no signal writes to a closed descriptor; the notifier goes
    // before the socket it watches.
    for (size_t I = 0; I < std::size(Signals); ++I)
        ::sigaction(Signals[I], &FOldActions[I], nullptr);
    delete FNotifier;
    ::close(SignalPipe[0]);
    ::close(SignalPipe[1]);
    SignalPipe[0] = SignalPipe[1] = -1;
    SignalPending = 0;
}

void TSessionEnd::CloseWindow()
{
    FEndRequested = true;
    // A dialog's own loop ends when it is rejected; each one closed lets the next come up.
    for (QWidget* Modal = QApplication::activeModalWidget(); Modal; Modal = QApplication::activeModalWidget()) {
        if (auto* Dialog = qobject_cast<QDialog*>(Modal))
            Dialog->reject();
        else
            Modal->close();
        // Without this check a dialog that stays open would be picked again forever.
        if (QApplication::activeModalWidget() == Modal)
            break;  // it refused to close
    }
    FWindow.close();
}
