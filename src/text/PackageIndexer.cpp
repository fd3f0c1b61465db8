/*
 * Turns the text fragments of one package into its sentence and paragraph index files and records
 * whether the result can be searched. IndexMMPackage clears the package's compiled flag, lets
 * IndexPackageTexts do the run, then carries the outcome into the configuration tables and into
 * the catalog's lists in memory. In the run each row of the package's LibText table passes through
 * a shared capture, which gathers new words and leaves two records to append to the files. A fresh
 * flag, passed by reference, tells the later steps whether the word list was started anew, since
 * that affects the other packages too.
 */
#include "text/PackageIndexer.h"

#include "app/ConfigStore.h"
#include "core/Errors.h"
#include "core/OstrelServices.h"
#include "core/SQLiteDatabase.h"
#include "core/UserInterface.h"
#include "packages/PackageCatalog.h"
#include "text/ExcludedWords.h"
#include "text/FragmentScan.h"
#include "text/IndexFiles.h"
#include "text/WordIndex.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QSaveFile>
#include <algorithm>
#include <cstdint>
#include <optional>

namespace {

// Resets the running flag however the run ends.
class TRunGuard {
public:
    // Holds a reference, so the flag must outlive the guard. Create it only after testing the
    // flag: a guard made by a refused second call would clear the flag of the run still in
    // progress.
    explicit TRunGuard(bool& AFlag) : FFlag(AFlag) { FFlag = true; }
    ~TRunGuard() { FFlag = false; }
    TRunGuard(const TRunGuard&) = delete;
    TRunGuard& operator=(const TRunGuard&) = delete;

private:
    bool& FFlag;
};

// QSaveFile writes to a temporary file, so opening leaves an existing index of that name untouched
// until CommitIndexFile.
void OpenIndexFile(QSaveFile& AFile)
{
    if (!AFile.open(QIODevice::WriteOnly))
        throw EFileError(QStringLiteral("Cannot create index file \"%1\": %2").arg(AFile.fileName(), AFile.errorString()));
}

void CommitIndexFile(QSaveFile& AFile)
{
    if (!AFile.commit())
        throw EFileError(QStringLiteral("Cannot write index file \"%1\": %2").arg(AFile.fileName(), AFile.errorString()));
}

// SQLite integers have 64 bits while the index keys have 32. A value such as 2147483648 raises an
// error here instead of wrapping to a negative key.
int32_t FragmentKey(const TSQLiteQuery& AQuery, int AColumn, const char* AName)
{
    const qint64 Value = AQuery.AsInt(AColumn);
    if (Value < INT32_MIN || Value > INT32_MAX)
        throw EMMError(QStringLiteral("%1 %2 of a fragment is out of range.").arg(QLatin1String(AName)).arg(Value));
    return static_cast<int32_t>(Value);
}

// Package IDs count from 1 and the image list from 0, so ID 3 clears element 2. An ID outside the
// list is ignored.
void ResetImage(std::vector<TIndexImageRef>& AImages, int AMMId)
{
    if (AMMId >= 1 && static_cast<size_t>(AMMId) <= AImages.size())
        AImages[static_cast<size_t>(AMMId) - 1].reset();
}

}  // namespace

TPackageIndexer::TPackageIndexer(const QString& AAppPath, TConfigStore& AConfig, TPackageCatalog& ACatalog,
                                 TWordIndex& AWordIndex, TTextLists& ATextLists, TUserInterface& AUI)
    : FAppPath(AAppPath), FConfig(AConfig), FCatalog(ACatalog), FWordIndex(AWordIndex), FTextLists(ATextLists), FUI(AUI)
{
}

QString TPackageIndexer::LogFileName(const QString& AAppPath, int AMMId)
{
    return AAppPath + QStringLiteral("/index") + QString::number(AMMId) + QStringLiteral(".log");
}

// Gives about 300 progress updates per run: 90000 rows give a step of 300. Below 300 rows the
// division yields 0, and the minimum of 1 keeps the caller's modulo from dividing by zero.
qint64 TPackageIndexer::ProgressStep(qint64 ATotal)
{
    return std::max<qint64>(ATotal / 300, 1);
}

