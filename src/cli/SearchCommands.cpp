// Commands of the full-text search: search, units and suggest.
#include "cli/SearchCommands.h"

#include "search/MatchEvaluation.h"
#include "search/SearchHistory.h"
#include "search/WordSuggestion.h"
#include "text/TextNormalisation.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <tuple>
#include <vector>

// Turns command-line words into a full-text search, runs it and prints the outcome as text or
// JSON. Options and query are read first, then PrepareCliSearch opens the installation and
// RunCliSearch returns a page, whose tree of groups and hits the two printers walk. Matched units
// are a separate step: the printers show what a hit already holds, so the search command has them
// computed before it prints. The suggest command takes a shorter path and works on the word list
// without a search.
QJsonArray HitUnitsJson(const TMMTreeNode& AHit)
{
    QJsonArray Units;
    if (AHit.Data.Owned)
        for (int I = 0; I < AHit.Data.Owned->Count(); ++I)
            Units.append(AHit.Data.Owned->Items(I));
    return Units;
}

namespace {

QStringList UnitTexts(const TMMTreeNode& AHit)
{
    QStringList Units;
    if (AHit.Data.Owned)
        for (int I = 0; I < AHit.Data.Owned->Count(); ++I)
            Units << QString::number(AHit.Data.Owned->Items(I));
    return Units;
}

}  // namespace

// Joins the words with single blanks, so fever chill typed as two arguments or as one quoted
// string gives the same query. The blank test uses a trimmed copy; the query itself is returned
// untrimmed.
QString CliQueryOf(const QStringList& AWords, const char* ACommand)
{
    const QString Query = AWords.join(QLatin1Char(' '));
    if (Query.trimmed().isEmpty())
        throw ECliUsage(QStringLiteral("%1 needs a QUERY").arg(QLatin1String(ACommand)));
    return Query;
}

// CliSearchOptionsOf looks these options up by the same names, so a renamed option has to change
// in both. Callers pass true for AUnits to offer --units as well.
TCliOptions CliSearchOptions(bool AUnits)
{
    TCliOptions Options =
           CliValueOption("scope", "sentence|paragraph|text", "what a match must lie in (default sentence)") +
           CliValueOption("case", "none|first|all", "letter case of the query (default first)") +
           CliValueOption("levels", "D", "synonym levels: digits 1 to 6, or 0 for none (default 12)") +
           CliFlag("nodc", "search without diacritics") +
           CliFlag("no-headings", "headings not shown in partial views") +
           CliValueOption("group", "remedy|title", "result grouping (default remedy)") +
           CliValueOption("order", "name|count", "result order (default count)") +
           CliValueOption("autosuggest", "on|off", "suggestions for unknown words (default: the stored option)");
    if (AUnits)
        Options += CliFlag("units", "list each hit's matched units");
    return Options + CliJsonOption();
}

// Built from the list with units included, so that results show refuses --units too; json is left
// out because that command accepts it.
QStringList SearchOptionNames()
{
    QStringList Names;
    for (const TCliOption& Option : CliSearchOptions(true))
        if (Option.Name != QLatin1String("json"))
            Names << Option.Name;
    return Names;
}

// Starts from the default settings and overwrites those whose option was given. S is a reference
// to the Settings inside Options, so the assignments below land in the returned value.
TCliSearchOptions CliSearchOptionsOf(const TCliContext& AContext)
{
    TCliSearchOptions Options;
    TSearchSettings& S = Options.Settings;
    auto Given = [&AContext](const char* AName) { return AContext.Flag(QString::fromUtf8(AName)); };
    // Returns the position of the value in AChoices, so the order of each list below carries
    // meaning.
    auto Choice = [&AContext](const char* AName, const QStringList& AChoices) {
        const QString Name = QString::fromUtf8(AName);
        return ChoiceArgument(QStringLiteral("--") + Name, AContext.Value(Name), AChoices);
    };
    // The position is stored as the match type: sentence 0, paragraph 1, text 2. Reordering the
    // list would change the scope searched.
    if (Given("scope"))
        S.SearchMatchType = Choice("scope", {"sentence", "paragraph", "text"});
    if (Given("case")) {
        const int Mode = Choice("case", {"none", "first", "all"});
        S.CaseMode = Mode == 0 ? CaseModeNone : Mode == 1 ? CaseModeFirstUpper : CaseModeAllUpper;
    }
    if (Given("levels"))
        S.SynonymTriggerLevels = LevelsArgument(AContext.Value(QStringLiteral("levels")));
    if (Given("nodc"))
        S.NODC = true;
    if (Given("no-headings"))
        S.DisplayHeadings = false;
    // Position 0 is remedy, so title gives false; for --order the wanted position is 1, so count
    // gives true and name false.
    if (Given("group"))
        S.SortByRemedy = Choice("group", {"remedy", "title"}) == 0;
    if (Given("order"))
        S.SortByRecordCount = Choice("order", {"name", "count"}) == 1;
    // Left unset without the option, which differs from off: PrepareCliSearch then keeps the
    // stored setting, whereas off writes false over it.
    if (Given("autosuggest"))
        Options.AutoSuggest = Choice("autosuggest", {"on", "off"}) == 0;
    Options.Units = Given("units");
    Options.Json = Given("json");
    return Options;
}

