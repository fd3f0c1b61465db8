// Commands of the indexer and the word index: indexing a package, dumping an index file,
// listing the word list, reading and replacing a package's excluded words.
#include "cli/CommandRegistry.h"

#include "core/OstrelServices.h"
#include "text/ExcludedWords.h"
#include "text/IndexFiles.h"
#include "text/PackageIndexer.h"
#include "text/WordIndex.h"

#include <QFile>

namespace {

int PackageArgument(const QString& AText)
{
    bool Ok = false;
    const int Value = AText.toInt(&Ok);
    if (!Ok || Value < 1)
        throw ECliUsage(QStringLiteral("MMID must be a package number from 1 on, not \"%1\"").arg(AText));
    return Value;
}

// Connects the packages as start-up does and checks that AMMId is one of them.
TPackageCatalog& ConnectPackage(TCliContext& AContext, int AMMId)
{
    TPackageCatalog& Catalog = AContext.Engine().Packages();
    Catalog.ReconnectDatabases();
    if (AMMId != 1 && Catalog.GlobalAdditionalMMIds.IndexOf(AMMId) < 0)
        throw EMMError(QStringLiteral("MM package %1 is not installed.").arg(AMMId));
    return Catalog;
}

}  // namespace

LEXORA_CLI_COMMAND(Index, "index", "index MMID", "indexes the package; progress NN% lines on stderr; then the log text")
{
    if (Context.Args.size() != 1)
        throw ECliUsage(QStringLiteral("index takes one argument: MMID"));
    const int MMId = PackageArgument(Context.Args[0]);
    ConnectPackage(Context, MMId);
    const bool Completed = Context.Engine().Indexer().IndexMMPackage(MMId);
    const QByteArray Log = TOstrelServices::LoadUTF8StrFromFile(TPackageIndexer::LogFileName(Context.AppPath, MMId));
    Context.Out << DisplayLineBreaks(QString::fromUtf8(Log)) << '\n';
    return Completed ? 0 : 1;
}

LEXORA_CLI_COMMAND(DumpIndex, "dump-index", "dump-index FILE",
                   "a sentence or paragraph index file: per record its ids and length, then its units")
{
    if (Context.Args.size() != 1)
        throw ECliUsage(QStringLiteral("dump-index takes one argument: FILE"));
    // Loading checks every length, so the walk below stays inside the file.
    const TIndexImageRef Image = TIndexImage::LoadFromFile(Context.Args[0]);
    const int32_t* P = Image->Data();
    const int32_t* const End = P + Image->IntCount();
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

LEXORA_CLI_COMMAND(Words, "words", "words [--nodc] [PREFIX]",
                   "word-list entries in list order: word, id and count (empty when counters are unusable)")
{
    bool NODC = false;
    QString Prefix;
    bool HavePrefix = false;
    for (const QString& Arg : Context.Args) {
        if (Arg == QLatin1String("--nodc"))
            NODC = true;
        else if (Arg.startsWith(QLatin1String("--")))
            throw ECliUsage(QStringLiteral("unknown option \"%1\"").arg(Arg));
        else if (HavePrefix)
            throw ECliUsage(QStringLiteral("more than one prefix given (\"%1\")").arg(Arg));
        else {
            Prefix = Arg;
            HavePrefix = true;
        }
    }
    TWordIndex& Index = Context.Engine().WordIndex();
    Index.LoadWordList(NODC, false);
    Index.UseWordList(NODC);
    const TSimpleSortStringList& List = *Index.GlobalWordList;
    const bool Counted = Index.CountersUsable();
    int First = 0;
    List.Find(Prefix, First);
    // The list is sorted by code units, so the entries with the prefix form one block.
    for (int I = First; I < List.Count() && List.Strings(I).startsWith(Prefix); ++I) {
        const auto Id = static_cast<int>(List.IntObject(I));
        Context.Out << List.Strings(I) << '\t' << Id << '\t';
        if (Counted && Id >= 1 && Id <= Index.GlobalWordListCounter.Count())
            Context.Out << Index.GlobalWordListCounter[Id - 1];
        Context.Out << '\n';
    }
    return 0;
}

LEXORA_CLI_COMMAND(Excluded, "excluded", "excluded MMID [--set FILE]",
                   "the package's excluded words, sorted; with --set, replaces them by the lines of FILE")
{
    const QStringList& Args = Context.Args;
    if (Args.size() != 1 && !(Args.size() == 3 && Args[1] == QLatin1String("--set")))
        throw ECliUsage(QStringLiteral("excluded takes MMID, optionally followed by --set FILE"));
    const int MMId = PackageArgument(Args[0]);
    QStringList Lines;
    if (Args.size() == 3) {
        QFile File(Args[2]);
        if (!File.open(QIODevice::ReadOnly))
            throw EFileError(QStringLiteral("Cannot open file \"%1\". %2").arg(Args[2], File.errorString()));
        for (QString Line : QString::fromUtf8(File.readAll()).split(QLatin1Char('\n'))) {
            if (Line.endsWith(QLatin1Char('\r')))
                Line.chop(1);
            Lines << Line;
        }
    }
    TSQLiteDatabase& Database = ConnectPackage(Context, MMId).Database();
    TSimpleSortStringList Old;
    LoadExcludeWordList(Database, Old, MMId, true);
    if (Args.size() == 1) {
        for (int I = 0; I < Old.Count(); ++I)
            Context.Out << Old.Strings(I) << '\n';
        return 0;
    }
    TSimpleSortStringList Changes;
    ExcludedWordChanges(Old, Lines, Changes);
    if (!ModifyExcludeWordList(Database, Changes, MMId))
        throw EMMError(QStringLiteral("The excluded words of MM package %1 could not be changed; they are as they were.").arg(MMId));
    return 0;
}
