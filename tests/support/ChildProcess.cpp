/*
 * Forks a child to run a function and turns the way it ended into an outcome for the parent. The
 * child sends an error message through a pipe and tells its kind of end by its exit code, which
 * Wait() reads back in that order. The separate signal pipes let both processes wait for one
 * another. They must exist before the fork, so that both sides inherit their two ends.
 */
#include "support/ChildProcess.h"

#include "core/Errors.h"

#include <QByteArray>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The child and Wait() agree on these codes. A code that Wait() does not test for, such as 5,
// leaves the outcome at its default, Crashed.
constexpr int ReturnedCode = 0;
constexpr int RaisedErrorCode = 3;
constexpr int ExitedCode = 4;
constexpr int OtherExceptionCode = 5;

void WriteAll(int AFd, const QByteArray& ABytes)
{
    const char* P = ABytes.constData();
    qsizetype Left = ABytes.size();
    // A pipe may take just part of the bytes, so the rest is offered again: of 10000 bytes with
    // 4096 taken, 5904 remain.
    while (Left > 0) {
        const ssize_t N = ::write(AFd, P, static_cast<size_t>(Left));
        if (N <= 0)
            return;
        P += N;
        Left -= N;
    }
}

}  // namespace

TChildProcess::TChildProcess(const std::function<void()>& AWork)
{
    int Pipe[2];
    if (::pipe(Pipe) != 0)
        std::abort();
    FPid = ::fork();
    if (FPid < 0)
        std::abort();
    if (FPid == 0) {
        ::close(Pipe[0]);
        int Code = ReturnedCode;
        // Each way out of this block leads to _exit, so the child does not return into the test
        // program and run the remaining tests a second time.
        try {
            AWork();
        } catch (const EMMError& E) {
            WriteAll(Pipe[1], E.Message().toUtf8());
            Code = RaisedErrorCode;
        } catch (...) {
            Code = OtherExceptionCode;
        }
        ::_exit(Code);
    }
    ::close(Pipe[1]);
    // The parent's copy of the write end is closed by now. Otherwise the read in Wait() would
    // never see the end of the message.
    FMessageFd = Pipe[0];
}

TChildProcess::~TChildProcess()
{
    // Wait() sets FPid to -1, so a child already collected is not signalled again under a number
    // the system may have reused.
    if (FPid > 0) {
        ::kill(FPid, SIGKILL);
        Wait();
    }
}

// Gives the real outcome once. A later call returns the default, Crashed with an empty message.
TChildOutcome TChildProcess::Wait()
{
    TChildOutcome Outcome;
    if (FPid <= 0)
        return Outcome;
    QByteArray Message;
    char Buffer[4096];
    // The pipe is emptied before waitpid: a child with a message larger than the pipe's buffer
    // blocks in its write until someone reads, and waiting for its end first would hang both.
    for (;;) {
        const ssize_t N = ::read(FMessageFd, Buffer, sizeof Buffer);
        if (N < 0 && errno == EINTR)
            continue;
        if (N <= 0)
            break;
        Message.append(Buffer, N);
    }
    ::close(FMessageFd);
    FMessageFd = -1;
    int Status = 0;
    while (::waitpid(FPid, &Status, 0) < 0 && errno == EINTR) {
    }
    FPid = -1;
    Outcome.Message = QString::fromUtf8(Message);
    // A child ended by a signal has no exit code and stays Crashed.
    if (!WIFEXITED(Status))
        Outcome.End = TChildOutcome::Crashed;
    else if (WEXITSTATUS(Status) == ReturnedCode)
        Outcome.End = TChildOutcome::Returned;
    else if (WEXITSTATUS(Status) == RaisedErrorCode)
        Outcome.End = TChildOutcome::RaisedError;
    else if (WEXITSTATUS(Status) == ExitedCode)
        Outcome.End = TChildOutcome::Exited;
    return Outcome;
}

TChildOutcome RunInChild(const std::function<void()>& AWork)
{
    return TChildProcess(AWork).Wait();
}

TPipeSignal::TPipeSignal()
{
    if (::pipe(FFds) != 0)
        std::abort();
}

TPipeSignal::~TPipeSignal()
{
    for (int Fd : FFds)
        if (Fd >= 0)
            ::close(Fd);
}

// A process uses a signal in one direction only: the end it does not use is closed, so a
// waiting side sees the other side's end.
void TPipeSignal::Send()
{
    if (FFds[0] >= 0) {
        ::close(FFds[0]);
        FFds[0] = -1;
    }
    const char Byte = 1;
    while (::write(FFds[1], &Byte, 1) < 0 && errno == EINTR) {
    }
}

bool TPipeSignal::Await()
{
    // While this process holds its own write end open, the read below cannot report that the other
    // side has gone, and it would wait for ever.
    if (FFds[1] >= 0) {
        ::close(FFds[1]);
        FFds[1] = -1;
    }
    char Byte = 0;
    for (;;) {
        const ssize_t N = ::read(FFds[0], &Byte, 1);
        if (N < 0 && errno == EINTR)
            continue;
        // One byte is the signal. A read of 0 means that the last write end was closed without
        // one.
        return N == 1;
    }
}

void ExitChildNow()
{
    ::_exit(ExitedCode);
}

void LimitFileSize(long long ABytes)
{
    std::signal(SIGXFSZ, SIG_IGN);
    // The hard limit is lowered together with the soft one, so an ordinary process cannot raise it
    // again.
    const rlimit Limit{static_cast<rlim_t>(ABytes), static_cast<rlim_t>(ABytes)};
    if (::setrlimit(RLIMIT_FSIZE, &Limit) != 0)
        std::abort();
}

const char* OutcomeName(TChildOutcome::TEnd AEnd)
{
    switch (AEnd) {
    case TChildOutcome::Returned:
        return "returned";
    case TChildOutcome::RaisedError:
        return "raised an error";
    case TChildOutcome::Exited:
        return "exited";
    case TChildOutcome::Crashed:
        return "crashed or raised another exception";
    }
    return "?";
}