void PrepareCliSearch(TCliContext& AContext, const TCliSearchOptions& AOptions)
{
    TLexoraEngine& Engine = AContext.Engine();
    Engine.OpenInstallation();
    // Where the window would ask to index a package, the command line says what is left out.
    const TPackageCatalog& Packages = Engine.Packages();
    // The catalog list holds the additional packages, so package 1 is put in front by hand.
    QList<int> Attached{1};
    for (int I = 0; I < Packages.GlobalAdditionalMMIds.Count(); ++I)
        Attached << Packages.GlobalAdditionalMMIds[I];
    // A package without an index is reported and the command goes on. %1 stands twice in the text
    // and both places take the number, so for package 7 the message names "lexora-cli index 7".
    for (const int MMId : Attached)
        if (!Packages.IsPackageCompiled(MMId))
            AContext.UI.ShowInfo(QStringLiteral("MM package %1 \"%2\" is not indexed and is not searched; "
                                                "\"lexora-cli index %1\" indexes it.")
                                     .arg(MMId)
                                     .arg(Packages.GetMMPackName(MMId)));
    if (AOptions.AutoSuggest)
        AContext.Config().GlobalProgramOptionsItem.AutoSuggest = *AOptions.AutoSuggest;
}

// AQuery is copied into ABoxText, which RunSearch receives in place of the query. The search
// command reports that text afterwards as the query in its JSON, and compares AHistory with an
// earlier copy to see whether it changed.
TSearchRun RunCliSearch(TCliContext& AContext, const TCliSearchOptions& AOptions, const QString& AQuery,
                        QStringList& AHistory, QString& ABoxText)
{
    ABoxText = AQuery;
    TSearchCommand Command(AContext.Engine().SearchParts());
    return Command.RunSearch(AOptions.Settings, ABoxText, AHistory);
}

void ComputeAllHitUnits(TCliContext& AContext, TAdvMMSRData& APage)
{
    TSearchCommand Command(AContext.Engine().SearchParts());
    // In index order (package, library, fragment) rather than tree order: each hit's record
    // lies just after the last one's, so the index is read forward.
    std::vector<TMMTreeNode*> Hits;
    APage.SRTree->MakeAllChildren();
    for (const auto& Group : APage.SRTree->Root()->Children)
        for (const auto& Hit : Group->Children)
            Hits.push_back(Hit.get());
    // Compares package first, then library, then fragment: (1, 9, 5) comes before (2, 1, 1). Just
    // the pointers are sorted, so the page keeps its own order of groups and hits.
    std::sort(Hits.begin(), Hits.end(), [](const TMMTreeNode* A, const TMMTreeNode* B) {
        return std::tie(A->Data.MMId, A->Data.LibId, A->Data.RemId) < std::tie(B->Data.MMId, B->Data.LibId, B->Data.RemId);
    });
    // The units are left in each hit, where HitUnitsJson and UnitTexts read them.
    for (TMMTreeNode* Hit : Hits)
        Command.HitUnits(APage, *Hit);
}

// The count is passed in rather than taken from the tree, so it is printed even without a page.
// AUnits adds the units column; it does not compute the units.
void PrintSearchResultText(QTextStream& AOut, const TAdvMMSRData* APage, int ACount, const TSuggestionStep* ASuggestion,
                           bool AUnits)
{
    AOut << ACount << " records\n";
    // value(I) gives an empty string if there are fewer suggestions than terms, so a term without
    // one still gets its line.
    if (ASuggestion)
        for (qsizetype I = 0; I < ASuggestion->Terms.size(); ++I)
            AOut << "suggest: " << ASuggestion->Terms[I] << " -> " << ASuggestion->Suggestions.value(I) << '\n';
    if (!APage)
        return;
    APage->SRTree->MakeAllChildren();
    for (const auto& Group : APage->SRTree->Root()->Children) {
        AOut << Group->Data.Caption << " (" << Group->ChildCount() << ")\n";
        for (const auto& Hit : Group->Children) {
            const TMMTreeNodeData& D = Hit->Data;
            // Caption, package, library and fragment are separated by tabs. With AUnits a further
            // tab is written even for a hit without units, so the number of columns stays the
            // same.
            AOut << "  " << D.Caption << '\t' << D.MMId << '\t' << D.LibId << '\t' << D.RemId;
            if (AUnits)
                AOut << '\t' << UnitTexts(*Hit).join(QLatin1Char(','));
            AOut << '\n';
        }
    }
}

