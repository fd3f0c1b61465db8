#include "packages/PackageIndexer.h"

#include "core/ConfigStore.h"
#include "core/Errors.h"
#include "core/FileStreamBuffer.h"
#include "core/FileWriter.h"
#include "core/SQLiteDatabase.h"
#include "core/UserInterface.h"
#include "core/WholeFile.h"
#include "packages/ExcludedWords.h"
#include "packages/PackageCatalog.h"
#include "text/FragmentScan.h"
#include "text/IndexFiles.h"
#include "text/IndexPipeline.h"
#include "text/IndexerLock.h"
#include "text/WordIndex.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdint>
#include <optional>

namespace {

// Resets a flag however the run ends.
class TFlagGuard {
public:
    explicit TFlagGuard(bool& AFlag) : FFlag(AFlag) { FFlag = true; }
    ~TFlagGuard() { FFlag = false; }
    TFlagGuard(const TFlagGuard&) = delete;
    TFlagGuard& operator=(const TFlagGuard&) = delete;

private:
    bool& FFlag;
};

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

qint64 TPackageIndexer::ProgressStep(qint64 ATotal)
{
    return std::max<qint64>(ATotal / 300, 1);
}

bool TPackageIndexer::IndexMMPackage(int AMMId)
{
    if (FRunning)
        throw EMMError(TIndexerLock::AlreadyRunningText(QCoreApplication::applicationPid()));
    TIndexerLock Lock(FAppPath);
    TFlagGuard Locked(FLocked);
    // Package 1 left out (its key fails) is an empty stand-in: indexing it would empty the index.
    if (!FCatalog.IsConnected() || FCatalog.PackagePath(AMMId).isEmpty() ||
        (AMMId != 1 && FCatalog.GlobalAdditionalMMIds.IndexOf(AMMId) < 0))
        throw EMMError(
            QCoreApplication::translate("TPackageIndexer", "MM package %1 is not connected; it cannot be indexed.")
                .arg(AMMId));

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
    if (Completed)
        Step(TIndexStep::MarkIndexed);
    SetCompiledFlags(AMMId, Completed, Fresh);
    UpdateCatalogLists(AMMId, Completed, Fresh);
    return Completed;
}

void TPackageIndexer::Step(TIndexStep AStep) const
{
    if (FStepHook)
        FStepHook(AStep);
}

// Before a run writes anything: the package's old files no longer count, and a new word list
// renumbers the words, so then no package's files count until it is indexed again.
void TPackageIndexer::MarkNotIndexed(int AMMId, bool AFresh)
{
    Step(TIndexStep::MarkNotIndexed);
    TSQLiteDatabase& Config = FConfig.ConfigDatabase();
    TSQLiteTransaction Transaction(Config);
    for (const char* Table : {"MMPacks", "MMPacks_Backup"}) {
        const QString Update = QStringLiteral("UPDATE %1 SET MMCompiled=0").arg(QLatin1String(Table));
        Config.Exec(AFresh ? Update : Update + QStringLiteral(" WHERE MMID=%1").arg(AMMId));
    }
    Transaction.Commit();
}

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
    const bool AllStale = AFresh || (!ACompleted && AMMId == 1);
    for (int I = 0; I < FCatalog.GlobalDataPathList.Count(); ++I) {
        const int MMId = I + 1;
        if (MMId != AMMId && !AllStale)
            continue;
        const int Compiled = MMId == AMMId && ACompleted ? 1 : 0;
        FCatalog.GlobalDataPathList.SetIntObject(I, Compiled);
        if (I < FCatalog.GlobalMMPackNameList.Count())
            FCatalog.GlobalMMPackNameList.SetIntObject(I, Compiled);
        ResetImage(FCatalog.GlobalSMemoryList, MMId);
        ResetImage(FCatalog.GlobalPMemoryList, MMId);
        if (Compiled == 0)
            FCatalog.GlobalCompiledMMPackIDList.Remove(MMId);
        else if (FCatalog.GlobalCompiledMMPackIDList.IndexOf(MMId) < 0)
            FCatalog.GlobalCompiledMMPackIDList.Add(MMId);
    }
}

