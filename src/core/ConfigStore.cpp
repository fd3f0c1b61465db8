/*
 * Keeps program options and the search history in one SQLite database, reached through a single
 * connection. Opening checks that the expected tables exist, and loading the options keeps two
 * copies, the current values and those read from the file. Saving options writes the differences
 * between the two copies, while the search history is rewritten whole, either replaced or merged
 * with what is stored. Opening and loading raise exceptions; the saves catch the program's own
 * errors and return false instead.
 */
#include "core/ConfigStore.h"

#include "core/StringHelpers.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace {

const char* const ConfigTables[] = {"Options", "SearchHistory", "MMPacks", "MMPacks_Backup"};

bool TableExists(TSQLiteDatabase& ADatabase, const QString& ATable)
{
    // SQLite compares the name with regard to case here, so a table created as "options" does not
    // count as "Options".
    TSQLiteQuery Query(ADatabase, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type='table' AND name=?"));
    Query.BindText(1, ATable);
    return Query.Next() && Query.AsInt(0) == 1;
}

} // namespace

// The first spelling met is the one kept, and session entries go in first, so they win over stored
// ones. With session "Cough", stored "cough" and "Fever" and a limit of 2, the result is "Cough",
// "Fever". Duplicates within either list are dropped too.
QStringList MergedSearchHistory(const QStringList& ASessionEntries, const QStringList& AStored, int AMaxCount)
{
    QStringList Merged;
    const auto Add = [&Merged](const QString& AEntry) {
        for (const QString& Present : std::as_const(Merged))
            if (Present.compare(AEntry, Qt::CaseInsensitive) == 0)
                return;
        Merged << AEntry;
    };
    for (const QString& Entry : ASessionEntries)
        Add(Entry);
    for (const QString& Entry : AStored)
        Add(Entry);
    // Cutting after the merge drops the entries at the end, which are stored ones before session
    // ones. A negative limit counts as 0 and empties the list.
    if (Merged.size() > AMaxCount)
        Merged.resize(std::max(AMaxCount, 0));
    return Merged;
}

TConfigStore::TConfigStore(const QString& AAppPath) : FAppPath(AAppPath)
{
    FDatabase.SetBusyTimeout(BusyTimeoutMs);
}

QString TConfigStore::ConfigFileName() const
{
    return FAppPath + QLatin1Char('/') + QLatin1String(FileName);
}

void TConfigStore::OpenConfigDatabase()
{
    CloseConfigDatabase();
    const QString Path = ConfigFileName();
    if (!QFileInfo(Path).isFile())
        throw EFileError(
            QCoreApplication::translate("TConfigStore", "Configuration database \"%1\" does not exist.").arg(Path));
    // The missing table is only noted inside the try block and raised after it. Thrown inside, the
    // error would be caught below and wrapped in a second message with the file's name.
    const char* MissingTable = nullptr;
    try {
        FDatabase.Open(Path);  // with the busy time-out set before the first read
        for (const char* Table : ConfigTables) {
            if (!TableExists(FDatabase, QLatin1String(Table))) {
                MissingTable = Table;
                break;
            }
        }
    } catch (const EDatabaseError& E) {
        // SQLite's own message (it keeps its result code, " 26 " for a wrong key) after the file's name.
        FDatabase.Close();
        throw EDatabaseError(
            QCoreApplication::translate("TConfigStore", "Configuration database \"%1\": %2").arg(Path, E.Message()),
            E.Code());
    }
    if (MissingTable) {
        FDatabase.Close();
        throw EDatabaseError(
            QCoreApplication::translate("TConfigStore", "Configuration database \"%1\" has no table \"%2\".")
                .arg(Path, QLatin1String(MissingTable)),
            1);
    }
}

void TConfigStore::CloseConfigDatabase()
{
    FDatabase.Close();
}

TSQLiteDatabase& TConfigStore::ConfigDatabase()
{
    if (!FDatabase.IsOpen())
        throw EDatabaseError(QCoreApplication::translate("TConfigStore", "Configuration database \"%1\" is not open.")
                                 .arg(ConfigFileName()),
                             21);
    return FDatabase;
}

void TConfigStore::EnsureOption(const QString& AKey, const QString& AValue)
{
    TSQLiteDatabase& Database = ConfigDatabase();
    qint64 Count = 0;
    {
        // The inner block ends the count query before the insert is prepared on the same
        // connection.
        TSQLiteQuery Query(Database, QStringLiteral("SELECT COUNT(*) FROM Options WHERE PropertyName=?"));
        Query.BindText(1, AKey);
        if (Query.Next())
            Count = Query.AsInt(0);
    }
    if (Count == 0) {
        TSQLiteQuery Insert(Database, QStringLiteral("INSERT INTO Options VALUES (?, ?)"));
        Insert.BindText(1, AKey);
        Insert.BindText(2, AValue);
        Insert.Execute();
    }
}