// The top-level keys do not depend on the outcome, so a reader need not test for them: without a
// page the caption is empty and groups is [].
QJsonObject SearchResultJson(const QString& AQuery, const TAdvMMSRData* APage, int ACount, qint64 AElapsedMs,
                             const TSuggestionStep* ASuggestion, const QStringList& AExcluded, bool AUnits)
{
    QJsonArray Suggestions;
    if (ASuggestion)
        for (qsizetype I = 0; I < ASuggestion->Terms.size(); ++I)
            Suggestions.append(QJsonObject{{QStringLiteral("term"), ASuggestion->Terms[I]},
                                           {QStringLiteral("suggestion"), ASuggestion->Suggestions.value(I)}});
    QJsonArray Groups;
    if (APage) {
        APage->SRTree->MakeAllChildren();
        for (const auto& Group : APage->SRTree->Root()->Children) {
            QJsonArray Hits;
            for (const auto& Hit : Group->Children) {
                const TMMTreeNodeData& H = Hit->Data;
                // RemId goes out as fragid here but as remid for the group below: the same field
                // means different things on the two levels.
                QJsonObject HitJson{{QStringLiteral("caption"), H.Caption},
                                    {QStringLiteral("mmid"), H.MMId},
                                    {QStringLiteral("libid"), H.LibId},
                                    {QStringLiteral("fragid"), H.RemId}};
                if (AUnits)
                    HitJson.insert(QStringLiteral("units"), HitUnitsJson(*Hit));
                Hits.append(HitJson);
            }
            const TMMTreeNodeData& G = Group->Data;
            Groups.append(QJsonObject{{QStringLiteral("caption"), G.Caption},
                                      {QStringLiteral("mmid"), G.MMId},
                                      {QStringLiteral("remid"), G.RemId},
                                      {QStringLiteral("libid"), G.LibId},
                                      {QStringLiteral("hits"), Hits}});
        }
    }
    return QJsonObject{{QStringLiteral("query"), AQuery},
                       {QStringLiteral("caption"), APage ? APage->SearchStr : QString()},
                       {QStringLiteral("count"), ACount},
                       {QStringLiteral("elapsed_ms"), AElapsedMs},
                       {QStringLiteral("suggestions"), Suggestions},
                       {QStringLiteral("excluded"), QJsonArray::fromStringList(AExcluded)},
                       {QStringLiteral("groups"), Groups}};
}

LEXORA_CLI_COMMAND(Search, "search", "search [SEARCH OPTIONS] [--history] QUERY",
                   "a full search as the window's search command runs it", CliSearchOptions(true),
                   CliFlag("history", "also put the query into the stored search history, as the window does"))
{
    const TCliSearchOptions Options = CliSearchOptionsOf(Context);
    const QString Query = CliQueryOf(Context.Args, "search");
    PrepareCliSearch(Context, Options);
    TConfigStore& Config = Context.Config();
    // Without --history the search starts from an empty list, and the stored one is neither loaded
    // nor merged here.
    QStringList History;
    const bool KeepHistory = Context.Flag(QStringLiteral("history"));
    if (KeepHistory)
        Config.LoadSearchHistory(History);
    const QStringList OldHistory = History;
    QString Box;
    TSearchRun Run = RunCliSearch(Context, Options, Query, History, Box);
    // One command is one session; a window may store its own session meanwhile, so the
    // entry is merged into the stored table, not written over it.
    if (KeepHistory && History != OldHistory)
        Config.MergeSearchHistory(SessionHistoryEntries(History, OldHistory),
                                  Config.GlobalProgramOptionsItem.MaxSRHistoryCount);
    // Units take extra work per hit, so they are computed just on request, and before either
    // printer reads them. The page of an unfinished search is passed on without this step.
    if (Options.Units && Run.Page && Run.Completed)
        ComputeAllHitUnits(Context, *Run.Page);
    const TSuggestionStep* Suggestion = Run.HasSuggestions ? &Run.Suggestion : nullptr;
    if (Options.Json)
        Context.PrintJson(
            SearchResultJson(Box, Run.Page.get(), Run.Count, Run.ElapsedMs, Suggestion, Run.ExcludedWords, Options.Units));
    else
        PrintSearchResultText(Context.Out, Run.Page.get(), Run.Count, Suggestion, Options.Units);
    return 0;
}

