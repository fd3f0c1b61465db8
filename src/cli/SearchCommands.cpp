// Commands of the full-text search: search, units and suggest.
#include "cli/SearchCommands.h"

#include "search/MatchEvaluation.h"
#include "search/WordSuggestion.h"
#include "text/TextNormalisation.h"

namespace {

QString OptionValue(const QStringList& AArgs, qsizetype& AIndex)
{
    if (AIndex + 1 >= AArgs.size())
        throw ECliUsage(AArgs.at(AIndex) + QStringLiteral(" needs a value"));
    return AArgs.at(++AIndex);
}

// One of AChoices; the index of the value.
int Choice(const QString& AOption, const QString& AValue, const QStringList& AChoices)
{
    const qsizetype Index = AChoices.indexOf(AValue);
    if (Index < 0)
        throw ECliUsage(QStringLiteral("%1 takes %2, not \"%3\"").arg(AOption, AChoices.join(QStringLiteral(", ")), AValue));
    return static_cast<int>(Index);
}

uint8_t ParseLevels(const QString& AValue)
{
    if (AValue == QStringLiteral("0"))
        return 0;
    uint8_t Levels = 0;
    for (const QChar C : AValue) {
        if (C < QLatin1Char('1') || C > QLatin1Char('6'))
            throw ECliUsage(QStringLiteral("--levels takes digits 1 to 6, or 0 for none, not \"%1\"").arg(AValue));
        Levels |= static_cast<uint8_t>(1u << (C.unicode() - '1'));
    }
    if (Levels == 0)
        throw ECliUsage(QStringLiteral("--levels needs a value"));
    return Levels;
}

int IntArgument(const QString& AText, const char* AName)
{
    bool Ok = false;
    const int Value = AText.toInt(&Ok);
    if (!Ok)
        throw ECliUsage(QStringLiteral("%1 must be a whole number, not \"%2\"").arg(QLatin1String(AName), AText));
    return Value;
}

QString JsonString(const QString& AText)
{
    QString Result = QStringLiteral("\"");
    for (const QChar C : AText) {
        switch (C.unicode()) {
        case '"': Result += QStringLiteral("\\\""); break;
        case '\\': Result += QStringLiteral("\\\\"); break;
        case '\n': Result += QStringLiteral("\\n"); break;
        case '\r': Result += QStringLiteral("\\r"); break;
        case '\t': Result += QStringLiteral("\\t"); break;
        default:
            if (C.unicode() < 0x20)
                Result += QStringLiteral("\\u%1").arg(C.unicode(), 4, 16, QLatin1Char('0'));
            else
                Result += C;
        }
    }
    return Result + QLatin1Char('"');
}

QStringList UnitTexts(const TMMTreeNode& AHit)
{
    QStringList Units;
    if (AHit.Data.Owned)
        for (int I = 0; I < AHit.Data.Owned->Count(); ++I)
            Units << QString::number(AHit.Data.Owned->Items(I));
    return Units;
}

// The query: the remaining arguments joined by blanks.
QString QueryOf(const QStringList& AWords, const char* ACommand)
{
    const QString Query = AWords.join(QLatin1Char(' '));
    if (Query.trimmed().isEmpty())
        throw ECliUsage(QStringLiteral("%1 needs a QUERY").arg(QLatin1String(ACommand)));
    return Query;
}

}  // namespace

TCliSearchOptions ParseCliSearchOptions(const QStringList& AArgs, QStringList& ARest)
{
    TCliSearchOptions Options;
    TSearchSettings& S = Options.Settings;
    ARest.clear();
    for (qsizetype I = 0; I < AArgs.size(); ++I) {
        const QString& Arg = AArgs.at(I);
        if (Arg == QStringLiteral("--scope")) {
            S.SearchMatchType = Choice(Arg, OptionValue(AArgs, I), {"sentence", "paragraph", "text"});
        } else if (Arg == QStringLiteral("--case")) {
            const int Mode = Choice(Arg, OptionValue(AArgs, I), {"none", "first", "all"});
            S.CaseMode = Mode == 0 ? CaseModeNone : Mode == 1 ? CaseModeFirstUpper : CaseModeAllUpper;
        } else if (Arg == QStringLiteral("--levels")) {
            S.SynonymTriggerLevels = ParseLevels(OptionValue(AArgs, I));
        } else if (Arg == QStringLiteral("--nodc")) {
            S.NODC = true;
        } else if (Arg == QStringLiteral("--no-headings")) {
            S.DisplayHeadings = false;
        } else if (Arg == QStringLiteral("--group")) {
            S.SortByRemedy = Choice(Arg, OptionValue(AArgs, I), {"remedy", "title"}) == 0;
        } else if (Arg == QStringLiteral("--order")) {
            S.SortByRecordCount = Choice(Arg, OptionValue(AArgs, I), {"name", "count"}) == 1;
        } else if (Arg == QStringLiteral("--autosuggest")) {
            Options.AutoSuggest = Choice(Arg, OptionValue(AArgs, I), {"on", "off"}) == 0;
        } else if (Arg == QStringLiteral("--units")) {
            Options.Units = true;
        } else if (Arg == QStringLiteral("--json")) {
            Options.Json = true;
        } else if (Arg.startsWith(QStringLiteral("--"))) {
            throw ECliUsage(QStringLiteral("unknown option \"%1\"").arg(Arg));
        } else {
            ARest << Arg;
        }
    }
    return Options;
}

