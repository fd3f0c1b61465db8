/*
 * Creates the four configuration tables and fills two kinds of them: option rows and package rows.
 * CreateConfigTables must run before either insert function; ProgramOptionRows turns an options
 * record into the rows InsertOptionRows takes. No transaction is opened here, so a caller that
 * wants all rows or none has to open one.
 */
#include "core/ConfigSchema.h"

void CreateConfigTables(TSQLiteDatabase& ADatabase)
{
    // Without IF NOT EXISTS, a table that is already there makes this fail. No column is unique,
    // so the tables accept duplicate rows.
    ADatabase.Exec(QStringLiteral(
        "CREATE TABLE Options (PropertyName TEXT, ValueStr TEXT);"
        "CREATE TABLE SearchHistory (SID INTEGER, ValueStr TEXT);"
        "CREATE TABLE MMPacks (MMID INTEGER, MMName TEXT, MMPath TEXT, MMCompiled INTEGER);"
        "CREATE TABLE MMPacks_Backup (MMID INTEGER, MMName TEXT, MMPath TEXT, MMCompiled INTEGER);"));
}

QList<QPair<QString, QString>> ProgramOptionRows(const TMMProgramOptionsItem& AOptions)
{
    QList<QPair<QString, QString>> Rows;
    for (const QString& Key : ProgramOptionKeys())
        Rows.append({Key, ProgramOptionText(AOptions, Key)});
    return Rows;
}

void InsertOptionRows(TSQLiteDatabase& ADatabase, const QList<QPair<QString, QString>>& ARows)
{
    TSQLiteQuery Insert(ADatabase, QStringLiteral("INSERT INTO Options VALUES (?, ?)"));
    for (const auto& Row : ARows) {
        // One prepared statement serves all rows and must be reset before it is bound again.
        Insert.Reset();
        Insert.BindText(1, Row.first);
        Insert.BindText(2, Row.second);
        Insert.Execute();
    }
}

void InsertPackageRows(TSQLiteDatabase& ADatabase, const QString& ATable, const QList<TMMPackRow>& ARows)
{
    // ATable is one of two fixed names, never outside input.
    TSQLiteQuery Insert(ADatabase, QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?, ?)").arg(ATable));
    for (const TMMPackRow& Row : ARows) {
        Insert.Reset();
        Insert.BindInt(1, Row.MMId);
        Insert.BindText(2, Row.Name);
        Insert.BindText(3, Row.Path);
        Insert.BindInt(4, Row.Compiled);
        Insert.Execute();
    }
}
