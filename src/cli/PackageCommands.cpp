// Commands on the installed materia medica packages.
#include "cli/CommandRegistry.h"
#include "cli/OptionsCommands.h"

#include "core/OstrelServices.h"

#include <QFileInfo>

LEXORA_CLI_COMMAND(Packages, "packages", "packages | packages add FILE | packages delete MMID",
                   "one line per MMPacks row: MMID, name, full path, indexed yes/no, present/missing; "
                   "adds or deletes a package as the materia medica options do")
{
    if (!Context.Args.isEmpty() && (Context.Args.first() == QLatin1String("add") || Context.Args.first() == QLatin1String("delete")))
        return RunPackagesMaintenance(Context);
    if (!Context.Args.isEmpty())
        throw ECliUsage(QStringLiteral("packages takes no arguments"));
    const TOstrelServices Services(Context.AppPath);
    TSQLiteQuery Query(Context.Config().ConfigDatabase(),
                       QStringLiteral("SELECT MMID, MMName, MMPath, MMCompiled FROM MMPacks ORDER BY MMID"));
    while (Query.Next()) {
        const QString FullPath = Services.GetFullPath(Query.AsText(2));
        Context.Out << Query.AsInt(0) << '\t' << Query.AsText(1) << '\t' << FullPath << '\t'
                    << (Query.AsInt(3) == 1 ? "yes" : "no") << '\t'
                    << (QFileInfo::exists(FullPath) ? "present" : "missing") << '\n';
    }
    return 0;
}
