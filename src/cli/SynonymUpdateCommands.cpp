// synonyms update [--url URL]: the synonym file update from the web.
#include "cli/CommandRegistry.h"
#include "cli/OptionsCommands.h"

#include "synonyms/SynonymUpdate.h"

int RunSynonymsUpdate(TCliContext& Context)
{
    Context.ExpectArguments(1, 1);
    const QString Address =
        Context.Flag(QStringLiteral("url")) ? Context.Value(QStringLiteral("url")) : TSynonymUpdate::DownloadAddress();
    TLexoraEngine& Engine = Context.Engine();
    TSynonymUpdate(Context.AppPath, Context.UI, Engine.Synonyms()).Run(Address);
    return 0;
}