static const TCliHelpDetails SearchDetails(
    "search",
    "Query language:\n"
    "  fever chill        words separated by blanks must all occur in one unit (a sentence, a\n"
    "                     paragraph or the whole text, as --scope says)\n"
    "  fever + chill      \"+\" joins alternatives: either side may match\n"
    "  fever -chill       \"-\" before a word: units that hold it do not match\n"
    "  thirst /3 water    NEAR (\"/\" or \"\\\"): the next word within 3 words of the one before;\n"
    "                     without digits the stored distance; \"/>3\" only after it, \"/<3\" only before\n"
    "  [13]fear           this word with synonyms of levels 1 and 3 (\"3:fear\" levels 1 to 3,\n"
    "                     \"*fear\" without synonyms); --levels sets them for the other words\n"
    "The letter case of a word's first and last letter selects how it matches: Fever a word\n"
    "beginning with \"fever\", FEVER the word \"fever\" itself, fever any word containing it,\n"
    "feveR a word ending in it. --case first (the default) writes every word with a capital first\n"
    "letter (prefix search), --case all in capitals (whole words), --case none leaves the query\n"
    "as typed. Examples:\n"
    "  lexora-cli search 'Thirst />3 Water'\n"
    "  lexora-cli search --case none 'headache -morning + migraine'\n"
    "  lexora-cli search -- -chill fever     (a query starting with \"-\" goes after \"--\")");

// The search is run for its parsed query and settings; the fragment is then evaluated directly
// against the index, so it is not looked up among the hits of the page.
LEXORA_CLI_COMMAND(Units, "units", "units [SEARCH OPTIONS] MMID LIBID FRAGID QUERY",
                   "the matched unit numbers of one fragment, space-separated", CliSearchOptions())
{
    const TCliSearchOptions Options = CliSearchOptionsOf(Context);
    const QStringList& Rest = Context.Args;
    if (Rest.size() < 4)
        throw ECliUsage(QStringLiteral("units takes MMID LIBID FRAGID QUERY"));
    const int MMId = IntArgument(Rest[0], "MMID");
    const int LibId = IntArgument(Rest[1], "LIBID");
    const int FragId = IntArgument(Rest[2], "FRAGID");
    const QString Query = CliQueryOf(Rest.mid(3), "units");
    PrepareCliSearch(Context, Options);
    QStringList History;
    QString Box;
    TSearchRun Run = RunCliSearch(Context, Options, Query, History, Box);
    if (!Run.Page || !Run.Completed)
        return 1;
    TIntList Units;
    EvaluateSearch(Run.Page->Query, Run.Page->Settings, TSearchIndex::FromCatalog(Context.Engine().Packages()), MMId,
                   LibId, FragId, Units);
    QStringList Texts;
    QJsonArray Json;
    // The numbers are collected in both forms; with no units the text output is an empty line and
    // the JSON output is [].
    for (int I = 0; I < Units.Count(); ++I) {
        Texts << QString::number(Units[I]);
        Json.append(Units[I]);
    }
    if (Options.Json)
        Context.PrintJson(Json);
    else
        Context.Out << Texts.join(QLatin1Char(' ')) << '\n';
    return 0;
}

LEXORA_CLI_COMMAND(Suggest, "suggest", "suggest [--nodc] [--json] TERM", "the suggested word for TERM, or nothing",
                   CliFlag("nodc", "the word list without diacritics"), CliJsonOption())
{
    const bool NoDiacritics = Context.Flag(QStringLiteral("nodc"));
    const QStringList& Terms = Context.Args;
    if (Terms.size() != 1 || Terms.first().trimmed().isEmpty())
        throw ECliUsage(QStringLiteral("suggest takes one TERM"));
    QString Term = Terms.first().trimmed();
    if (NoDiacritics)
        FoldDiacritics(Term);  // the search folds its query the same way
    TWordIndex& Words = Context.Engine().WordIndex();
    // The list with or without diacritics is loaded and then selected, and must match how Term was
    // folded; GlobalWordList is read right after.
    Words.LoadWordList(NoDiacritics, false);
    Words.UseWordList(NoDiacritics);
    const QString Suggestion = FindSuggestedWord(*Words.GlobalWordList, &Words.GlobalWordListCounter, Term);
    // No suggestion gives null in JSON and no output at all as text. The term is shown as looked
    // up: trimmed and, with --nodc, folded.
    if (Context.Json())
        Context.PrintJson(QJsonObject{{QStringLiteral("term"), Term},
                                      {QStringLiteral("suggestion"), Suggestion.isEmpty() ? QJsonValue() : QJsonValue(Suggestion)}});
    else if (!Suggestion.isEmpty())
        Context.Out << Suggestion << '\n';
    return 0;
}
