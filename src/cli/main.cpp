// Program entry of lexora-cli: global options, then one registered command.
#include "app/AppFolder.h"
#include "cli/CommandRegistry.h"
#include "cli/ConsoleUI.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <csignal>
#include <cstdio>
#include <cstring>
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

// Every wrong usage: "error: <message>", the usage line, exit status 2.
int UsageError(const QString& AMessage, const QString& AUsage = QLatin1String(UsageLine))
{
    TConsoleUI::PrintLine(QStringLiteral("error: ") + AMessage);
    TConsoleUI::PrintLine(AUsage);
    return 2;
}

void PrintHelp(QTextStream& AOut)
{
    AOut << UsageLine << "\n\n"
         << "Options:\n"
         << "  --home DIR   the application folder (else LEXORA_HOME, else the program's folder when it\n"
         << "               holds config.db3, else $XDG_DATA_HOME/lexora)\n"
         << "  --yes, --no  the answer to every question (default --no)\n"
         << "  --progress   show progress even when stderr is not a terminal\n"
         << "  -h, --help   this text; COMMAND --help shows a command's arguments\n"
         << "  --version    the program version\n\n"
         << "Output: data on stdout (UTF-8; with --json one JSON document); messages on stderr as\n"
         << "\"error: ...\", \"info: ...\" and \"question: ... -> yes|no\". Long tasks show progress on\n"
         << "stderr as \"<task> NN%\" (for example \"MM package indexing progress 40%\"): redrawn in place\n"
         << "on a terminal, one line per step with --progress, else nothing.\n"
         << "Exit status: 0 done, 1 an error was shown, 2 wrong usage, 130 cancelled by Ctrl-C (with an\n"
         << "\"info: COMMAND cancelled; ...\" line saying what state is left).\n"
         << "Options of a command: \"--opt value\" or \"--opt=value\"; \"--\" ends them.\n\n"
         << "Commands:\n";
    // Taken from the registry, so a newly registered command is listed without an edit here.
    for (const TCliCommand* Command : TCommandRegistry::Instance().Commands())
        AOut << "  " << Command->Usage << "\n      " << Command->Summary << '\n';
}

} // namespace

int main(int argc, char* argv[])
{
    // A file-size limit then makes a write fail with "File too large", reported like a full
    // disk, instead of killing the process.
    std::signal(SIGXFSZ, SIG_IGN);
    QCoreApplication App(argc, argv);
    App.setApplicationName(QStringLiteral("lexora-cli"));
    App.setApplicationVersion(QStringLiteral(LEXORA_VERSION));
    QTextStream Out(stdout);
    Out.setEncoding(QStringConverter::Utf8);

    // The global options end at the command name; everything after it is the command's.
    QCommandLineParser Parser;
    // Makes "-home" mean "--home" instead of the four short options h, o, m and e.
    Parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // In "--yes tree --json remedy" the parser takes --yes and leaves "tree", "--json" and
    // "remedy" as positional arguments, so a command may have options this parser does not know.
    Parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const QCommandLineOption HomeOption(QStringLiteral("home"), QString(), QStringLiteral("DIR"));
    const QCommandLineOption YesOption(QStringLiteral("yes"));
    const QCommandLineOption NoOption(QStringLiteral("no"));
    const QCommandLineOption ProgressOption(QStringLiteral("progress"));
    const QCommandLineOption HelpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption VersionOption(QStringLiteral("version"));
    Parser.addOptions({HomeOption, YesOption, NoOption, ProgressOption, HelpOption, VersionOption});
    // parse, unlike process, reports a mistake to the caller instead of ending the program, which
    // keeps the error format and exit status 2 in UsageError.
    if (!Parser.parse(App.arguments()))
        return UsageError(Parser.errorText());
    // Help and version are answered before the checks below, so they work without a command and
    // without an application folder.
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
    // A missing --home is passed on below as an empty string, so an explicitly empty one has to be
    // refused here or it would count as not given.
    if (Parser.isSet(HomeOption) && Parser.value(HomeOption).isEmpty())
        return UsageError(QStringLiteral("--home needs a folder"));
    QStringList Args = Parser.positionalArguments();
    // takeFirst below needs a non-empty list.
    if (Args.isEmpty())
        return UsageError(QStringLiteral("no command given"));

    const QString Name = Args.takeFirst();
    const TCliCommand* Command = TCommandRegistry::Instance().Find(Name);
    if (!Command)
        return UsageError(QStringLiteral("unknown command \"%1\" (see lexora-cli --help)").arg(Name));
    const QString CommandUsage = QStringLiteral("usage: lexora-cli [OPTIONS] ") + Command->Usage;

    TCliArguments Arguments;
    // The command's arguments are parsed before the application folder is opened, so a wrong
    // option or a COMMAND --help never touches it.
    try {
        Arguments = ParseCliArguments(Args, Command->Options);
    } catch (const ECliUsage& E) {
        return UsageError(E.Message(), CommandUsage);
    }
    if (Arguments.Options.contains(QStringLiteral("help"))) {
        Out << Command->HelpText();
        return 0;
    }

    // Only --yes is passed on. --no states the default and otherwise matters just for the conflict
    // check above.
    TConsoleUI UI(Parser.isSet(YesOption));
    // --progress counts both before the command name and among the command's own options.
    UI.SetProgressShown(Parser.isSet(ProgressOption) || Arguments.Options.contains(QStringLiteral("progress")));
    // Installed before the folder is opened, so Ctrl-C during start-up is covered too.
    CatchInterrupt(Name);
    int Status = 0;
    try {
        // Opened inside the try block, so an EMMError raised here is shown like one from the
        // command.
        const TAppFolder Home = OpenApplicationFolder(Parser.value(HomeOption));
        // Arguments is moved from here and must not be read afterwards.
        TCliContext Context(Home.Path, UI, std::move(Arguments), Out);
        Status = Command->Handler(Context);
        Out.flush();
    } catch (const ECliUsage& E) {
        // Out is buffered while messages go to stderr; flushing first puts the data already
        // produced ahead of the message on a terminal.
        Out.flush();
        return UsageError(E.Message(), CommandUsage);
    } catch (const ENoPackagesInstalled&) {
        Out.flush();
        UI.ShowError(QStringLiteral("No materia medica package is installed yet. Add one with `lexora-cli packages add FILE` or "
                                    "`lexora-cli packages build`, or create the demo with `lexora-demo`."));
    } catch (const EMMError& E) {
        Out.flush();
        // Status is still 0 at this point; the error count below turns it into 1.
        UI.ShowError(E.Message());
    }
    // A task cancelled by Ctrl-C: status 130 and what it left, whatever it returned.
    if (TConsoleUI::Interrupted()) {
        UI.ShowInfo(Name + QStringLiteral(" cancelled; ") +
                    (UI.CancelledState.isEmpty() ? QLatin1String(GeneralCancelledState) : UI.CancelledState));
        return 130;
    }
    // Replaces only a 0: a handler's own non-zero status is kept, and a handler that showed an
    // error but returned 0 still ends with 1.
    if (Status == 0 && UI.ErrorCount() > 0)
        Status = 1;
    return Status;
}