bool TPackageIndexer::IndexMMPackage(int AMMId)
{
    if (FRunning)
        throw EMMError(QStringLiteral("An MM package is being indexed already; wait until that run has ended."));
    // Package 1 needs only the connection; other IDs must also be in the list of additional
    // packages.
    if (!FCatalog.IsConnected() || (AMMId != 1 && FCatalog.GlobalAdditionalMMIds.IndexOf(AMMId) < 0))
        throw EMMError(QStringLiteral("MM package %1 is not connected; it cannot be indexed.").arg(AMMId));

    // Cleared before the run touches anything, so a process that dies midway leaves the package
    // marked as not compiled.
    FConfig.ConfigDatabase().Exec(QStringLiteral("UPDATE MMPacks SET MMCompiled=0 WHERE MMID=%1").arg(AMMId));
    // Package 1 always starts a new word list. For another package the run itself may set this to
    // true, when no word list file exists, so the value must be read after the call.
    bool Fresh = AMMId == 1;
    bool Completed = false;
    try {
        Completed = IndexPackageTexts(AMMId, Fresh);
    } catch (...) {
        // The run's error is the one the caller sees; marking the package is best effort.
        try {
            SetCompiledFlags(AMMId, false, Fresh);
        } catch (const EMMError&) {
        }
        UpdateCatalogLists(AMMId, false, Fresh);
        throw;
    }
    SetCompiledFlags(AMMId, Completed, Fresh);
    UpdateCatalogLists(AMMId, Completed, Fresh);
    return Completed;
}

// Applies the outcome to both tables in one transaction. Suppose package 3 completes: with an
// existing word list only its own row becomes 1; with a fresh list the other rows also become 0.
// If it does not complete, its row becomes 0, and the remaining rows follow only when the list was
// fresh or the package is number 1.
void TPackageIndexer::SetCompiledFlags(int AMMId, bool ACompleted, bool AFresh)
{
    TSQLiteDatabase& Config = FConfig.ConfigDatabase();
    TSQLiteTransaction Transaction(Config);
    for (const char* Table : {"MMPacks", "MMPacks_Backup"}) {
        const QString Update = QStringLiteral("UPDATE %1 SET MMCompiled=").arg(QLatin1String(Table));
        if (ACompleted) {
            Config.Exec(Update + QStringLiteral("1 WHERE MMID=%1").arg(AMMId));
            // A new word list renumbers the words: every other package's index is stale.
            if (AFresh)
                Config.Exec(Update + QStringLiteral("0 WHERE MMID<>%1").arg(AMMId));
        } else {
            Config.Exec(Update + QStringLiteral("0 WHERE MMID=%1").arg(AMMId));
            // Without a WHERE clause this covers every row of the table.
            if (AMMId == 1 || AFresh)
                Config.Exec(Update + QStringLiteral("0"));
        }
    }
    Transaction.Commit();
}

// Keeps the lists read at connection time in step with the tables, so that a search in the
// same session never reads an index that no longer matches the word list.
void TPackageIndexer::UpdateCatalogLists(int AMMId, bool ACompleted, bool AFresh)
{
    // Must select the same packages as SetCompiledFlags, or the lists in memory and the tables
    // would disagree.
    const bool AllStale = AFresh || (!ACompleted && AMMId == 1);
    for (int I = 0; I < FCatalog.GlobalDataPathList.Count(); ++I) {
        const int MMId = I + 1;
        if (MMId != AMMId && !AllStale)
            continue;
        // Only the package just completed can get 1; any other package reached here is stale.
        const int Compiled = MMId == AMMId && ACompleted ? 1 : 0;
        FCatalog.GlobalDataPathList.SetIntObject(I, Compiled);
        if (I < FCatalog.GlobalMMPackNameList.Count())
            FCatalog.GlobalMMPackNameList.SetIntObject(I, Compiled);
        // Dropped for the completed package as well, because its files have just been replaced and
        // a loaded image would still hold the old content.
        ResetImage(FCatalog.GlobalSMemoryList, MMId);
        ResetImage(FCatalog.GlobalPMemoryList, MMId);
        // The ID is added only when absent, so indexing a package again creates no duplicate.
        if (Compiled == 0)
            FCatalog.GlobalCompiledMMPackIDList.Remove(MMId);
        else if (FCatalog.GlobalCompiledMMPackIDList.IndexOf(MMId) < 0)
            FCatalog.GlobalCompiledMMPackIDList.Add(MMId);
    }
}