void TConfigStore::LoadOptions()
{
    // Cleared before anything can throw: if loading stops halfway, the flag stays false and
    // SaveOptions writes nothing.
    FOptionsLoaded = false;
    EnsureOption(QStringLiteral("AutoSuggest"), QStringLiteral("TRUE"));
    // Added after the first installations: without its row the option could not be saved.
    EnsureOption(QStringLiteral("InterfaceLanguage"), QString());
    TSQLiteQuery Query(ConfigDatabase(), QStringLiteral("SELECT PropertyName, ValueStr FROM Options"));
    while (Query.Next())
        SetProgramOption(GlobalProgramOptionsItem, Query.AsText(0), Query.AsText(1));
    // The copy is taken after the last row, so the two records are equal here and a later
    // difference is a change made by the program.
    GlobalProgramOptionsItemBackup = GlobalProgramOptionsItem;
    FOptionsLoaded = true;
}

QStringList TConfigStore::OptionUpdateStatements() const
{
    QStringList Statements;
    for (const QString& Key : ProgramOptionKeys()) {
        const QString Value = ProgramOptionText(GlobalProgramOptionsItem, Key);
        // Both values are compared in their stored text form, so a field whose text is unchanged
        // produces no statement.
        if (Value != ProgramOptionText(GlobalProgramOptionsItemBackup, Key))
            Statements << QStringLiteral("UPDATE Options SET ValueStr='") + Apostrofy(Value) +
                              QStringLiteral("' WHERE PropertyName='") + Key + QLatin1Char('\'');
    }
    return Statements;
}

bool TConfigStore::SaveOptions()
{
    // True here means there was nothing to save; false is left for a batch that failed.
    if (!FOptionsLoaded || !FDatabase.IsOpen())
        return true;
    const QStringList Statements = OptionUpdateStatements();
    if (Statements.isEmpty())
        return true;
    return RunBatch(Statements);
}

bool TConfigStore::RunBatch(const QStringList& AStatements)
{
    try {
        TSQLiteTransaction Transaction(FDatabase);
        for (const QString& Statement : AStatements)
            FDatabase.Exec(Statement);
        Transaction.Commit();
        return true;
    } catch (const EMMError&) {
        // The transaction's destructor rolled back; a failed save is not reported.
        return false;
    }
}

void TConfigStore::LoadSearchHistory(QStringList& AList)
{
    TSQLiteQuery Query(ConfigDatabase(), QStringLiteral("SELECT ValueStr FROM SearchHistory ORDER BY SID"));
    AList.clear();
    while (Query.Next())
        AList << Query.AsText(0);
}

void TConfigStore::WriteSearchHistory(const QStringList& AList)
{
    // Runs on the caller's transaction, so a failure after the DELETE can still be rolled back to
    // the old rows. Each entry's place becomes its SID: three entries get 1, 2 and 3, the order in
    // which LoadSearchHistory reads them back.
    FDatabase.Exec(QStringLiteral("DELETE FROM SearchHistory"));
    TSQLiteQuery Insert(FDatabase, QStringLiteral("INSERT INTO SearchHistory VALUES (?, ?)"));
    for (int i = 0; i < AList.size(); ++i) {
        // SQLite refuses new values on a statement that has run and not been reset, so the reset
        // comes before the binding.
        Insert.Reset();
        Insert.BindInt(1, i + 1);
        Insert.BindText(2, AList[i]);
        Insert.Execute();
    }
}

bool TConfigStore::SaveSearchHistory(const QStringList& AList)
{
    if (!FDatabase.IsOpen())
        return false;
    try {
        TSQLiteTransaction Transaction(FDatabase);
        WriteSearchHistory(AList);
        Transaction.Commit();
        return true;
    } catch (const EMMError&) {
        return false;
    }
}

// BEGIN IMMEDIATE takes the write lock before the table is read, so no other program can
// store an entry between the read and the write.
bool TConfigStore::MergeSearchHistory(const QStringList& ASessionEntries, int AMaxCount)
{
    if (!FDatabase.IsOpen())
        return false;
    try {
        // Has its own try block because a failed BEGIN leaves no transaction of this call to roll
        // back.
        FDatabase.Exec(QStringLiteral("BEGIN IMMEDIATE"));
    } catch (const EMMError&) {
        return false;
    }
    try {
        QStringList Stored;
        LoadSearchHistory(Stored);
        WriteSearchHistory(MergedSearchHistory(ASessionEntries, Stored, AMaxCount));
        FDatabase.Exec(QStringLiteral("COMMIT"));
        return true;
    } catch (const EMMError&) {
        // SQLite may already have ended the transaction after some errors, and ROLLBACK then fails
        // itself. That second error is swallowed so that the caller still gets false.
        try {
            FDatabase.Exec(QStringLiteral("ROLLBACK"));
        } catch (const EMMError&) {
        }
        return false;
    }
}
