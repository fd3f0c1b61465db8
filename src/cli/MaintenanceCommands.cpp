// The text maintenance tools: importing the HTML files of the folder "Export" into the main
// package, rerunning the marker pass over one library, and the misspellings report.
#include "cli/CommandRegistry.h"

#include "text/MaintenanceTools.h"

namespace {

// The packages connected and the abbreviations loaded, as the window has them after start.
TLexoraEngine& StartedEngine(TCliContext& AContext)
{
    TLexoraEngine& Engine = AContext.Engine();
    Engine.Packages().ReconnectDatabases();
    Engine.Packages().LoadRemedyList();
    Engine.TextLists().LoadAbbreviationLists(AContext.AppPath, Engine.Packages().GlobalRemedyList);
    return Engine;
}

}  // namespace

LEXORA_CLI_COMMAND(ImportHtml, "import-html", "import-html",
                   "imports Export/*.htm* into the main package: <file><TAB><LibId><TAB><FragId><TAB><title> per file")
{
    if (!Context.Args.isEmpty())
        throw ECliUsage(QStringLiteral("import-html takes no arguments"));
    ImportRemediesFromHTML(StartedEngine(Context), [&Context](const TImportedFile& AFile) {
        Context.Out << AFile.FileName << '\t' << AFile.Name.LibId << '\t' << AFile.Name.FragId << '\t' << AFile.Name.Title
                    << '\n';
        Context.Out.flush();
    });
    return 0;
}

LEXORA_CLI_COMMAND(Reprocess, "reprocess", "reprocess [LIBID]",
                   "reruns the marker pass over the main package's texts of library LIBID (default 158)")
{
    if (Context.Args.size() > 1)
        throw ECliUsage(QStringLiteral("reprocess takes at most one argument"));
    int32_t LibId = DefaultReprocessLibId;
    if (!Context.Args.isEmpty()) {
        bool Ok = false;
        LibId = Context.Args.first().toInt(&Ok);
        if (!Ok)
            throw ECliUsage(QStringLiteral("LIBID must be an integer: %1").arg(Context.Args.first()));
    }
    const int Count = ReprocessMMTexts(StartedEngine(Context), LibId);
    Context.Out << Count << " texts processed" << '\n';
    return 0;
}

LEXORA_CLI_COMMAND(Misspellings, "misspellings", "misspellings",
                   "writes the suspected misspellings report and prints its path")
{
    if (!Context.Args.isEmpty())
        throw ECliUsage(QStringLiteral("misspellings takes no arguments"));
    Context.Out << WriteSuspectedMisspellings(StartedEngine(Context)) << '\n';
    return 0;
}
