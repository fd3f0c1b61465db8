// Commands of the comparison and analysis: a remedy's text in every book with its sections,
// and the symptom-by-remedy table of several searches.
#include "cli/SearchCommands.h"

#include "packages/RemedyTexts.h"
#include "results/SymptomTable.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// "MMID:LIBID,MMID:LIBID,...".
QList<QPair<int, int>> LibraryListArgument(const QString& AText)
{
    // Pairs keep the order typed, and repeated ones stay in. Empty items are skipped, so
    // "1:3,,2:1," gives (1,3) and (2,1).
    QList<QPair<int, int>> Libraries;
    for (const QString& Item : AText.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList Parts = Item.trimmed().split(QLatin1Char(':'));
        // Exactly one colon is allowed: "5" splits into one part and "1:2:3" into three, and both
        // are refused. "1:" still makes two parts, so its empty second one is left for IntArgument
        // to judge.
        if (Parts.size() != 2)
            throw ECliUsage(QStringLiteral("a library is given as MMID:LIBID, not \"%1\"").arg(Item));
        Libraries.append(qMakePair(IntArgument(Parts[0], "MMID"), IntArgument(Parts[1], "LIBID")));
    }
    // A value such as "," leaves no pair at all. Compare uses an empty list for "option not
    // given", so letting it through would drop the restriction the user typed.
    if (Libraries.isEmpty())
        throw ECliUsage(QStringLiteral("--libraries needs at least one MMID:LIBID"));
    return Libraries;
}

// One element of "books" in compare's JSON. The loop runs by index because a section's name comes
// from Sections while its HTML comes from SectionHtml for the same position.
QJsonObject BookJson(const TRemedyBookText& ABook)
{
    QJsonArray Sections;
    for (qsizetype I = 0; I < ABook.Sections.size(); ++I)
        Sections.append(QJsonObject{{QStringLiteral("name"), ABook.Sections[I].Key},
                                    {QStringLiteral("html"), ABook.SectionHtml(I)}});
    // The year is written as text, so that an unset one (0 or less) becomes an empty string and
    // not the number 0.
    return QJsonObject{{QStringLiteral("mmid"), ABook.MMId},
                       {QStringLiteral("libid"), ABook.LibId},
                       {QStringLiteral("author"), ABook.Author},
                       {QStringLiteral("title"), ABook.Title},
                       {QStringLiteral("year"), ABook.Year > 0 ? QString::number(ABook.Year) : QString()},
                       {QStringLiteral("present"), ABook.Present},
                       {QStringLiteral("sections"), Sections}};
}

}  // namespace

// Both arguments are checked before the engine is touched, so wrong usage ends the command without
// opening the installation. The comparison is read once, then written either as JSON or as
// tab-separated text.
LEXORA_CLI_COMMAND(Compare, "compare", "compare [--libraries MMID:LIBID,...] [--json] REMID",
                   "the remedy's text in every enabled library, in library order, with its sections",
                   CliValueOption("libraries", "MMID:LIBID,...", "only these libraries (in library order)"),
                   CliJsonOption())
{
    Context.ExpectArguments(1, 1, "REMID");
    const int RemId = IntArgument(Context.Args.first(), "REMID");
    QList<QPair<int, int>> Only;
    if (Context.Flag(QStringLiteral("libraries")))
        Only = LibraryListArgument(Context.Value(QStringLiteral("libraries")));
    Context.Engine().OpenInstallation();
    const TRemedyComparison Comparison = ReadRemedyComparison(Context.Engine().Packages(), RemId, Only);
    // No text anywhere is a notice and not an error: the message goes to stderr, which leaves
    // stdout a single JSON document under --json, and the books are still listed and the status
    // stays 0.
    if (!Comparison.AnyPresent())
        Context.UI.ShowInfo(QStringLiteral("%1 has no text in the libraries compared.").arg(Comparison.Name));
    if (Context.Json()) {
        QJsonArray Books;
        for (const TRemedyBookText& Book : Comparison.Books)
            Books.append(BookJson(Book));
        Context.PrintJson(QJsonObject{{QStringLiteral("remid"), Comparison.RemId},
                                      {QStringLiteral("name"), Comparison.Name},
                                      {QStringLiteral("abbrev"), Comparison.Abbrev},
                                      {QStringLiteral("books"), Books}});
        return 0;
    }
    // Each book gives one line, and its sections follow on lines indented by two blanks, with a
    // word count in place of the HTML.
    for (const TRemedyBookText& Book : Comparison.Books) {
        Context.Out << Book.MMId << '\t' << Book.LibId << '\t' << Book.Caption() << '\t'
                    << (Book.Present ? "present" : "absent") << '\n';
        for (qsizetype I = 0; I < Book.Sections.size(); ++I)
            Context.Out << "  " << Book.Sections[I].Key << '\t' << CountHtmlWords(Book.SectionHtml(I)) << '\n';
    }
    return 0;
}

