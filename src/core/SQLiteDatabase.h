#pragma once
// A small RAII wrapper over SQLCipher: one connection, prepared statements with bound
// values, forward-only rows with typed access. Errors are raised as EDatabaseError whose
// message holds SQLite's text and, between blanks, its result code.
#include "core/Errors.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

struct sqlite3;
struct sqlite3_stmt;

class TSQLiteQuery;

class TSQLiteDatabase {
public:
    TSQLiteDatabase() = default;
    ~TSQLiteDatabase();
    TSQLiteDatabase(const TSQLiteDatabase&) = delete;
    TSQLiteDatabase& operator=(const TSQLiteDatabase&) = delete;

    // Opens an existing file (never creates one unless ACreate). An empty key opens a
    // plain database; otherwise the key is set and the first page is read to check it.
    void Open(const QString& AFileName, const QByteArray& AKey = QByteArray(), bool ACreate = false);
    void Close();
    bool IsOpen() const { return FHandle != nullptr; }
    // How long every later Open's connection waits for another connection's lock before a
    // statement fails with "database is locked" (0: it fails at once). Set on the connection
    // before it reads anything, the key check included.
    void SetBusyTimeout(int AMilliseconds) { FBusyTimeoutMs = AMilliseconds; }
    const QString& FileName() const { return FFileName; }

    // Runs one or more statements without results.
    void Exec(const QString& ASql);
    // Runs a statement and returns the first column of its first row as an integer (0 if none).
    qint64 QueryInt(const QString& ASql);
    qint64 LastInsertRowId() const;
    int Changes() const;

    // Number of statements run since open; lets tests see that nothing was written.
    qint64 StatementCount() const { return FStatementCount; }

    sqlite3* Handle() const { return FHandle; }
    // True when the library lets one connection be used from more than one thread.
    static bool IsThreadSafe();
    [[noreturn]] void RaiseError(int ACode, const QString& AContext = QString()) const;

private:
    void PinCipherSettings();
    friend class TSQLiteQuery;
    sqlite3* FHandle = nullptr;
    QString FFileName;
    qint64 FStatementCount = 0;
    int FBusyTimeoutMs = 0;
};

// A prepared statement. Parameters are 1-based; columns are 0-based.
class TSQLiteQuery {
public:
    TSQLiteQuery(TSQLiteDatabase& ADatabase, const QString& ASql);
    ~TSQLiteQuery();
    TSQLiteQuery(const TSQLiteQuery&) = delete;
    TSQLiteQuery& operator=(const TSQLiteQuery&) = delete;

    void BindText(int AIndex, const QString& AValue);
    void BindBlob(int AIndex, const QByteArray& AValue);
    void BindInt(int AIndex, qint64 AValue);
    void BindNull(int AIndex);

    // Steps to the next row; false at the end. Statements without rows run on the first call.
    bool Next();
    // Runs a statement that returns no rows.
    void Execute();
    void Reset();

    int ColumnCount() const;
    bool IsNull(int AColumn) const;
    qint64 AsInt(int AColumn) const;
    QString AsText(int AColumn) const;
    QByteArray AsBlob(int AColumn) const;

private:
    void CheckColumn(int AColumn) const;
    TSQLiteDatabase& FDatabase;
    sqlite3_stmt* FStatement = nullptr;
    bool FHasRow = false;
};

// BEGIN on construction; ROLLBACK on destruction unless Commit() ran.
class TSQLiteTransaction {
public:
    explicit TSQLiteTransaction(TSQLiteDatabase& ADatabase);
    ~TSQLiteTransaction();
    void Commit();

private:
    TSQLiteDatabase& FDatabase;
    bool FDone = false;
};

// True when AMessage (an EDatabaseError's) carries result code 26, "file is not a database":
// the key does not open the file.
bool SQLiteIncorrectPassword(const QString& AMessage);
// True when ADatabase has a table (not a view) named ATableName.
bool SQLiteTableExists(TSQLiteDatabase& ADatabase, const QString& ATableName);
