// Program entry of lexora-cli: global options, then one registered command.
#include "app/AppFolder.h"
#include "cli/CommandRegistry.h"
#include "cli/Completion.h"
#include "cli/ConsoleUI.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QIODevice>
#include <QLocale>
#include <QStringList>
#include <QTextStream>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Ctrl-C outside a task that watches for it (an indexing run does) ends the command at once:
// work already finished is kept, and files are replaced only when complete, so nothing is
// left half-written.
const char* const GeneralCancelledState = "what it finished is kept, no file is left half-written";
// Filled before the handler is installed, because a signal handler must not allocate memory or
// build strings.
char CancelledLine[512];
size_t CancelledLineLength = 0;

// Runs in signal context, so it uses just write and _exit, both of which POSIX allows there. 130
// is 128 plus SIGINT's number 2.
void OnCommandInterrupt(int)
{
    [[maybe_unused]] const ssize_t Written = write(STDERR_FILENO, CancelledLine, CancelledLineLength);
    // Unlike exit, this runs no destructors and flushes no streams: output still buffered for
    // stdout is dropped.
    _exit(130);
}

// Prepares the message for ACommand and then installs the handler; the order matters, since the
// signal may arrive as soon as sigaction returns.
void CatchInterrupt(const QString& ACommand)
{
    // The cut comes after the conversion to UTF-8, so it counts bytes and the copy below cannot
    // run past the buffer.
    const QByteArray Line = (QStringLiteral("info: ") + ACommand + QStringLiteral(" cancelled; ") +
                             QLatin1String(GeneralCancelledState) + QLatin1Char('\n'))
                                .toUtf8()
                                .left(sizeof(CancelledLine));
    std::memcpy(CancelledLine, Line.constData(), static_cast<size_t>(Line.size()));
    CancelledLineLength = static_cast<size_t>(Line.size());
    struct sigaction Action {};
    Action.sa_handler = OnCommandInterrupt;
    sigemptyset(&Action.sa_mask);
    sigaction(SIGINT, &Action, nullptr);
}

const char* const UsageLine = "usage: lexora-cli [--home DIR] [--yes | --no] [--progress] COMMAND [ARGS...]";

// Every wrong usage: "error: <message>", an "info:" hint when there is one, the usage line,
// exit status 2.
int UsageError(const QString& AMessage, const QString& AUsage = QLatin1String(UsageLine), const QString& AHint = QString())
{
    TConsoleUI::PrintLine(QStringLiteral("error: ") + AMessage);
    if (!AHint.isEmpty())
        TConsoleUI::PrintLine(QStringLiteral("info: ") + AHint);
    TConsoleUI::PrintLine(AUsage);
    return 2;
}

// Standard streams that were closed when the program started get /dev/null, so that no file the
// program opens takes their number (and the output). True when standard output was closed.
bool GuardStandardStreams()
{
    bool StdoutClosed = false;
    for (const int Fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(Fd, F_GETFD) >= 0)
            continue;
        StdoutClosed = StdoutClosed || Fd == STDOUT_FILENO;
        const int Null = open("/dev/null", Fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (Null >= 0 && Null != Fd) {
            dup2(Null, Fd);
            close(Null);
        }
    }
    return StdoutClosed;
}

// Flushes standard output. A write that failed there (a full disk), or a standard output that
// was closed at start (AStdoutClosed), is "error: cannot write output: REASON" and exit
// status 1, so that no script takes a cut-off output for a whole one.
int FinishOutput(QTextStream& AOut, int AStatus, bool AStdoutClosed)
{
    AOut.flush();
    if (AStdoutClosed) {
        TConsoleUI::PrintLine(QStringLiteral("error: cannot write output: ") + QString::fromLocal8Bit(std::strerror(EBADF)));
        return AStatus == 0 ? 1 : AStatus;
    }
    errno = 0;
    const bool StreamFailed = AOut.status() != QTextStream::Ok;
    const bool FlushFailed = std::fflush(stdout) != 0;
    const int Error = errno;
    if (!StreamFailed && !FlushFailed && std::ferror(stdout) == 0)
        return AStatus;
    QString Reason;
    if (Error != 0)
        Reason = QString::fromLocal8Bit(std::strerror(Error));
    else if (AOut.device() && AOut.device()->isOpen())
        Reason = AOut.device()->errorString();
    if (Reason.isEmpty())
        Reason = QString::fromLocal8Bit(std::strerror(EIO));
    TConsoleUI::PrintLine(QStringLiteral("error: cannot write output: ") + Reason);
    return AStatus == 0 ? 1 : AStatus;
}

void PrintHelp(QTextStream& AOut)
{
    AOut << UsageLine << "\n\n"
         << "Options:\n"
         << "  --home DIR   the application folder (else LEXORA_HOME, else the program's folder when it\n"
         << "               holds config.db3, else $XDG_DATA_HOME/lexora)\n"
         << "  --yes, --no  the answer to the questions the command asks (default --no)\n"
         << "  --progress   show progress even when stderr is not a terminal\n"
         << "  -h, --help   this text; COMMAND --help shows a command's arguments\n"
         << "  --version    the program version\n\n"
         << "Output: data on stdout (UTF-8; with --json one JSON document); messages on stderr as\n"
         << "\"error: ...\", \"info: ...\" and \"question: ... -> yes|no\". Long tasks show progress on\n"
         << "stderr as \"<task> NN%\" (for example \"MM package indexing progress 40%\"): redrawn in place\n"
         << "on a terminal (one line per step where TERM is dumb or unset), one line per step with\n"
         << "--progress, else nothing. Where a command reads a file, \"-\" reads standard input.\n"
         << "Exit status: 0 done, 1 an error was shown (also \"error: cannot write output: ...\" when\n"
         << "standard output cannot be written), 2 wrong usage, 130 cancelled by Ctrl-C (with an\n"
         << "\"info: COMMAND cancelled; ...\" line saying what state is left).\n"
         << "Options of a command: \"--opt value\" or \"--opt=value\"; \"--\" ends them.\n\n"
         << "Commands:\n";
    for (const TCliCommand* Command : TCommandRegistry::Instance().Commands())
        AOut << "  " << WrapText(Command->Usage, 2, 6) << "\n      " << WrapText(Command->Summary, 6, 6) << '\n';
}