// All queries go into one RunSymptomSearches call, whose table is then written in one of three
// forms: JSON, CSV or tab-separated text. The checks on options and arguments come first, so that
// wrong usage is reported before any search work starts.
LEXORA_CLI_COMMAND(Analyse, "analyse", "analyse [SEARCH OPTIONS] [--csv | --json] QUERY [QUERY...]",
                   "the symptom-by-remedy table of the queries, one query per symptom", CliSearchOptions(),
                   CliFlag("csv", "the table as CSV"))
{
    const TCliSearchOptions Options = CliSearchOptionsOf(Context);
    const bool Csv = Context.Flag(QStringLiteral("csv"));
    if (Csv && Options.Json)
        throw ECliUsage(QStringLiteral("analyse takes --csv or --json, not both"));
    Context.ExpectArguments(1, -1, "one QUERY per symptom");
    // An argument of blanks only, such as ' ', counts as empty too, and one such query refuses the
    // whole command.
    for (const QString& Query : Context.Args)
        if (Query.trimmed().isEmpty())
            throw ECliUsage(QStringLiteral("analyse takes no empty QUERY"));
    PrepareCliSearch(Context, Options);
    const TSymptomSearches Searches = RunSymptomSearches(Context.Engine().SearchParts(), Options.Settings, Context.Args);
    // Table refers into Searches, so Searches must stay alive until the last line is written.
    const TSymptomTable& Table = Searches.Table;
    // A refused query does not stop the others: the table is still printed. Showing it as an error
    // makes the command end with status 1, although the body returns 0.
    for (const TRefusedQuery& Refused : Table.Refused)
        Context.UI.ShowError(QStringLiteral("%1: %2").arg(Refused.Query, Refused.Reason));
    if (Options.Json) {
        QJsonArray Remedies;
        for (const TSymptomRemedy& Remedy : Table.Remedies) {
            QJsonArray Cells;
            for (int Cell : Remedy.Cells)
                Cells.append(Cell);
            Remedies.append(QJsonObject{{QStringLiteral("remid"), Remedy.RemId},
                                        {QStringLiteral("name"), Remedy.Name},
                                        {QStringLiteral("abbrev"), Remedy.Abbrev},
                                        {QStringLiteral("cells"), Cells},
                                        {QStringLiteral("covered"), Remedy.Covered},
                                        {QStringLiteral("sum"), Remedy.Sum}});
        }
        QJsonArray Refused;
        for (const TRefusedQuery& R : Table.Refused)
            Refused.append(QJsonObject{{QStringLiteral("query"), R.Query}, {QStringLiteral("reason"), R.Reason}});
        // The cells of a remedy run parallel to "queries": the cell at position 1 belongs to the
        // query at position 1. Refused queries stand in their own list with their reasons.
        Context.PrintJson(QJsonObject{{QStringLiteral("queries"), QJsonArray::fromStringList(Table.Queries)},
                                      {QStringLiteral("remedies"), Remedies},
                                      {QStringLiteral("refused"), Refused}});
    } else if (Csv) {
        Context.Out << SymptomTableCsv(Table);
    } else {
        // The header line holds "query" and one abbreviation per remedy; each later line holds a
        // query and its cells in the same remedy order. With two remedies a row reads, for
        // example, "thirst", 2, 0, split by tabs.
        Context.Out << "query";
        for (const TSymptomRemedy& Remedy : Table.Remedies)
            Context.Out << '\t' << Remedy.Abbrev;
        Context.Out << '\n';
        for (qsizetype Row = 0; Row < Table.Queries.size(); ++Row) {
            Context.Out << Table.Queries[Row];
            for (const TSymptomRemedy& Remedy : Table.Remedies)
                Context.Out << '\t' << Remedy.Cells.value(Row);
            Context.Out << '\n';
        }
    }
    return 0;
}

// This object must stay below the command: static objects of one source file are constructed in
// the order they are defined, and "analyse" has to be registered before text can be added to it.
static const TCliHelpDetails AnalyseDetails(
    "analyse",
    "Each QUERY is one search (quote a query of several words). A row per query, a column per\n"
    "remedy whose own text matches at least one of them; a cell is the number of libraries in\n"
    "which that remedy's text matches the row's query. Columns are sorted by the queries they\n"
    "cover, then by the sum of their cells, then by name. A query the search refuses is shown as\n"
    "an error with its reason and gives no row. Example:\n"
    "  lexora-cli analyse 'fear death' thirst 'Restlessness'");
