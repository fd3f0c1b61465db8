#pragma once
// Runs a piece of a test in a child process of its own, for what must not happen to the test
// process itself: a file-size limit (as a full disk shows it), an end without any clean-up
// (as a kill leaves it), or a second process working on the same folder at the same time.
// The child reports the message of an engine error back to the parent.
#include <QString>
#include <functional>

struct TChildOutcome {
    enum TEnd { Returned, RaisedError, Exited, Crashed };
    TEnd End = Crashed;
    QString Message;  // the EMMError's message when End is RaisedError
};

// A forked child running AWork. An EMMError ends it as RaisedError with its message; a child
// that calls ExitChildNow() ends as Exited.
class TChildProcess {
public:
    explicit TChildProcess(const std::function<void()>& AWork);
    // A child still running is killed.
    ~TChildProcess();
    TChildProcess(const TChildProcess&) = delete;
    TChildProcess& operator=(const TChildProcess&) = delete;

    long long Pid() const { return FPid; }
    // Waits for the child's end.
    TChildOutcome Wait();

private:
    int FPid = -1;
    int FMessageFd = -1;
};

// Runs AWork in a child and waits for it.
TChildOutcome RunInChild(const std::function<void()>& AWork);

// One-way signal between parent and child (a pipe made before the fork). Each process either
// sends or awaits on one signal, never both.
class TPipeSignal {
public:
    TPipeSignal();
    ~TPipeSignal();
    TPipeSignal(const TPipeSignal&) = delete;
    TPipeSignal& operator=(const TPipeSignal&) = delete;
    void Send();
    // Waits for Send(); false when the other side ended without sending.
    bool Await();

private:
    int FFds[2] = {-1, -1};
};

// From inside AWork: ends the child at once, as a kill would (no destructor, no clean-up).
[[noreturn]] void ExitChildNow();

// From inside AWork: every later write beyond ABytes of any file fails with EFBIG ("File too
// large") instead of raising SIGXFSZ, as `ulimit -f` with the signal ignored.
void LimitFileSize(long long ABytes);

// For messages of failed expectations.
const char* OutcomeName(TChildOutcome::TEnd AEnd);
