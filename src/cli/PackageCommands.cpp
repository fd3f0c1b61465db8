// Commands on the installed materia medica packages.
#include "cli/CommandRegistry.h"
#include "cli/OptionsCommands.h"

#include "core/OstrelServices.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

LEXORA_CLI_COMMAND(Packages, "packages", "packages [--json] | packages add FILE | packages delete MMID",
                   "one line per MMPacks row: MMID, name, full path, indexed yes/no, present/missing; "
                   "adds or deletes a package as the materia medica options do",
                   CliJsonOption())
{
    if (!Context.Args.isEmpty() && (Context.Args.first() == QLatin1String("add") || Context.Args.first() == QLatin1String("delete")))
        return RunPackagesMaintenance(Context);
    Context.ExpectArguments(0, 0);
    const TOstrelServices Services(Context.AppPath);
    TSQLiteQuery Query(Context.Config().ConfigDatabase(),
                       QStringLiteral("SELECT MMID, MMName, MMPath, MMCompiled FROM MMPacks ORDER BY MMID"));
    QJsonArray Json;
    while (Query.Next()) {
        const QString FullPath = Services.GetFullPath(Query.AsText(2));
        const bool Indexed = Query.AsInt(3) == 1;
        const bool Present = QFileInfo::exists(FullPath);
        if (Context.Json()) {
            Json.append(QJsonObject{{QStringLiteral("mmid"), static_cast<qint64>(Query.AsInt(0))},
                                    {QStringLiteral("name"), Query.AsText(1)},
                                    {QStringLiteral("path"), FullPath},
                                    {QStringLiteral("indexed"), Indexed},
                                    {QStringLiteral("present"), Present}});
            continue;
        }
        Context.Out << Query.AsInt(0) << '\t' << Query.AsText(1) << '\t' << FullPath << '\t' << (Indexed ? "yes" : "no")
                    << '\t' << (Present ? "present" : "missing") << '\n';
    }
    if (Context.Json())
        Context.PrintJson(Json);
    return 0;
}
