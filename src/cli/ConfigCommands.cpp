// Commands on the configuration database: the options record and the search history.
#include "cli/CommandRegistry.h"

LEXORA_CLI_COMMAND(Options, "options", "options",
                   "the options record after loading, one Key=Value a line, in save order")
{
    if (!Context.Args.isEmpty())
        throw ECliUsage(QStringLiteral("options takes no arguments"));
    TConfigStore& Config = Context.Config();
    Config.LoadOptions();
    for (const QString& Key : ProgramOptionKeys())
        Context.Out << Key << '=' << ProgramOptionText(Config.GlobalProgramOptionsItem, Key) << '\n';
    return 0;
}

LEXORA_CLI_COMMAND(History, "history", "history", "the search history, one entry a line, newest first")
{
    if (!Context.Args.isEmpty())
        throw ECliUsage(QStringLiteral("history takes no arguments"));
    QStringList History;
    Context.Config().LoadSearchHistory(History);
    for (const QString& Entry : History)
        Context.Out << Entry << '\n';
    return 0;
}
