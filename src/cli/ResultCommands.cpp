// Commands of the result pages: the match view of a hit, result files, the HTML export of a
// hit and the host rubric.
#include "cli/SearchCommands.h"

#include "app/ResultHostExport.h"

#include "results/ResultDisplay.h"
#include "results/ResultExport.h"
#include "results/ResultFile.h"
#include "results/ResultPageActions.h"
#include "results/ResultPageList.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <cstdio>

namespace {

// Runs one search and returns its page; a search that made no page or failed ends the command.
std::unique_ptr<TAdvMMSRData> SearchPage(TCliContext& AContext, const TCliSearchOptions& AOptions, const QString& AQuery)
{
    // RunCliSearch takes these two by reference; the result commands have no use for them and drop
    // them on return.
    QStringList History;
    QString Box;
    TSearchRun Run = RunCliSearch(AContext, AOptions, AQuery, History, Box);
    if (!Run.Page)
        throw EMMError(QStringLiteral("The query \"%1\" is empty.").arg(AQuery));
    if (!Run.Completed)  // the search has shown its error
        throw EMMError(QStringLiteral("The search for \"%1\" did not complete.").arg(AQuery));
    // Page is a member of Run, so it needs an explicit move: a unique_ptr cannot be copied.
    return std::move(Run.Page);
}

// The hit (AMMId, ALibId, AFragId) of APage, focused; an error when the search did not find it.
TMMTreeNode& FocusHit(TAdvMMSRData& APage, int AMMId, int ALibId, int AFragId)
{
    // The groups and hits are walked below, so the tree's children have to be built first.
    APage.SRTree->MakeAllChildren();
    // The tree is walked on two levels, groups and then hits, and a hit keeps its fragment number
    // in RemId. If a fragment stands under several groups, the first in tree order is taken.
    for (const auto& Group : APage.SRTree->Root()->Children)
        for (const auto& Hit : Group->Children)
            if (Hit->Data.MMId == AMMId && Hit->Data.LibId == ALibId && Hit->Data.RemId == AFragId) {
                // The page keeps a plain pointer into its own tree, so the focus is valid as long
                // as that tree keeps the node. ExportSearchResult and HideMatchedUnit receive the
                // page without the node, so the focus has to be set before they are called.
                APage.FocusedNode = Hit.get();
                return *Hit;
            }
    throw EMMError(QStringLiteral("Fragment %1 %2 %3 is not a hit of \"%4\".")
                       .arg(AMMId)
                       .arg(ALibId)
                       .arg(AFragId)
                       .arg(APage.SearchStr));
}

// What match-view and export-html read from their arguments: the search to run and the one hit to
// pick from its page.
struct THitArguments {
    TCliSearchOptions Options;
    int MMId = 0;
    int LibId = 0;
    int FragId = 0;
    QString Query;
};

THitArguments ParseHitArguments(const TCliContext& AContext, const char* ACommand)
{
    THitArguments Result;
    const QStringList& Rest = AContext.Args;
    Result.Options = CliSearchOptionsOf(AContext);
    // The fourth word and those after it form the query: "12 3 45 dry cough" gives MMId 12, LibId
    // 3, FragId 45 and the query "dry cough". The blank check covers a quoted query of spaces,
    // which passes the count.
    if (Rest.size() < 4 || Rest.mid(3).join(QLatin1Char(' ')).trimmed().isEmpty())
        throw ECliUsage(QStringLiteral("%1 takes MMID LIBID FRAGID QUERY").arg(QLatin1String(ACommand)));
    Result.MMId = IntArgument(Rest[0], "MMID");
    Result.LibId = IntArgument(Rest[1], "LIBID");
    Result.FragId = IntArgument(Rest[2], "FRAGID");
    Result.Query = Rest.mid(3).join(QLatin1Char(' '));
    return Result;
}

// Rest is taken by value because the file name is removed from its front; what remains is one
// query per argument. After the file name, dry fever therefore runs two searches, while the quoted
// "dry fever" runs one.
int ResultsSave(TCliContext& AContext, QStringList Rest)
{
    const TCliSearchOptions Options = CliSearchOptionsOf(AContext);
    if (Rest.size() < 2)
        throw ECliUsage(QStringLiteral("results save takes FILE and at least one QUERY"));
    const QString FileName = Rest.takeFirst();
    PrepareCliSearch(AContext, Options);
    TLexoraEngine& Engine = AContext.Engine();
    TSearchResultPages Pages;
    const int MaxPages = Engine.Config().GlobalProgramOptionsItem.MaxSRTabSheetCount;
    // SearchPage throws for an empty query or an unfinished search, so one bad query ends the
    // command before the save is reached. The page limit is handed to AddPage with each page.
    for (const QString& Query : Rest)
        Pages.AddPage(SearchPage(AContext, Options, Query), MaxPages);
    // SaveSearchResults gets no file name as an argument; it comes from the answer prepared here,
    // which must be in place before the call.
    AContext.UI.SaveFileAnswer = FileName;
    SaveSearchResults(Engine.SearchParts(), Pages, nullptr);
    if (Options.Json) {
        // What was written: the file (".mms" added as the save does) and its pages in file order.
        QJsonArray Written;
        for (const TAdvMMSRData* Page : Pages.Pages()) {
            // The count of a page is the sum over its groups: groups with 3 and 2 hits give 5.
            int Hits = 0;
            for (const auto& Group : Page->SRTree->Root()->Children)
                Hits += Group->ChildCount();
            Written.append(QJsonObject{{QStringLiteral("caption"), Page->SearchStr}, {QStringLiteral("count"), Hits}});
        }
        // An existing suffix is kept: "cough" becomes "cough.mms", "cough.txt" stays.
        const QString SavedFile = QFileInfo(FileName).suffix().isEmpty() ? FileName + QStringLiteral(".mms") : FileName;
        AContext.PrintJson(QJsonObject{{QStringLiteral("file"), QFileInfo(SavedFile).absoluteFilePath()},
                                       {QStringLiteral("pages"), Written}});
    }
    return 0;
}

int ResultsShow(TCliContext& AContext, const QStringList& AArgs)
{
    if (AArgs.size() != 1)
        throw ECliUsage(QStringLiteral("results show takes one FILE"));
    // No search runs here, so options that shape one are refused. SearchOptionNames leaves out
    // json, which stays allowed.
    AContext.RefuseOptions(SearchOptionNames(), QStringLiteral("results show"));
    // Default options leave the stored autosuggest setting as it is; the call is needed for
    // opening the installation.
    PrepareCliSearch(AContext, TCliSearchOptions());
    TLexoraEngine& Engine = AContext.Engine();
    TSearchResultPages Pages;
    try {
        // "-": the file read from standard input (named by its device in messages).
        const QString& File = AArgs.first();
        LoadSearchResults(Engine.SearchParts(), Pages, File == QLatin1String("-") ? QStringLiteral("/dev/stdin") : File);
    } catch (const EMMError& E) {
        // The pages read before the error are shown as the window keeps them; with --json a
        // file that could not be read at all prints nothing, only the error.
        AContext.UI.ShowError(E.Message());
        if (AContext.Json() && Pages.Pages().empty())
            return 1;
    }
    QJsonArray Json;
    for (const TAdvMMSRData* Page : Pages.Pages()) {
        int Hits = 0;
        for (const auto& Group : Page->SRTree->Root()->Children)
            Hits += Group->ChildCount();
        // A loaded page has no timing, suggestions or excluded words to report here, hence the
        // zero, null and empty arguments.
        if (AContext.Json())
            Json.append(SearchResultJson(Page->SearchStr, Page, Hits, 0, nullptr, QStringList(), true));
        else
            PrintSearchResultText(AContext.Out, Page, Hits, nullptr, true);
    }
    // The pages are gathered into one array so that the output is a single JSON value; a file that
    // loads with no pages gives [].
    if (AContext.Json())
        AContext.PrintJson(Json);
    return 0;
}

// The rubric's bytes as they are, then a line end.
void WriteRubric(TCliContext& AContext, const QByteArray& ARubric)
{
    // The rubric goes straight to stdout past the text stream, so that no text encoding touches
    // it. Text still buffered in Out has to be flushed first or it could appear after the rubric.
    AContext.Out.flush();
    std::fwrite(ARubric.constData(), 1, static_cast<size_t>(ARubric.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

}  // namespace

LEXORA_CLI_COMMAND(MatchView, "match-view", "match-view [SEARCH OPTIONS] [--full] [--hide U,U...] MMID LIBID FRAGID QUERY",
                   "the page HTML the text view loads for that hit, with those units hidden", CliSearchOptions(),
                   CliFlag("full", "the full view instead of the partial one"),
                   CliValueOption("hide", "U,U...", "matched units to hide"))
{
    const bool Full = Context.Flag(QStringLiteral("full"));
    QList<int> Hidden;
    const QString HideList = Context.Value(QStringLiteral("hide"));
    // Splitting an empty string yields one empty part, which would reach IntArgument as a unit;
    // the test avoids that. Blanks around the commas are accepted: "3, 7" hides 3 and 7.
    if (!HideList.isEmpty())
        for (const QString& Unit : HideList.split(QLatin1Char(',')))
            Hidden << IntArgument(Unit.trimmed(), "--hide unit");
    const THitArguments Hit = ParseHitArguments(Context, "match-view");
    PrepareCliSearch(Context, Hit.Options);
    TLexoraEngine& Engine = Context.Engine();
    std::unique_ptr<TAdvMMSRData> Page = SearchPage(Context, Hit.Options, Hit.Query);
    TMMTreeNode& Node = FocusHit(*Page, Hit.MMId, Hit.LibId, Hit.FragId);
    // The units must be known before some of them can be hidden, and both steps must come before
    // ShowSearchResult builds the HTML.
    EnsureHitUnits(Engine.SearchParts(), *Page, Node);
    for (const int Unit : Hidden)
        HideMatchedUnit(Page.get(), Unit);
    if (Full)
        Page->FullView = 1;
    const QString Html = ShowSearchResult(Engine.SearchParts(), *Page, Node);
    if (Hit.Options.Json)
        Context.PrintJson(QJsonObject{{QStringLiteral("mmid"), Hit.MMId},
                                      {QStringLiteral("libid"), Hit.LibId},
                                      {QStringLiteral("fragid"), Hit.FragId},
                                      {QStringLiteral("units"), HitUnitsJson(Node)},
                                      {QStringLiteral("html"), Html}});
    else
        Context.Out << Html;
    return 0;
}

LEXORA_CLI_COMMAND(Results, "results", "results save FILE [SEARCH OPTIONS] QUERY [QUERY...] | results show FILE",
                   "save: runs each query as a search (the last one newest) and saves all pages to FILE; "
                   "show: loads FILE (\"-\": standard input) and prints each page as search prints a result, with its units",
                   CliSearchOptions())
{
    // first() needs a non-empty list, so this test has to stand before it.
    if (Context.Args.isEmpty())
        throw ECliUsage(QStringLiteral("results needs save or show"));
    const QString Action = Context.Args.first();
    if (Action == QLatin1String("save"))
        return ResultsSave(Context, Context.Args.mid(1));
    if (Action == QLatin1String("show"))
        return ResultsShow(Context, Context.Args.mid(1));
    throw ECliUsage(QStringLiteral("unknown results action \"%1\": save or show").arg(Action));
}

LEXORA_CLI_COMMAND(ExportHtml, "export-html", "export-html [SEARCH OPTIONS] MMID LIBID FRAGID QUERY",
                   "writes the hit's HTML export into ExportSR and prints the file's path", CliSearchOptions())
{
    const THitArguments Hit = ParseHitArguments(Context, "export-html");
    PrepareCliSearch(Context, Hit.Options);
    TLexoraEngine& Engine = Context.Engine();
    std::unique_ptr<TAdvMMSRData> Page = SearchPage(Context, Hit.Options, Hit.Query);
    // The returned node is not needed: the call is made for the focus it sets on the page, and for
    // its error when the fragment is not a hit.
    FocusHit(*Page, Hit.MMId, Hit.LibId, Hit.FragId);
    const QString File = ExportSearchResult(Engine.SearchParts(), Page.get());
    if (Hit.Options.Json)
        Context.PrintJson(QJsonObject{{QStringLiteral("mmid"), Hit.MMId},
                                      {QStringLiteral("libid"), Hit.LibId},
                                      {QStringLiteral("fragid"), Hit.FragId},
                                      {QStringLiteral("file"), File}});
    else
        Context.Out << File << '\n';
    return 0;
}

namespace {

// The page and grade setting shared by rubric and send-to-host: runs the query as a search;
// grades when --grades is given, else as the stored option says.
struct TRubricRequest {
    std::unique_ptr<TAdvMMSRData> Page;
    bool WithGrades = false;
    bool Json = false;
};

// The rubric as JSON: the page caption (query and synonym levels), the grade setting and the
// text (as UTF-8, without the zero byte).
QJsonObject RubricJson(const TRubricRequest& ARequest, const QByteArray& ARubric)
{
    return QJsonObject{{QStringLiteral("caption"), ARequest.Page->SearchStr},
                       {QStringLiteral("grades"), ARequest.WithGrades},
                       {QStringLiteral("rubric"), QString::fromUtf8(ARubric)}};
}

TRubricRequest RubricRequest(TCliContext& Context, const char* ACommand)
{
    const bool Grades = Context.Flag(QStringLiteral("grades"));
    const TCliSearchOptions Options = CliSearchOptionsOf(Context);
    // Flags and query are read first, so a missing QUERY is reported before the installation is
    // opened and a search is run.
    const QString Query = CliQueryOf(Context.Args, ACommand);
    PrepareCliSearch(Context, Options);
    TRubricRequest Request;
    Request.Page = SearchPage(Context, Options, Query);
    // The flag can turn grades on but not off: without --grades a stored ExportWithGrades of true
    // still gives grades. The configuration is read after PrepareCliSearch has opened the
    // installation.
    Request.WithGrades = Grades || Context.Engine().Config().GlobalProgramOptionsItem.ExportWithGrades;
    Request.Json = Options.Json;
    return Request;
}

} // namespace

LEXORA_CLI_COMMAND(Rubric, "rubric", "rubric [--grades] [SEARCH OPTIONS] QUERY",
                   "the rubric text the host export would send, without the zero byte (grades: --grades, "
                   "else the stored option)",
                   CliSearchOptions(), CliFlag("grades", "with remedy grades"))
{
    const TRubricRequest Request = RubricRequest(Context, "rubric");
    const QByteArray Rubric = PageRubricText(Context.Engine().Packages(), *Request.Page, Request.WithGrades);
    if (Request.Json)
        Context.PrintJson(RubricJson(Request, Rubric));
    else
        WriteRubric(Context, Rubric);
    return 0;
}

LEXORA_CLI_COMMAND(SendToHost, "send-to-host", "send-to-host [--grades] [SEARCH OPTIONS] QUERY",
                   "sends that rubric to the host window", CliSearchOptions(), CliFlag("grades", "with remedy grades"))
{
    const TRubricRequest Request = RubricRequest(Context, "send-to-host");
    // A false result ends the command with exit code 1 and prints no JSON. Request is const, yet
    // the page behind its unique_ptr is not, so the export can regroup it.
    if (!ExportRemediesToHost(Context.Engine().Packages(), Context.Engine().UI(), *Request.Page, Request.WithGrades))
        return 1;
    // What was sent: the page is grouped by remedy by now, as the rubric text shows it.
    if (Request.Json)
        Context.PrintJson(RubricJson(Request, PageRubricText(Context.Engine().Packages(), *Request.Page, Request.WithGrades)));
    return 0;
}
