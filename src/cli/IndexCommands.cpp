// Commands of the indexer and the word index: indexing a package, dumping an index file,
// listing the word list, reading and replacing a package's excluded words.
#include "cli/CommandRegistry.h"

#include "core/WholeFile.h"
#include "packages/ExcludedWords.h"
#include "packages/PackageIndexer.h"
#include "text/IndexFiles.h"
#include "text/TextNormalisation.h"
#include "text/WordIndex.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

namespace {

// Connects the packages as start-up does and checks that AMMId is one of them.
TPackageCatalog& ConnectPackage(TCliContext& AContext, int AMMId)
{
    // Shared by the index and excluded commands, which both need the catalog connected before they
    // touch a package. The reconnect comes first because the check below reads the catalog's own
    // list of packages.
    TPackageCatalog& Catalog = AContext.Engine().Packages();
    Catalog.ReconnectDatabases();
    // Package 1 passes without a lookup; another id must be in GlobalAdditionalMMIds, where a
    // negative IndexOf means it is absent. An unknown id therefore ends the command here, before
    // its caller does any work on the package.
    if (AMMId != 1 && Catalog.GlobalAdditionalMMIds.IndexOf(AMMId) < 0)
        throw EMMError(QStringLiteral("MM package %1 is not installed.").arg(AMMId));
    return Catalog;
}

// The packages marked indexed in config.db3.
QList<int> IndexedPackages(TCliContext& AContext)
{
    // Each call queries the database again and keeps nothing, so calling it before and after a run
    // gives two lists that can be compared. A row counts when MMCompiled is exactly 1.
    QList<int> Result;
    TSQLiteQuery Query(AContext.Config().ConfigDatabase(), QStringLiteral("SELECT MMID FROM MMPacks WHERE MMCompiled=1 ORDER BY MMID"));
    while (Query.Next())
        Result << static_cast<int>(Query.AsInt(0));
    return Result;
}

}  // namespace

LEXORA_CLI_COMMAND(Index, "index", "index [--progress] MMID",
                   "indexes the package; progress on stderr as \"MM package indexing progress NN%\"; then the log text",
                   CliFlag("progress", "show progress even when stderr is not a terminal"))
{
    Context.ExpectArguments(1, 1, "one argument: MMID");
    const int MMId = PackageArgument(Context.Args[0]);
    ConnectPackage(Context, MMId);
    // Taken before the run, because the run itself may clear the marks of other packages;
    // afterwards the earlier state could no longer be read.
    const QList<int> IndexedBefore = IndexedPackages(Context);
    // Has to be set before indexing starts, since a Ctrl-C during the run makes the closing line
    // use this text.
    Context.UI.CancelledState = QStringLiteral("package %1 is marked not indexed and must be indexed again "
                                            "(its previous index files are kept)")
                                 .arg(MMId);
    // A false result does not end the command: the unmarked packages and the log are still
    // reported, and only the exit status becomes 1.
    const bool Completed = Context.Engine().Indexer().IndexMMPackage(MMId);
    // A new word list numbers the words anew: the other packages' indexes no longer fit it.
    const QList<int> IndexedAfter = IndexedPackages(Context);
    QStringList Unmarked;
    // Keeps the packages that were marked before and are not marked now. With 1, 2 and 3 before,
    // MMID 1 indexed and only 1 left after, this gives "2, 3". The package being indexed is
    // skipped, as its own mark is the business of this run.
    for (const int Other : IndexedBefore)
        if (Other != MMId && !IndexedAfter.contains(Other))
            Unmarked << QString::number(Other);
    if (!Unmarked.isEmpty())
        Context.UI.ShowInfo(QStringLiteral("Package(s) %1 marked not indexed: the word list was made anew; index them again.")
                                .arg(Unmarked.join(QStringLiteral(", "))));
    // The log is read back from its file once the run is over, and goes to standard output while
    // the info line above goes through the UI.
    const QByteArray Log = LoadUTF8StrFromFile(TPackageIndexer::LogFileName(Context.AppPath, MMId));
    Context.Out << DisplayLineBreaks(QString::fromUtf8(Log)) << '\n';
    return Completed ? 0 : 1;
}