// Returns true when the index was committed and false when the user cancelled; errors are raised
// after the closing steps have run. AFresh comes in as the caller's wish and is set to true if the
// word list had to be started anew.
bool TPackageIndexer::IndexPackageTexts(int AMMId, bool& AFresh)
{
    if (FRunning)
        throw EMMError(QStringLiteral("An MM package is being indexed already; wait until that run has ended."));
    TRunGuard Guard(FRunning);
    FLastRun = TIndexRunTotals();
    bool Completed = false;

    FUI.ProgressStart(QLatin1String(ProgressCaption));
    FUI.ProgressSet(0);
    FUI.ProcessEvents();
    QElapsedTimer Timer;
    Timer.start();

    // The index files are written under temporary names and replace the old ones only when
    // every fragment is in them; a cancelled or failed run leaves the old files as they were.
    QSaveFile SentenceFile(SentenceIndexFileName(FAppPath, AMMId));
    QSaveFile ParagraphFile(ParagraphIndexFileName(FAppPath, AMMId));
    // Stays empty until the word list is ready, so the closing steps can tell whether a failure
    // came before any capturing.
    std::optional<TIndexCapture> Capture;

    // Closing steps shared by the completed, cancelled and failed run. The totals are copied
    // before the capture is destroyed, and the words are counted after it, when the new ones are
    // in the list. The log is written ahead of the consistency check, so it exists even if that
    // check raises.
    auto Finish = [&]() {
        FUI.ProgressEnd();
        if (Capture) {
            FLastRun.GlobalTempWordCount = Capture->GlobalTempWordCount;
            FLastRun.GlobalTempCharCount = Capture->GlobalTempCharCount;
            Capture.reset();  // the new words enter the word list
        }
        // Not updated while indexing: reloaded from the files on next need.
        FWordIndex.GlobalWordListNODC.Clear();
        FWordIndex.GlobalWordListDC_ID_Table.Clear();
        FWordIndex.GlobalWordListNODC_ID_Table.Clear();
        FLastRun.ElapsedMs = Timer.elapsed();
        FLastRun.UniqueWords = FWordIndex.GlobalWordList->Count();
        WriteLog(AMMId, Completed);
        // Words and counters belong together by position, so unequal counts must not reach the
        // saved counter file.
        if (FWordIndex.GlobalWordList->Count() != FWordIndex.GlobalWordListCounter.Count())
            throw EMMError(QLatin1String(CounterMismatchText));
        FWordIndex.SaveWordListCounter();
    };

    try {
        OpenIndexFile(SentenceFile);
        OpenIndexFile(ParagraphFile);
        // Declared inside the try block, so both buffers are gone before the closing steps run and
        // before the files they write to are destroyed.
        TFileStreamBuffer SentenceWriter(WriteBufferSize, &SentenceFile);
        TFileStreamBuffer ParagraphWriter(WriteBufferSize, &ParagraphFile);
        SentenceWriter.StartWrite();
        ParagraphWriter.StartWrite();

        TSQLiteDatabase& Database = FCatalog.Database();
        // Only the package's own excluded words apply while it is indexed.
        LoadExcludeWordList(Database, FWordIndex.GlobalExcludeWordList, AMMId, true);
        const QString Table = TPackageCatalog::TableName(AMMId, QStringLiteral("LibText"));
        FLastRun.Records = Database.QueryInt(QStringLiteral("SELECT COUNT(*) FROM ") + Table);
        const qint64 Step = ProgressStep(FLastRun.Records);

        FWordIndex.UseWordList(false);
        TSimpleSortStringList& WordList = FWordIndex.GlobalWordListDC;
        // An existing word list is extended so that the word numbers used by other packages'
        // indexes stay valid. It is loaded only if memory holds none.
        if (QFile::exists(FWordIndex.WordListPath()) && !AFresh) {
            if (WordList.Count() == 0)
                FWordIndex.LoadWordList(false, false);
            // Counters of words that a cancelled run never saved belong to no word of the
            // list; dropping them lets the counts agree again as new words are added.
            if (FWordIndex.GlobalWordListCounter.Count() > WordList.Count())
                FWordIndex.GlobalWordListCounter.SetCount(WordList.Count());
        } else {
            // Reported back to the caller, which then marks the other packages as stale.
            AFresh = true;
            WordList.Clear();
            FWordIndex.GlobalWordListCounter.Clear();
        }
        // Created only now because it works on the lists as they were just loaded, trimmed or
        // cleared.
        Capture.emplace(WordList, FWordIndex.GlobalWordListCounter, FWordIndex.GlobalExcludeWordList);

        // Forward-only: one fragment in memory at a time, in the table's natural order.
        TSQLiteQuery Query(Database, QStringLiteral("SELECT LibId, FragId, FragText FROM ") + Table);
        bool Cancelled = false;
        while (Query.Next()) {
            const int32_t LibId = FragmentKey(Query, 0, "LibId");
            const int32_t FragId = FragmentKey(Query, 1, "FragId");
            const QByteArray Bytes = Query.AsBlob(2);
            // Counts the stored UTF-8 bytes, which differ from the length of the decoded text as
            // soon as it has non-ASCII characters.
            FLastRun.TextBytes += Bytes.size();
            QString Text = QString::fromUtf8(Bytes);
            // Leaves the fragment's two records in the capture's sentence and paragraph memory,
            // which are appended next.
            ProcessFragmentText(FTextLists, LibId, FragId, &*Capture, Text);
            try {
                SentenceWriter.WriteBuffer(Capture->GlobalSMemory.Data(), Capture->GlobalSMemory.ByteLength());
                ParagraphWriter.WriteBuffer(Capture->GlobalPMemory.Data(), Capture->GlobalPMemory.ByteLength());
            } catch (const EMMError&) {
                // Names the fragment and the length of its sentence record before the error
                // travels on.
                FUI.ShowInfo(QStringLiteral("%1;%2;%3").arg(LibId).arg(FragId).arg(Capture->GlobalSMemory.ByteLength()));
                throw;
            }
            ++FLastRun.RowsRead;
            // Progress and cancelling are handled only at each step. With 90000 records, row 45000
            // shows 50 percent. The cap at 100 covers a row count above the earlier COUNT.
            if (FLastRun.RowsRead % Step == 0) {
                const qint64 Percent = FLastRun.Records > 0 ? FLastRun.RowsRead * 100 / FLastRun.Records : 100;
                FUI.ProgressSet(static_cast<int>(std::min<qint64>(Percent, 100)));
                if (FUI.ProgressCancelled()) {
                    Cancelled = true;
                    break;
                }
            }
        }
        // The order matters: the buffers are flushed before the files are committed, and the
        // checksums follow once the new files are in place. Completed is set last, so an error in
        // any of these steps still counts as not completed. After a cancel nothing is committed
        // and QSaveFile discards the temporary files.
        if (!Cancelled) {
            SentenceWriter.FinishWrite();
            ParagraphWriter.FinishWrite();
            CommitIndexFile(SentenceFile);
            CommitIndexFile(ParagraphFile);
            StoreIndexChecksums(FAppPath, AMMId);
            Capture->Commit();
            FWordIndex.SaveWordList();
            Completed = true;
        }
    } catch (...) {
        try {
            Finish();
        } catch (const EMMError&) {
            // The first error is the one reported.
        }
        throw;
    }
    // Outside the try block, so an error raised by the closing steps reaches the caller without
    // running them twice.
    Finish();
    return Completed;
}