void PrepareCliSearch(TCliContext& AContext, const TCliSearchOptions& AOptions)
{
    TConfigStore& Config = AContext.Config();
    Config.LoadOptions();
    if (AOptions.AutoSuggest)
        Config.GlobalProgramOptionsItem.AutoSuggest = *AOptions.AutoSuggest;
    TPackageCatalog& Catalog = AContext.Engine().Packages();
    Catalog.ReconnectDatabases();
    Catalog.LoadRemedyList();
    Catalog.LoadLibraryList();
    Catalog.LoadFragmentTitles();
}

TSearchRun RunCliSearch(TCliContext& AContext, const TCliSearchOptions& AOptions, const QString& AQuery,
                        QStringList& AHistory, QString& ABoxText)
{
    ABoxText = AQuery;
    TSearchCommand Command(AContext.Engine());
    return Command.RunSearch(AOptions.Settings, ABoxText, AHistory);
}

void ComputeAllHitUnits(TCliContext& AContext, TAdvMMSRData& APage)
{
    TSearchCommand Command(AContext.Engine());
    for (const auto& Group : APage.SRTree->Root()->Children)
        for (const auto& Hit : Group->Children)
            Command.HitUnits(APage, *Hit);
}

void PrintSearchResultText(QTextStream& AOut, const TAdvMMSRData* APage, int ACount, const TSuggestionStep* ASuggestion,
                           bool AUnits)
{
    AOut << ACount << " records\n";
    if (ASuggestion)
        for (qsizetype I = 0; I < ASuggestion->Terms.size(); ++I)
            AOut << "suggest: " << ASuggestion->Terms[I] << " -> " << ASuggestion->Suggestions.value(I) << '\n';
    if (!APage)
        return;
    for (const auto& Group : APage->SRTree->Root()->Children) {
        AOut << Group->Data.Caption << " (" << Group->ChildCount() << ")\n";
        for (const auto& Hit : Group->Children) {
            const TMMTreeNodeData& D = Hit->Data;
            AOut << "  " << D.Caption << '\t' << D.MMId << '\t' << D.LibId << '\t' << D.RemId;
            if (AUnits)
                AOut << '\t' << UnitTexts(*Hit).join(QLatin1Char(','));
            AOut << '\n';
        }
    }
}

void PrintSearchResultJson(QTextStream& AOut, const QString& AQuery, const TAdvMMSRData* APage, int ACount,
                           qint64 AElapsedMs, const TSuggestionStep* ASuggestion, const QStringList& AExcluded,
                           bool AUnits)
{
    AOut << "{\"query\": " << JsonString(AQuery) << ",\n \"caption\": " << JsonString(APage ? APage->SearchStr : QString())
         << ",\n \"count\": " << ACount << ",\n \"elapsed_ms\": " << AElapsedMs << ",\n \"suggestions\": [";
    if (ASuggestion)
        for (qsizetype I = 0; I < ASuggestion->Terms.size(); ++I)
            AOut << (I ? ", " : "") << "{\"term\": " << JsonString(ASuggestion->Terms[I])
                 << ", \"suggestion\": " << JsonString(ASuggestion->Suggestions.value(I)) << '}';
    AOut << "],\n \"excluded\": [";
    for (qsizetype I = 0; I < AExcluded.size(); ++I)
        AOut << (I ? ", " : "") << JsonString(AExcluded[I]);
    AOut << "],\n \"groups\": [";
    if (APage) {
        bool FirstGroup = true;
        for (const auto& Group : APage->SRTree->Root()->Children) {
            const TMMTreeNodeData& G = Group->Data;
            AOut << (FirstGroup ? "" : ",\n  ") << "{\"caption\": " << JsonString(G.Caption) << ", \"mmid\": " << G.MMId
                 << ", \"remid\": " << G.RemId << ", \"libid\": " << G.LibId << ",\n   \"hits\": [";
            FirstGroup = false;
            bool FirstHit = true;
            for (const auto& Hit : Group->Children) {
                const TMMTreeNodeData& H = Hit->Data;
                AOut << (FirstHit ? "" : ",\n     ") << "{\"caption\": " << JsonString(H.Caption)
                     << ", \"mmid\": " << H.MMId << ", \"libid\": " << H.LibId << ", \"fragid\": " << H.RemId;
                FirstHit = false;
                if (AUnits)
                    AOut << ", \"units\": [" << UnitTexts(*Hit).join(QStringLiteral(", ")) << ']';
                AOut << '}';
            }
            AOut << "]}";
        }
    }
    AOut << "]}\n";
}