static const TCliHelpDetails IndexDetails(
    "index",
    "Indexing writes the package's sentence and paragraph index files and extends the word list.\n"
    "Package 1, or any package when there is no word list yet, starts a new word list: every other\n"
    "package is then marked not indexed (one info: line names them). Ctrl-C cancels the run: exit\n"
    "status 130 and an info: line; the package is then marked not indexed and must be indexed again\n"
    "(its previous index files are kept).");

LEXORA_CLI_COMMAND(DumpIndex, "dump-index", "dump-index [--json] FILE",
                   "a sentence or paragraph index file (\"-\": standard input): per record its ids and length, then its units",
                   CliJsonOption())
{
    Context.ExpectArguments(1, 1, "one argument: FILE");
    // Loading checks every length, so the walk below stays inside the file.
    const QString& File = Context.Args[0];
    // Image owns the integers that P and End point into, so it has to live until the walk is
    // finished.
    const TIndexImageRef Image = File == QLatin1String("-")
                                     ? TIndexImage::FromBytes(TCliContext::ReadStdin(), TCliContext::InputName(File))
                                     : TIndexImage::LoadFromFile(File);
    // The data is a row of 32-bit integers. A record starts with library id, fragment id and its
    // length in bytes, header included. Units follow, each made of a unit number, a word count and
    // then two integers per word.
    const int32_t* P = Image->Data();
    const int32_t* const End = P + Image->IntCount();
    if (Context.Json()) {
        QJsonArray Records;
        while (P < End) {
            QJsonArray Units;
            // The length is in bytes and the pointer moves in integers, hence the division by 4. A
            // length of 36 is 9 integers: 3 of header and 6 for one unit with two words (2 + 2 *
            // 2).
            const int32_t* const RecordEnd = P + P[2] / 4;
            // A unit takes 2 integers plus 2 per word, so one without words still moves the walk
            // on by 2.
            for (const int32_t* Unit = P + 3; Unit < RecordEnd; Unit += 2 + 2 * Unit[1]) {
                QJsonArray Words;
                for (int32_t I = 0; I < Unit[1]; ++I)
                    Words.append(QJsonArray{Unit[2 + 2 * I], Unit[3 + 2 * I]});
                Units.append(QJsonObject{{QStringLiteral("unit"), Unit[0]}, {QStringLiteral("words"), Words}});
            }
            Records.append(QJsonObject{{QStringLiteral("libid"), P[0]},
                                       {QStringLiteral("fragid"), P[1]},
                                       {QStringLiteral("length"), P[2]},
                                       {QStringLiteral("units"), Units}});
            P = RecordEnd;
        }
        Context.PrintJson(Records);
        return 0;
    }
    // The same walk as for JSON, written out as it goes: a line with the three header integers,
    // then an indented line per unit with its number and its pairs as "first@second". Both walks
    // depend on the same layout and must change together.
    while (P < End) {
        Context.Out << P[0] << ' ' << P[1] << ' ' << P[2] << '\n';
        const int32_t* const RecordEnd = P + P[2] / 4;
        for (const int32_t* Unit = P + 3; Unit < RecordEnd; Unit += 2 + 2 * Unit[1]) {
            Context.Out << "  " << Unit[0] << ':';
            for (int32_t I = 0; I < Unit[1]; ++I)
                Context.Out << ' ' << Unit[2 + 2 * I] << '@' << Unit[3 + 2 * I];
            Context.Out << '\n';
        }
        P = RecordEnd;
    }
    return 0;
}

