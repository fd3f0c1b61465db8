/*
 * Writes messages, answered questions and task progress to stderr, and turns Ctrl-C during a task
 * into a request to cancel. ProgressStart sets the signal handler, the task polls
 * ProgressCancelled, and ProgressEnd closes the display. The interrupt flags and the saved handler
 * are shared by the whole process, so tasks must not overlap.
 */
#include "cli/ConsoleUI.h"

#include <QCoreApplication>
#include <QStringList>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <unistd.h>

void TConsoleUI::PrintLine(const QString& AText)
{
    const QByteArray Utf8 = (DisplayLineBreaks(AText) + QLatin1Char('\n')).toUtf8();
    // Flushed first, so that output already in stdio's buffer appears before the message when both
    // streams share a terminal.
    std::fflush(stdout);
    std::fwrite(Utf8.constData(), 1, static_cast<size_t>(Utf8.size()), stderr);
    std::fflush(stderr);
}

void TConsoleUI::ShowError(const QString& AMessage)
{
    ++FErrorCount;
    PrintLine(QStringLiteral("error: ") + AMessage);
}

void TConsoleUI::ShowInfo(const QString& AMessage)
{
    PrintLine(QStringLiteral("info: ") + AMessage);
}

bool TConsoleUI::AskYesNo(const QString& AMessage)
{
    // Every line of the question carries the prefix, so that a script finds all of it.
    QStringList Lines = DisplayLineBreaks(AMessage).split(QLatin1Char('\n'));
    // Nobody is asked: the preset answer is added to the last line, as in "question: Go on? ->
    // yes".
    Lines.last() += FAnswer ? QStringLiteral(" -> yes") : QStringLiteral(" -> no");
    PrintLine(QStringLiteral("question: ") + Lines.join(QStringLiteral("\nquestion: ")));
    return FAnswer;
}

bool TConsoleUI::WaitStart(const QString& AMessage)
{
    // False tells a nested caller that a wait is already open.
    if (FWaiting)
        return false;
    FWaiting = true;
    return true;
}

void TConsoleUI::WaitSetMsg(const QString& AMessage) {}

bool TConsoleUI::WaitEnd()
{
    const bool WasWaiting = FWaiting;
    FWaiting = false;
    return WasWaiting;
}

namespace {

volatile std::sig_atomic_t TaskInterrupted = 0;
// Not reset by ProgressStart, unlike TaskInterrupted, so an interrupt stays known after its task.
volatile std::sig_atomic_t EverInterrupted = 0;
struct sigaction PreviousAction {};

// The first Ctrl-C cancels the task; the handler that was set before takes the next one.
void OnInterrupt(int)
{
    TaskInterrupted = 1;
    EverInterrupted = 1;
    sigaction(SIGINT, &PreviousAction, nullptr);
}

}  // namespace

void TConsoleUI::ProgressStart(const QString& ACaption)
{
    FLastPercent = -1;
    FProgressCaption = ACaption;
    FProgressRunning = true;
    FTerminal = isatty(fileno(stderr)) != 0;
    // A terminal that cannot move the cursor (TERM=dumb, or no TERM) gets one line per change.
    const char* Term = std::getenv("TERM");
    FRedrawn = FTerminal && Term && *Term && std::strcmp(Term, "dumb") != 0;
    // Cleared before the handler is set; the other way round, a Ctrl-C in between would be lost.
    TaskInterrupted = 0;
    struct sigaction Action {};
    Action.sa_handler = OnInterrupt;
    sigemptyset(&Action.sa_mask);
    sigaction(SIGINT, &Action, &PreviousAction);
}

void TConsoleUI::ShowProgress(int APercent)
{
    const QString Line = FProgressCaption + QLatin1Char(' ') + QString::number(APercent) + QLatin1Char('%');
    // Returns to the line's start and erases it, so a shorter text leaves no remains.
    if (FRedrawn) {
        const QByteArray Text = (QStringLiteral("\r\x1b[K") + Line).toUtf8();
        std::fwrite(Text.constData(), 1, static_cast<size_t>(Text.size()), stderr);
        std::fflush(stderr);
    } else if (FTerminal || FProgressShown) {
        PrintLine(Line);
    }
}

void TConsoleUI::ProgressSet(int APercent)
{
    if (APercent == FLastPercent)
        return;
    FLastPercent = APercent;
    ShowProgress(APercent);
}

bool TConsoleUI::ProgressCancelled()
{
    return TaskInterrupted != 0;
}

void TConsoleUI::ProgressEnd()
{
    if (FProgressRunning) {
        const bool Cancelled = TaskInterrupted != 0;
        if (!Cancelled && FLastPercent != 100)
            ShowProgress(100);
        if (FRedrawn) {
            const QByteArray End = Cancelled ? QByteArray(" cancelled\n") : QByteArray("\n");
            std::fwrite(End.constData(), 1, static_cast<size_t>(End.size()), stderr);
            std::fflush(stderr);
        } else if (Cancelled && (FTerminal || FProgressShown)) {
            PrintLine(FProgressCaption + QStringLiteral(" cancelled"));
        }
        // After a cancel, OnInterrupt has already put the previous handler back.
        if (!Cancelled)
            sigaction(SIGINT, &PreviousAction, nullptr);
    }
    FProgressRunning = false;
    FLastPercent = -1;
}

bool TConsoleUI::Interrupted()
{
    return EverInterrupted != 0;
}

void TConsoleUI::ProcessEvents()
{
    QCoreApplication::processEvents();
}
