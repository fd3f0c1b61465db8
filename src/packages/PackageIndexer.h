#pragma once
// The package indexer: scans every fragment text of one package, extends the shared DC word
// list, writes the package's sentence and paragraph index files, the word list, its counters
// and the log "index<N>.log", and records the outcome in MMCompiled of MMPacks and
// MMPacks_Backup. Runs on the caller's thread; the user-interface port shows the progress
// and is asked for cancellation every (fragment count div 300) fragments. The log has the
// same form under every locale: the date as "yyyy-MM-dd HH:mm:ss", numbers with a point.
#include <QString>
#include <QtGlobal>

#include <functional>

class TConfigStore;
class TPackageCatalog;
class TTextLists;
class TUserInterface;
class TWordIndex;

// Totals of the last run, for the log, the command line and the benchmark.
struct TIndexRunTotals {
    qint64 Records = 0;     // fragments in the package (the count asked for before the run)
    qint64 RowsRead = 0;    // fragments indexed
    qint64 TextBytes = 0;   // bytes of FragText read (UTF-8 HTML)
    qint64 GlobalTempWordCount = 0;  // indexed word occurrences
    qint64 GlobalTempCharCount = 0;  // characters scanned for words
    qint64 ElapsedMs = 0;
    int UniqueWords = 0;    // entries of the word list at the end
};

// The steps of a run that change what other runs and searches see, in the order they are
// taken. Every package stays marked indexed only against the word list its index files were
// built with, wherever the run stops:
// - MarkNotIndexed: the package, and every package when a new word list is started, are
//   marked not indexed before anything is written;
// - the package's index files, then the word list, replace the old ones (the word list only
//   grows while no new one is started, so other packages' files stay valid); the side tables
//   of the new index files are written after them (WriteSideTables);
// - the log and the counters are written;
// - MarkIndexed: the package is marked indexed once all its files are in place.
enum class TIndexStep {
    MarkNotIndexed,
    ReadFragments,
    ReplaceSentenceFile,
    ReplaceParagraphFile,
    ReplaceWordList,
    WriteSideTables,
    WriteLog,
    WriteCounters,
    MarkIndexed,
};

class TPackageIndexer {
public:
    static constexpr const char* ProgressCaption = QT_TRANSLATE_NOOP("TPackageIndexer", "MM package indexing progress");
    static constexpr const char* CancelledText = "Indexing cancelled by user.";
    // Shown through QCoreApplication::translate("TPackageIndexer", CounterMismatchText).
    static constexpr const char* CounterMismatchText = QT_TRANSLATE_NOOP("TPackageIndexer", "Non-critical error #124");
    // Size of each index file's write buffer.
    static constexpr int WriteBufferSize = 10000000;

    TPackageIndexer(const QString& AAppPath, TConfigStore& AConfig, TPackageCatalog& ACatalog, TWordIndex& AWordIndex,
                    TTextLists& ATextLists, TUserInterface& AUI);
    TPackageIndexer(const TPackageIndexer&) = delete;
    TPackageIndexer& operator=(const TPackageIndexer&) = delete;

    // Indexes package AMMId (attached on the catalog's connection) and sets MMCompiled in
    // both package tables: package 1 always starts a new word list, which marks every other
    // package not indexed. The catalog's per-package flags and GlobalCompiledMMPackIDList
    // follow the tables, and index images that the run made stale are dropped. Returns true
    // when every fragment was indexed; errors pass on after the package is marked not indexed.
    // Holds the folder's indexer lock (IndexerLock.h) from start to end.
    bool IndexMMPackage(int AMMId);

    // The run itself. AFresh in: start a new word list; out: a new word list was started.
    // True when every fragment was indexed. A second run while one is under way, in this
    // process or another on the same folder, is refused before anything changes.
    bool IndexPackageTexts(int AMMId, bool& AFresh);

    static QString LogFileName(const QString& AAppPath, int AMMId);
    // Fragments between two progress updates: ATotal div 300, at least 1.
    static qint64 ProgressStep(qint64 ATotal);

    const TIndexRunTotals& LastRun() const { return FLastRun; }
    bool IsRunning() const { return FRunning; }

    // Reading the fragments and writing the records on threads of their own beside the scan
    // (the default), or all on the caller's thread. The files are the same either way.
    void SetPipelined(bool APipelined) { FPipelined = APipelined; }
    bool IsPipelined() const { return FPipelined; }

    // Called on the caller's thread just before each step is taken (tests stop a run there).
    using TStepHook = std::function<void(TIndexStep)>;
    void SetStepHook(TStepHook AHook) { FStepHook = std::move(AHook); }

    // Writes the search's side tables beside an index file the run has just put in place
    // (the engine root installs the search's writer, which lives on a higher floor); raises
    // EFileError when one cannot be written, which the run reports and survives (the search
    // then builds the table on loading).
    using TSideTableWriter = std::function<void(const QString& AIndexFileName)>;
    void SetSideTableWriter(TSideTableWriter AWriter) { FSideTableWriter = std::move(AWriter); }

private:
    void Step(TIndexStep AStep) const;
    void MarkNotIndexed(int AMMId, bool AFresh);
    void SetCompiledFlags(int AMMId, bool ACompleted, bool AFresh);
    void UpdateCatalogLists(int AMMId, bool ACompleted, bool AFresh);
    void WriteLog(int AMMId, bool ACompleted) const;

    QString FAppPath;
    TConfigStore& FConfig;
    TPackageCatalog& FCatalog;
    TWordIndex& FWordIndex;
    TTextLists& FTextLists;
    TUserInterface& FUI;
    TIndexRunTotals FLastRun;
    bool FRunning = false;
    bool FLocked = false;  // the folder's indexer lock is held by IndexMMPackage
    bool FPipelined = true;
    TStepHook FStepHook;
    TSideTableWriter FSideTableWriter;
};