LEXORA_CLI_COMMAND(Words, "words", "words [--nodc] [--json] [PREFIX]",
                   "word-list entries in list order: word, id and count (empty when counters are unusable); "
                   "with PREFIX those starting with it, in any letter case (and diacritics with --nodc)",
                   CliFlag("nodc", "the word list without diacritics"), CliJsonOption())
{
    Context.ExpectArguments(0, 1, "at most one PREFIX");
    const bool NODC = Context.Flag(QStringLiteral("nodc"));
    // The list holds the words' lower-case forms (without diacritics with --nodc): the prefix
    // is taken in the same form, so it matches whatever the letter case typed.
    const QString Prefix = NODC ? NODCForm(Context.Args.value(0)) : DCForm(Context.Args.value(0));
    TWordIndex& Index = Context.Engine().WordIndex();
    // The list is loaded, then made the current one, and only then reached through GlobalWordList.
    // Both calls take the same NODC value, which is also the one that chose the form of the
    // prefix.
    Index.LoadWordList(NODC, false);
    Index.UseWordList(NODC);
    const TSimpleSortStringList& List = *Index.GlobalWordList;
    const bool Counted = Index.CountersUsable();
    // Find is called for the position it leaves in First, not for its result: the prefix need not
    // be a word itself. First is then where the entries starting with it begin.
    int First = 0;
    List.Find(Prefix, First);
    // The list is sorted by code units, so the entries with the prefix form one block.
    QJsonArray Json;
    // Stops at the first entry without the prefix, which is enough in a sorted list. Without a
    // PREFIX every entry matches and the loop runs on to the end of the list.
    for (int I = First; I < List.Count() && List.Strings(I).startsWith(Prefix); ++I) {
        const auto Id = static_cast<int>(List.IntObject(I));
        // Ids count from 1 and the counter list from 0, so id 5 reads element 4. An id outside
        // 1..Count has no counter; its count is then null in JSON and an empty last column in
        // text.
        const bool HasCount = Counted && Id >= 1 && Id <= Index.GlobalWordListCounter.Count();
        if (Context.Json()) {
            Json.append(QJsonObject{{QStringLiteral("word"), List.Strings(I)},
                                    {QStringLiteral("id"), Id},
                                    {QStringLiteral("count"), HasCount ? QJsonValue(Index.GlobalWordListCounter[Id - 1])
                                                                       : QJsonValue()}});
            continue;
        }
        Context.Out << List.Strings(I) << '\t' << Id << '\t';
        if (HasCount)
            Context.Out << Index.GlobalWordListCounter[Id - 1];
        Context.Out << '\n';
    }
    if (Context.Json())
        Context.PrintJson(Json);
    return 0;
}

LEXORA_CLI_COMMAND(Excluded, "excluded", "excluded [--json] MMID [--set FILE]",
                   "the package's excluded words, sorted; with --set, replaces them by the lines of FILE",
                   CliValueOption("set", "FILE", "replace the excluded words by the lines of FILE (\"-\": standard input)"), CliJsonOption())
{
    Context.ExpectArguments(1, 1, "one argument: MMID");
    const int MMId = PackageArgument(Context.Args[0]);
    const bool Replace = Context.Flag(QStringLiteral("set"));
    const QString SetFile = Context.Value(QStringLiteral("set"));
    QStringList Lines;
    // The new words are read before the packages are connected, so no database work has begun
    // while standard input is awaited.
    if (Replace) {
        // Splitting at LF keeps empty lines: "a\r\nb\r\n" gives "a", "b" and an empty last entry
        // once the CRs are removed, and all three are handed to ExcludedWordChanges.
        for (QString Line : QString::fromUtf8(TCliContext::ReadInputFile(SetFile)).split(QLatin1Char('\n'))) {
            if (Line.endsWith(QLatin1Char('\r')))
                Line.chop(1);
            Lines << Line;
        }
    }
    TSQLiteDatabase& Database = ConnectPackage(Context, MMId).Database();
    TSimpleSortStringList Old;
    // Needed in both modes: it is the output when listing and the base for working out the changes
    // when replacing.
    LoadExcludeWordList(Database, Old, MMId, true);
    if (!Replace) {
        QStringList Words;
        for (int I = 0; I < Old.Count(); ++I)
            Words << Old.Strings(I);
        if (Context.Json())
            Context.PrintJson(QJsonArray::fromStringList(Words));
        else
            for (const QString& Word : Words)
                Context.Out << Word << '\n';
        return 0;
    }
    // The database gets the changes worked out from the old list and the new lines, not the lines
    // themselves. A false result from the write becomes an error, so the command ends with status
    // 0 only after a successful change.
    TSimpleSortStringList Changes;
    ExcludedWordChanges(Old, Lines, Changes);
    if (!ModifyExcludeWordList(Database, Changes, MMId))
        throw EMMError(QStringLiteral("The excluded words of MM package %1 could not be changed; they are as they were.").arg(MMId));
    return 0;
}