// The global options, then the command: its exit status.
int RunCommandLine(const QCoreApplication& App, QTextStream& Out)
{
    // The shell completion scripts ask the program (cli/Completion.h).
    if (App.arguments().value(1) == QLatin1String("--complete")) {
        CompleteCommandLine(App.arguments().mid(2), Out);
        return 0;
    }
    // The global options end at the command name; everything after it is the command's.
    QCommandLineParser Parser;
    Parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    Parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const QCommandLineOption HomeOption(QStringLiteral("home"), QString(), QStringLiteral("DIR"));
    const QCommandLineOption YesOption(QStringLiteral("yes"));
    const QCommandLineOption NoOption(QStringLiteral("no"));
    const QCommandLineOption ProgressOption(QStringLiteral("progress"));
    const QCommandLineOption HelpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption VersionOption(QStringLiteral("version"));
    Parser.addOptions({HomeOption, YesOption, NoOption, ProgressOption, HelpOption, VersionOption});
    if (!Parser.parse(App.arguments()))
        return UsageError(Parser.unknownOptionNames().isEmpty()
                              ? Parser.errorText()
                              : UnknownOptionMessage(App.arguments().mid(1), Parser.unknownOptionNames().first()));
    if (Parser.isSet(HelpOption)) {
        PrintHelp(Out);
        return 0;
    }
    if (Parser.isSet(VersionOption)) {
        Out << "lexora-cli " << LEXORA_VERSION << '\n';
        return 0;
    }
    if (Parser.isSet(YesOption) && Parser.isSet(NoOption))
        return UsageError(QStringLiteral("--yes and --no exclude each other"));
    if (Parser.isSet(HomeOption) && Parser.value(HomeOption).isEmpty())
        return UsageError(QStringLiteral("--home needs a folder"));
    QStringList Args = Parser.positionalArguments();
    if (Args.isEmpty())
        return UsageError(QStringLiteral("no command given"));

    const QString Name = Args.takeFirst();
    const TCliCommand* Command = TCommandRegistry::Instance().Find(Name);
    if (!Command)
        return UsageError(QStringLiteral("unknown command \"%1\" (see lexora-cli --help)").arg(Name));
    const QString CommandUsage = QStringLiteral("usage: lexora-cli [OPTIONS] ") + Command->Usage;

    TCliArguments Arguments;
    try {
        Arguments = ParseCliArguments(Args, Command->Options);
    } catch (const ECliUsage& E) {
        return UsageError(E.Message(), CommandUsage, E.Hint);
    }
    if (Arguments.Options.contains(QStringLiteral("help"))) {
        Out << Command->HelpText();
        return 0;
    }

    TConsoleUI UI(Parser.isSet(YesOption));
    UI.SetProgressShown(Parser.isSet(ProgressOption) || Arguments.Options.contains(QStringLiteral("progress")));
    CatchInterrupt(Name);
    int Status = 0;
    try {
        const TAppFolder Home = OpenApplicationFolder(Parser.value(HomeOption));
        TCliContext Context(Home.Path, UI, std::move(Arguments), Out);
        Status = Command->Handler(Context);
        Out.flush();
    } catch (const ECliUsage& E) {
        Out.flush();
        return UsageError(E.Message(), CommandUsage, E.Hint);
    } catch (const ENoPackagesInstalled&) {
        Out.flush();
        UI.ShowError(QStringLiteral("No materia medica package is installed yet. Add one with `lexora-cli packages add FILE` or "
                                    "`lexora-cli packages build`, or create the demo with `lexora-demo`."));
    } catch (const EMMError& E) {
        Out.flush();
        UI.ShowError(E.Message());
    }
    // A task cancelled by Ctrl-C: status 130 and what it left, whatever it returned.
    if (TConsoleUI::Interrupted()) {
        UI.ShowInfo(Name + QStringLiteral(" cancelled; ") +
                    (UI.CancelledState.isEmpty() ? QLatin1String(GeneralCancelledState) : UI.CancelledState));
        return 130;
    }
    if (Status == 0 && UI.ErrorCount() > 0)
        Status = 1;
    return Status;
}

} // namespace

int main(int argc, char* argv[])
{
    // A file-size limit then makes a write fail with "File too large", reported like a full
    // disk, instead of killing the process.
    std::signal(SIGXFSZ, SIG_IGN);
    const bool StdoutClosed = GuardStandardStreams();
    QCoreApplication App(argc, argv);
    App.setApplicationName(QStringLiteral("lexora-cli"));
    App.setApplicationVersion(QStringLiteral(LEXORA_VERSION));
    // Scripts read what the command line prints: numbers and dates take one form whatever the
    // system's locale (its messages are English and no catalogue is installed).
    QLocale::setDefault(QLocale::c());
    QTextStream Out(stdout);
    Out.setEncoding(QStringConverter::Utf8);
    const int Status = RunCommandLine(App, Out);
    return FinishOutput(Out, Status, StdoutClosed);
}