bool TPackageIndexer::IndexPackageTexts(int AMMId, bool& AFresh)
{
    if (FRunning)
        throw EMMError(TIndexerLock::AlreadyRunningText(QCoreApplication::applicationPid()));
    std::optional<TIndexerLock> Lock;
    if (!FLocked)
        Lock.emplace(FAppPath);
    TFlagGuard Running(FRunning);
    FLastRun = TIndexRunTotals();
    bool Completed = false;

    FUI.ProgressStart(QCoreApplication::translate("TPackageIndexer", ProgressCaption));
    FUI.ProgressSet(0);
    FUI.ProcessEvents();
    QElapsedTimer Timer;
    Timer.start();

    // The index files are written under temporary names and replace the old ones only when
    // every fragment is in them; a cancelled or failed run leaves the old files as they were.
    // What a killed run left is removed first (no other run can be writing these files).
    for (const QString& Name : {SentenceIndexFileName(FAppPath, AMMId), ParagraphIndexFileName(FAppPath, AMMId),
                                FWordIndex.WordListPath(), FWordIndex.CounterPath(), LogFileName(FAppPath, AMMId)})
        TFileWriter::RemoveLeftovers(Name);
    TFileWriter SentenceFile(SentenceIndexFileName(FAppPath, AMMId));
    TFileWriter ParagraphFile(ParagraphIndexFileName(FAppPath, AMMId));
    std::optional<TIndexCapture> Capture;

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
        Step(TIndexStep::WriteLog);
        WriteLog(AMMId, Completed);
        if (FWordIndex.GlobalWordList->Count() != FWordIndex.GlobalWordListCounter.Count())
            throw EMMError(QCoreApplication::translate("TPackageIndexer", CounterMismatchText));
        Step(TIndexStep::WriteCounters);
        FWordIndex.SaveWordListCounter();
    };

    try {
        SentenceFile.Open();
        ParagraphFile.Open();
        TFileStreamBuffer SentenceBuffer(WriteBufferSize, &SentenceFile);
        TFileStreamBuffer ParagraphBuffer(WriteBufferSize, &ParagraphFile);
        SentenceBuffer.StartWrite();
        ParagraphBuffer.StartWrite();

        TSQLiteDatabase& Database = FCatalog.Database();
        // Only the package's own excluded words apply while it is indexed.
        LoadExcludeWordList(Database, FWordIndex.GlobalExcludeWordList, AMMId, true);
        const QString Table = TPackageCatalog::TableName(AMMId, QStringLiteral("LibText"));
        FLastRun.Records = Database.QueryInt(QStringLiteral("SELECT COUNT(*) FROM ") + Table);
        const qint64 GaugeStep = ProgressStep(FLastRun.Records);

        FWordIndex.UseWordList(false);
        TSimpleSortStringList& WordList = FWordIndex.GlobalWordListDC;
        if (QFile::exists(FWordIndex.WordListPath()) && !AFresh) {
            // New words are appended to the word list the other packages were indexed
            // against: the file's, which another run may have extended since this process
            // read it, and never words that a cancelled run left in memory only.
            WordList.Clear();
            FWordIndex.LoadWordList(false, false);
            // Counters of words that a cancelled run never saved belong to no word of the
            // list; dropping them lets the counts agree again as new words are added.
            if (FWordIndex.GlobalWordListCounter.Count() > WordList.Count())
                FWordIndex.GlobalWordListCounter.SetCount(WordList.Count());
        } else {
            AFresh = true;
            WordList.Clear();
            FWordIndex.GlobalWordListCounter.Clear();
        }
        MarkNotIndexed(AMMId, AFresh);
        Capture.emplace(WordList, FWordIndex.GlobalWordListCounter, FWordIndex.GlobalExcludeWordList);

        Step(TIndexStep::ReadFragments);
        bool Cancelled = false;
        {
            // Declared after the reader so that it stops first on an error: the writer
            // still holds the buffers, the reader the connection.
            TFragmentReader Reader(Database, Table, FPipelined);
            TRecordWriter Writer(SentenceBuffer, ParagraphBuffer, FPipelined);
            auto ShowFailedRecord = [&]() {
                const QString Record = Writer.FailedRecordText();
                if (!Record.isEmpty())
                    FUI.ShowInfo(Record);
            };
            TFragmentRow Row;
            while (Reader.Next(Row)) {
                FLastRun.TextBytes += Row.Bytes;
                ProcessFragmentText(FTextLists, Row.LibId, Row.FragId, &*Capture, Row.Text);
                try {
                    Writer.Add(Row.LibId, Row.FragId, Capture->GlobalSMemory.Data(), Capture->GlobalSMemory.ByteLength(),
                               Capture->GlobalPMemory.Data(), Capture->GlobalPMemory.ByteLength());
                } catch (const EMMError&) {
                    ShowFailedRecord();
                    throw;
                }
                ++FLastRun.RowsRead;
                if (FLastRun.RowsRead % GaugeStep == 0) {
                    const qint64 Percent = FLastRun.Records > 0 ? FLastRun.RowsRead * 100 / FLastRun.Records : 100;
                    FUI.ProgressSet(static_cast<int>(std::min<qint64>(Percent, 100)));
                    if (FUI.ProgressCancelled()) {
                        Cancelled = true;
                        break;
                    }
                }
            }
            if (!Cancelled) {
                try {
                    Writer.Finish();
                } catch (const EMMError&) {
                    ShowFailedRecord();
                    throw;
                }
            }
        }
        if (!Cancelled) {
            Step(TIndexStep::ReplaceSentenceFile);
            SentenceFile.Commit();
            Step(TIndexStep::ReplaceParagraphFile);
            ParagraphFile.Commit();
            StoreIndexChecksums(FAppPath, AMMId);
            Capture->Commit();
            Step(TIndexStep::ReplaceWordList);
            FWordIndex.SaveWordList();
            Completed = true;
            if (FSideTableWriter) {
                Step(TIndexStep::WriteSideTables);
                try {
                    for (const QString& Name : {SentenceIndexFileName(FAppPath, AMMId), ParagraphIndexFileName(FAppPath, AMMId)})
                        FSideTableWriter(Name);
                } catch (const EFileError& E) {
                    FUI.ShowInfo(E.Message());
                }
            }
        }
    } catch (...) {
        try {
            Finish();
        } catch (const EMMError&) {
            // The first error is the one reported.
        }
        throw;
    }
    Finish();
    return Completed;
}

void TPackageIndexer::WriteLog(int AMMId, bool ACompleted) const
{
    // A fixed form, so that the log reads the same and can be compared whatever the locale.
    const QString Date =
        QStringLiteral("Date: ") + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    QStringList Lines{Date};
    if (ACompleted) {
        Lines << QStringLiteral("Total words: %1").arg(FLastRun.GlobalTempWordCount)
              << QStringLiteral("Total pages: %1").arg(FLastRun.GlobalTempCharCount / 1800)
              << QStringLiteral("Unique words:%1").arg(FLastRun.UniqueWords)
              << QStringLiteral("Indexing time = ") + QString::number(FLastRun.ElapsedMs / 1000.0, 'f', 2)
              << QStringLiteral("Record count: %1").arg(FLastRun.Records);
    } else {
        Lines << QLatin1String(CancelledText);
    }
    SaveUTF8StrToFile(LogFileName(FAppPath, AMMId), Lines.join(QStringLiteral("\n\r")).toUtf8());
}
