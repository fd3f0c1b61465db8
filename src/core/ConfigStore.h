#pragma once
// The configuration database "config.db3" of the application folder (no key) with its four
// tables Options, SearchHistory, MMPacks and MMPacks_Backup, and the options record loaded
// from it. The program never creates these tables; the installation does.
//
// Use: OpenConfigDatabase(), then LoadOptions() and LoadSearchHistory() at start; the window
// applies GlobalProgramOptionsItem itself. At the end the window copies its button states
// into GlobalProgramOptionsItem and calls SaveOptions() and SaveSearchHistory(). Other
// subsystems run their MMPacks statements on ConfigDatabase().
#include "core/ProgramOptions.h"
#include "core/SQLiteDatabase.h"

#include <QString>
#include <QStringList>

// ASessionEntries (most recent first) in front of the AStored entries that are not among them
// (compared without regard to case, as the search box does), cut to AMaxCount entries.
QStringList MergedSearchHistory(const QStringList& ASessionEntries, const QStringList& AStored, int AMaxCount);

class TConfigStore {
public:
    static constexpr const char* FileName = "config.db3";
    // How long a statement waits for another program's write to end before it fails with
    // "database is locked".
    static constexpr int BusyTimeoutMs = 2000;

    explicit TConfigStore(const QString& AAppPath);
    TConfigStore(const TConfigStore&) = delete;
    TConfigStore& operator=(const TConfigStore&) = delete;

    // Closes the database if open, then opens "<app>/config.db3" without creating it, with
    // the busy time-out BusyTimeoutMs set before anything is read. A
    // missing file raises EFileError naming the file; a missing table raises EDatabaseError
    // naming the table (and the database stays closed).
    void OpenConfigDatabase();
    void CloseConfigDatabase();
    bool IsConfigDatabaseOpen() const { return FDatabase.IsOpen(); }
    QString ConfigFileName() const;
    // The open connection; raises EDatabaseError when it is not open.
    TSQLiteDatabase& ConfigDatabase();

    // Inserts the row (AKey, AValue) into Options when no row has that key.
    void EnsureOption(const QString& AKey, const QString& AValue);

    // Inserts AutoSuggest=TRUE and an empty InterfaceLanguage when missing, reads every row into GlobalProgramOptionsItem
    // and copies it into GlobalProgramOptionsItemBackup. A bad integer raises EConvertError;
    // the rows after it are not read and the backup is not taken.
    void LoadOptions();
    bool OptionsLoaded() const { return FOptionsLoaded; }

    // The UPDATE statements for every field of GlobalProgramOptionsItem that differs from the
    // backup, in save order, values quoted with apostrophes doubled.
    QStringList OptionUpdateStatements() const;
    // Runs OptionUpdateStatements() between BEGIN and COMMIT; ROLLBACK on any failure, which
    // is not reported (returns false). Runs nothing when nothing changed, when the database
    // is closed, or when the options were never loaded completely (so a failed load cannot
    // overwrite the stored values with defaults).
    bool SaveOptions();

    // Search history, SearchHistory ordered by SID (1 = first entry of the list).
    void LoadSearchHistory(QStringList& AList);
    // Replaces the stored history by AList in one transaction; ROLLBACK on any failure, which
    // is not reported (returns false).
    bool SaveSearchHistory(const QStringList& AList);
    // Stores the history of a program that shares config.db3 with others (the window and the
    // command line): in one write transaction the stored table is read again and becomes
    // MergedSearchHistory(ASessionEntries, stored, AMaxCount). What another program stored
    // since this one read the table is kept. ROLLBACK on any failure (returns false).
    bool MergeSearchHistory(const QStringList& ASessionEntries, int AMaxCount);

    TMMProgramOptionsItem GlobalProgramOptionsItem;        // current options
    TMMProgramOptionsItem GlobalProgramOptionsItemBackup;  // options as loaded

private:
    bool RunBatch(const QStringList& AStatements);
    // DELETE and INSERT of the whole table, inside the caller's transaction.
    void WriteSearchHistory(const QStringList& AList);
    QString FAppPath;
    TSQLiteDatabase FDatabase;
    bool FOptionsLoaded = false;
};
