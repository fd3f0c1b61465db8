// synonyms update [--url URL]: the synonym file update from the web.
#include "cli/CommandRegistry.h"
#include "cli/OptionsCommands.h"

#include "synonyms/SynonymUpdate.h"

int RunSynonymsUpdate(TCliContext& Context)
{
    QString Address = TSynonymUpdate::DownloadAddress();
    for (qsizetype I = 1; I < Context.Args.size(); ++I) {
        const QString& Arg = Context.Args.at(I);
        if (Arg == QLatin1String("--url")) {
            if (I + 1 >= Context.Args.size())
                throw ECliUsage(QStringLiteral("--url needs a value"));
            Address = Context.Args.at(++I);
        } else if (Arg.startsWith(QLatin1String("--url="))) {
            Address = Arg.mid(6);
        } else {
            throw ECliUsage(QStringLiteral("unknown argument \"%1\"").arg(Arg));
        }
    }
    TLexoraEngine& Engine = Context.Engine();
    TSynonymUpdate(Context.AppPath, Context.UI, Engine.Synonyms()).Run(Address);
    return 0;
}
