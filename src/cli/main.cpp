// Program entry of lexora-cli: global options, then one registered command.
#include "cli/CommandRegistry.h"
#include "cli/ConsoleUI.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

namespace {

const char* const UsageLine = "usage: lexora-cli [--home DIR] [--yes | --no] COMMAND [ARGS...]";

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
         << "  --home DIR   the application folder (else LEXORA_HOME, else the program's folder)\n"
         << "  --yes, --no  the answer to every question (default --no)\n"
         << "  --help       this text\n"
         << "  --version    the program version\n\n"
         << "Commands:\n";
    for (const TCliCommand* Command : TCommandRegistry::Instance().Commands())
        AOut << "  " << Command->Usage << "\n      " << Command->Summary << '\n';
}

QString DefaultHome()
{
    const QString Env = qEnvironmentVariable("LEXORA_HOME");
    return Env.isEmpty() ? QCoreApplication::applicationDirPath() : Env;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication App(argc, argv);
    QTextStream Out(stdout);
    Out.setEncoding(QStringConverter::Utf8);

    QStringList Args = App.arguments().mid(1);
    QString Home;
    bool Answer = false;
    while (!Args.isEmpty() && Args.first().startsWith(QLatin1String("--"))) {
        const QString Option = Args.takeFirst();
        if (Option == QLatin1String("--help")) {
            PrintHelp(Out);
            return 0;
        }
        if (Option == QLatin1String("--version")) {
            Out << "lexora-cli " << LEXORA_VERSION << '\n';
            return 0;
        }
        if (Option == QLatin1String("--yes"))
            Answer = true;
        else if (Option == QLatin1String("--no"))
            Answer = false;
        else if (Option == QLatin1String("--home")) {
            if (Args.isEmpty() || Args.first().isEmpty())
                return UsageError(QStringLiteral("--home needs a folder"));
            Home = Args.takeFirst();
        } else
            return UsageError(QStringLiteral("unknown option \"%1\"").arg(Option));
    }
    if (Args.isEmpty())
        return UsageError(QStringLiteral("no command given"));

    const QString Name = Args.takeFirst();
    const TCliCommand* Command = TCommandRegistry::Instance().Find(Name);
    if (!Command)
        return UsageError(QStringLiteral("unknown command \"%1\" (see lexora-cli --help)").arg(Name));

    if (Home.isEmpty())
        Home = DefaultHome();
    Home = QDir::cleanPath(QFileInfo(Home).absoluteFilePath());

    TConsoleUI UI(Answer);
    int Status = 0;
    try {
        TCliContext Context(Home, UI, Args, Out);
        Status = Command->Handler(Context);
        Out.flush();
    } catch (const ECliUsage& E) {
        Out.flush();
        return UsageError(E.Message(), QStringLiteral("usage: lexora-cli [OPTIONS] ") + Command->Usage);
    } catch (const EMMError& E) {
        Out.flush();
        UI.ShowError(E.Message());
    }
    if (Status == 0 && UI.ErrorCount() > 0)
        Status = 1;
    return Status;
}
