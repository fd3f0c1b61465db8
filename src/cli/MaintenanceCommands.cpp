// The text maintenance tools: importing the HTML files of the folder "Export" into the main
// package, rerunning the marker pass over one library, and the misspellings report.
#include "cli/CommandRegistry.h"

#include "packages/MaintenanceTools.h"

namespace {

// The installation opened as the window has it after start.
TLexoraEngine& StartedEngine(TCliContext& AContext)
{
    TLexoraEngine& Engine = AContext.Engine();
    Engine.OpenInstallation();
    return Engine;
}

}  // namespace

LEXORA_CLI_COMMAND(ImportHtml, "import-html", "import-html",
                   "imports Export/*.htm* into the main package: <file><TAB><LibId><TAB><FragId><TAB><title> per file")
{
    Context.ExpectArguments(0, 0);
    TLexoraEngine& Engine = StartedEngine(Context);
    ImportRemediesFromHTML(Engine.Packages(), Engine.TextLists(), Engine.AppPath(), [&Context](const TImportedFile& AFile) {
        Context.Out << AFile.FileName << '\t' << AFile.Name.LibId << '\t' << AFile.Name.FragId << '\t' << AFile.Name.Title
                    << '\n';
        Context.Out.flush();
    });
    return 0;
}

LEXORA_CLI_COMMAND(Reprocess, "reprocess", "reprocess [LIBID]",
                   "reruns the marker pass over the main package's texts of library LIBID (default 158)")
{
    Context.ExpectArguments(0, 1, "at most LIBID");
    const int32_t LibId = Context.Args.isEmpty() ? DefaultReprocessLibId : IntArgument(Context.Args.first(), "LIBID");
    TLexoraEngine& Engine = StartedEngine(Context);
    const int Count = ReprocessMMTexts(Engine.Packages(), Engine.TextLists(), LibId);
    Context.Out << Count << " texts processed" << '\n';
    return 0;
}

LEXORA_CLI_COMMAND(Misspellings, "misspellings", "misspellings",
                   "writes the suspected misspellings report and prints its path")
{
    Context.ExpectArguments(0, 0);
    TLexoraEngine& Engine = StartedEngine(Context);
    Context.Out << WriteSuspectedMisspellings(Engine.WordIndex(), Engine.UI(), Engine.AppPath()) << '\n';
    return 0;
}