LEXORA_CLI_COMMAND(Search, "search", "search [SEARCH OPTIONS] QUERY",
                   "a full search as the window's search command runs it; options --scope sentence|paragraph|text, "
                   "--case none|first|all, --levels D, --nodc, --no-headings, --group remedy|title, "
                   "--order name|count, --autosuggest on|off, --units, --json")
{
    QStringList Rest;
    const TCliSearchOptions Options = ParseCliSearchOptions(Context.Args, Rest);
    const QString Query = QueryOf(Rest, "search");
    PrepareCliSearch(Context, Options);
    TConfigStore& Config = Context.Config();
    QStringList History;
    Config.LoadSearchHistory(History);
    const QStringList OldHistory = History;
    QString Box;
    TSearchRun Run = RunCliSearch(Context, Options, Query, History, Box);
    // The window keeps its history list and stores it when it closes; one command is one session.
    if (History != OldHistory)
        Config.SaveSearchHistory(History);
    if (Options.Units && Run.Page && Run.Completed)
        ComputeAllHitUnits(Context, *Run.Page);
    const TSuggestionStep* Suggestion = Run.HasSuggestions ? &Run.Suggestion : nullptr;
    if (Options.Json)
        PrintSearchResultJson(Context.Out, Box, Run.Page.get(), Run.Count, Run.ElapsedMs, Suggestion, Run.ExcludedWords,
                              Options.Units);
    else
        PrintSearchResultText(Context.Out, Run.Page.get(), Run.Count, Suggestion, Options.Units);
    return 0;
}

LEXORA_CLI_COMMAND(Units, "units", "units [SEARCH OPTIONS] MMID LIBID FRAGID QUERY",
                   "the matched unit numbers of one fragment, space-separated")
{
    QStringList Rest;
    const TCliSearchOptions Options = ParseCliSearchOptions(Context.Args, Rest);
    if (Rest.size() < 4)
        throw ECliUsage(QStringLiteral("units takes MMID LIBID FRAGID QUERY"));
    const int MMId = IntArgument(Rest[0], "MMID");
    const int LibId = IntArgument(Rest[1], "LIBID");
    const int FragId = IntArgument(Rest[2], "FRAGID");
    const QString Query = QueryOf(Rest.mid(3), "units");
    PrepareCliSearch(Context, Options);
    QStringList History;
    QString Box;
    TSearchRun Run = RunCliSearch(Context, Options, Query, History, Box);
    if (!Run.Page || !Run.Completed)
        return 1;
    TIntList Units;
    EvaluateSearch(*Run.Page->LocalMMSearchData, TSearchIndex::FromCatalog(Context.Engine().Packages()), MMId, LibId,
                   FragId, Units);
    QStringList Texts;
    for (int I = 0; I < Units.Count(); ++I)
        Texts << QString::number(Units[I]);
    Context.Out << Texts.join(QLatin1Char(' ')) << '\n';
    return 0;
}

LEXORA_CLI_COMMAND(Suggest, "suggest", "suggest [--nodc] TERM", "the suggested word for TERM, or nothing")
{
    bool NoDiacritics = false;
    QStringList Terms;
    for (const QString& Arg : Context.Args) {
        if (Arg == QStringLiteral("--nodc"))
            NoDiacritics = true;
        else if (Arg.startsWith(QStringLiteral("--")))
            throw ECliUsage(QStringLiteral("unknown option \"%1\"").arg(Arg));
        else
            Terms << Arg;
    }
    if (Terms.size() != 1 || Terms.first().trimmed().isEmpty())
        throw ECliUsage(QStringLiteral("suggest takes one TERM"));
    QString Term = Terms.first().trimmed();
    if (NoDiacritics)
        FoldDiacritics(Term);  // the search folds its query the same way
    TWordIndex& Words = Context.Engine().WordIndex();
    Words.LoadWordList(NoDiacritics, false);
    Words.UseWordList(NoDiacritics);
    const QString Suggestion = FindSuggestedWord(*Words.GlobalWordList, &Words.GlobalWordListCounter, Term);
    if (!Suggestion.isEmpty())
        Context.Out << Suggestion << '\n';
    return 0;
}