// Relies on the totals that the closing steps put into FLastRun beforehand. Pages are whole units
// of 1800 characters, so 4500 characters count as 2. The unique words are those of the entire word
// list, not of this package alone. A run that did not complete gets only the date and the
// cancelled text.
void TPackageIndexer::WriteLog(int AMMId, bool ACompleted) const
{
    const QLocale Locale = QLocale::system();
    const QDateTime Now = QDateTime::currentDateTime();
    const QString Date = QStringLiteral("Date: ") + Locale.toString(Now.date(), QLocale::ShortFormat) +
                         QLatin1Char(' ') + Locale.toString(Now.time(), QLocale::LongFormat);
    QStringList Lines{Date};
    if (ACompleted) {
        Lines << QStringLiteral("Total words: %1").arg(FLastRun.GlobalTempWordCount)
              << QStringLiteral("Total pages: %1").arg(FLastRun.GlobalTempCharCount / 1800)
              << QStringLiteral("Unique words:%1").arg(FLastRun.UniqueWords)
              << QStringLiteral("Indexing time = ") + Locale.toString(FLastRun.ElapsedMs / 1000.0, 'f', 2)
              << QStringLiteral("Record count: %1").arg(FLastRun.Records);
    } else {
        Lines << QLatin1String(CancelledText);
    }
    TOstrelServices::SaveUTF8StrToFile(LogFileName(FAppPath, AMMId), Lines.join(QStringLiteral("\n\r")).toUtf8());
}
