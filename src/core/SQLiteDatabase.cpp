/*
 * Wraps one SQLCipher connection, its prepared statements and a rollback guard around the C API,
 * turning failing result codes into EDatabaseError. Open takes the handle, then applies the busy
 * timeout, the key and the cipher settings before the first read, because that read is what shows
 * whether the key fits. Queries work on the connection's handle and raise its statement counter;
 * they hold a reference to the database object, which must outlive their use. Rows are read by
 * calling Next and then the typed getters, which refuse to work without a current row.
 */
#include "core/SQLiteDatabase.h"

// Makes the SQLCipher header declare sqlite3_key, so it has to stand before the include.
#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <cstring>

namespace {

// A full disk, a file-size limit or a failing disk names the database file and the system's
// reason, so the person knows which file could not be written and why.
QString DiskErrorDetail(sqlite3* AHandle, int ACode)
{
    // Extended codes keep the primary code in the low byte: 778 (a failed write) & 0xFF gives 10,
    // SQLITE_IOERR.
    const int Primary = ACode & 0xFF;
    if (!AHandle || (Primary != SQLITE_FULL && Primary != SQLITE_IOERR))
        return QString();
    const char* File = sqlite3_db_filename(AHandle, "main");
    QString Detail = QStringLiteral(" (database \"%1\"").arg(QString::fromUtf8(File ? File : ""));
    if (const int Errno = sqlite3_system_errno(AHandle); Errno != 0)
        Detail += QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(Errno));
    return Detail + QLatin1Char(')');
}

}  // namespace

TSQLiteDatabase::~TSQLiteDatabase()
{
    Close();
}

void TSQLiteDatabase::RaiseError(int ACode, const QString& AContext) const
{
    // The handle's text describes its latest failed call, so raise the error before making another
    // call on the connection. Without a handle only the general text for the code is left.
    QString Text = FHandle ? QString::fromUtf8(sqlite3_errmsg(FHandle)) : QString::fromUtf8(sqlite3_errstr(ACode));
    QString Message = QStringLiteral("SQLite error %1 : %2").arg(ACode).arg(Text) + DiskErrorDetail(FHandle, ACode);
    if (!AContext.isEmpty())
        Message += QStringLiteral(" (%1)").arg(AContext);
    else if ((ACode & 0xff) == SQLITE_BUSY || (ACode & 0xff) == SQLITE_LOCKED)
        Message += QStringLiteral(" (%1)").arg(FFileName);  // which file another program holds
    throw EDatabaseError(Message, ACode);
}

void TSQLiteDatabase::Open(const QString& AFileName, const QByteArray& AKey, bool ACreate)
{
    // Lets an object be opened again without leaking its earlier connection; if the new open
    // fails, the object stays closed.
    Close();
    const int Flags = SQLITE_OPEN_READWRITE | (ACreate ? SQLITE_OPEN_CREATE : 0);
    sqlite3* Db = nullptr;
    int Rc = sqlite3_open_v2(AFileName.toUtf8().constData(), &Db, Flags, nullptr);
    if (Rc != SQLITE_OK) {
        QString Text = Db ? QString::fromUtf8(sqlite3_errmsg(Db)) : QString::fromUtf8(sqlite3_errstr(Rc));
        // SQLite usually returns a handle even when opening fails, and it must be closed. Its
        // message is copied first because it belongs to the handle.
        sqlite3_close(Db);
        throw EDatabaseError(QStringLiteral("SQLite error %1 : %2 (%3)").arg(Rc).arg(Text, AFileName), Rc);
    }
    // From here on the object owns the handle, so each failure below closes it before the
    // exception leaves.
    FHandle = Db;
    FFileName = AFileName;
    FStatementCount = 0;
    if (FBusyTimeoutMs > 0)
        sqlite3_busy_timeout(FHandle, FBusyTimeoutMs);
    if (!AKey.isEmpty()) {
        // Success here does not prove the key right: SQLCipher derives and tests it at the first
        // page read. The key must therefore be set before any statement touches the file.
        Rc = sqlite3_key(FHandle, AKey.constData(), static_cast<int>(AKey.size()));
        if (Rc != SQLITE_OK) {
            try { RaiseError(Rc, AFileName); } catch (...) { Close(); throw; }
        }
        try {
            PinCipherSettings();
        } catch (...) {
            Close();
            throw;
        }
    }
    // Reading the schema checks the key and that the file is a database at all.
    try {
        // The query is gone before the handler closes the connection. The new message keeps the
        // old text, so SQLiteIncorrectPassword still finds the code in it.
        QueryInt(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"));
    } catch (const EDatabaseError& E) {
        Close();
        throw EDatabaseError(QStringLiteral("%1 (%2)").arg(E.Message(), AFileName), E.Code());
    }
    FStatementCount = 0;
}

bool TSQLiteDatabase::IsThreadSafe()
{
    return sqlite3_threadsafe() != 0;
}

// Packages use the SQLCipher 3 format (1024-byte pages, PBKDF2-SHA1 with 64,000 iterations,
// SHA-1 page HMAC). They are set explicitly, for this database and as the default for the
// packages attached to it, so that a library of another major version reads and writes the
// same files.
void TSQLiteDatabase::PinCipherSettings()
{
    TSQLiteQuery Query(*this, QStringLiteral("PRAGMA cipher_version"));
    const QString Version = Query.Next() ? Query.AsText(0) : QString();
    if (Version.section(QLatin1Char('.'), 0, 0).toInt() >= 4) {
        Exec(QStringLiteral("PRAGMA cipher_compatibility = 3; PRAGMA cipher_default_compatibility = 3;"));
        return;
    }
    Exec(QStringLiteral("PRAGMA cipher_page_size = 1024; PRAGMA kdf_iter = 64000; PRAGMA cipher_use_hmac = ON;"
                        "PRAGMA cipher_default_page_size = 1024; PRAGMA cipher_default_kdf_iter = 64000;"
                        "PRAGMA cipher_default_use_hmac = ON;"));
}

void TSQLiteDatabase::Close()
{
    if (FHandle) {
        // With statements still unfinalized, close_v2 delays freeing the connection until the last
        // one is finalized, so a query may be destroyed after Close. The null handle makes a
        // second Close harmless.
        sqlite3_close_v2(FHandle);
        FHandle = nullptr;
    }
}

void TSQLiteDatabase::Exec(const QString& ASql)
{
    if (!FHandle)
        throw EDatabaseError(QStringLiteral("Database is not open"), SQLITE_MISUSE);
    // Counts calls, not statements: a text with three statements adds one, and a call that fails
    // is counted too.
    ++FStatementCount;
    char* Err = nullptr;
    int Rc = sqlite3_exec(FHandle, ASql.toUtf8().constData(), nullptr, nullptr, &Err);
    if (Rc != SQLITE_OK) {
        // SQLite allocates this message, so it is copied and then released with sqlite3_free
        // before the throw.
        QString Text = Err ? QString::fromUtf8(Err) : QString::fromUtf8(sqlite3_errstr(Rc));
        sqlite3_free(Err);
        throw EDatabaseError(QStringLiteral("SQLite error %1 : %2").arg(Rc).arg(Text) + DiskErrorDetail(FHandle, Rc), Rc);
    }
}

qint64 TSQLiteDatabase::QueryInt(const QString& ASql)
{
    TSQLiteQuery Query(*this, ASql);
    // A NULL, such as MAX over an empty table, gives 0 just like a missing row; callers cannot
    // tell these from a stored 0.
    if (Query.Next() && !Query.IsNull(0))
        return Query.AsInt(0);
    return 0;
}

qint64 TSQLiteDatabase::LastInsertRowId() const
{
    return FHandle ? sqlite3_last_insert_rowid(FHandle) : 0;
}

int TSQLiteDatabase::Changes() const
{
    return FHandle ? sqlite3_changes(FHandle) : 0;
}

TSQLiteQuery::TSQLiteQuery(TSQLiteDatabase& ADatabase, const QString& ASql) : FDatabase(ADatabase)
{
    if (!FDatabase.FHandle)
        throw EDatabaseError(QStringLiteral("Database is not open"), SQLITE_MISUSE);
    ++FDatabase.FStatementCount;
    const QByteArray Sql = ASql.toUtf8();
    // Compiles just the first statement of the text, since the tail pointer is not asked for; use
    // Exec for several.
    int Rc = sqlite3_prepare_v2(FDatabase.FHandle, Sql.constData(), static_cast<int>(Sql.size()), &FStatement, nullptr);
    if (Rc != SQLITE_OK) {
        // No destructor runs for an object whose constructor throws, so the statement is released
        // here.
        sqlite3_finalize(FStatement);
        FStatement = nullptr;
        FDatabase.RaiseError(Rc);
    }
}

TSQLiteQuery::~TSQLiteQuery()
{
    sqlite3_finalize(FStatement);
}

void TSQLiteQuery::BindText(int AIndex, const QString& AValue)
{
    const QByteArray Utf8 = AValue.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which vanish when this method returns. An
    // empty string is stored as empty text, not NULL; use BindNull for that. Binding to a
    // statement that is in mid-run fails until Reset.
    int Rc = sqlite3_bind_text(FStatement, AIndex, Utf8.constData(), static_cast<int>(Utf8.size()), SQLITE_TRANSIENT);
    if (Rc != SQLITE_OK)
        FDatabase.RaiseError(Rc);
}

void TSQLiteQuery::BindBlob(int AIndex, const QByteArray& AValue)
{
    int Rc = sqlite3_bind_blob(FStatement, AIndex, AValue.constData(), static_cast<int>(AValue.size()), SQLITE_TRANSIENT);
    if (Rc != SQLITE_OK)
        FDatabase.RaiseError(Rc);
}

void TSQLiteQuery::BindInt(int AIndex, qint64 AValue)
{
    int Rc = sqlite3_bind_int64(FStatement, AIndex, AValue);
    if (Rc != SQLITE_OK)
        FDatabase.RaiseError(Rc);
}

void TSQLiteQuery::BindNull(int AIndex)
{
    int Rc = sqlite3_bind_null(FStatement, AIndex);
    if (Rc != SQLITE_OK)
        FDatabase.RaiseError(Rc);
}

bool TSQLiteQuery::Next()
{
    // The first step runs the statement. After false, a further call starts it again from the
    // beginning, so stop at the first false.
    int Rc = sqlite3_step(FStatement);
    if (Rc == SQLITE_ROW) {
        FHasRow = true;
        return true;
    }
    // Cleared before the error is raised too, so the getters reject reads after a failed step.
    FHasRow = false;
    if (Rc == SQLITE_DONE)
        return false;
    FDatabase.RaiseError(Rc);
}

void TSQLiteQuery::Execute()
{
    while (Next()) {
    }
}

void TSQLiteQuery::Reset()
{
    // The result repeats the error of the last step, which Next has already raised, so it is
    // ignored. Resetting keeps bound values, hence the separate clearing; parameters not bound
    // again are NULL.
    sqlite3_reset(FStatement);
    sqlite3_clear_bindings(FStatement);
    FHasRow = false;
}

int TSQLiteQuery::ColumnCount() const
{
    return sqlite3_column_count(FStatement);
}

void TSQLiteQuery::CheckColumn(int AColumn) const
{
    // SQLite leaves the result of a column read undefined without a row or outside 0 to count - 1,
    // so both cases are stopped here.
    if (!FHasRow)
        throw EDatabaseError(QStringLiteral("No current row"), SQLITE_MISUSE);
    if (AColumn < 0 || AColumn >= sqlite3_column_count(FStatement))
        throw EDatabaseError(QStringLiteral("Column index out of range (%1)").arg(AColumn), SQLITE_RANGE);
}

bool TSQLiteQuery::IsNull(int AColumn) const
{
    CheckColumn(AColumn);
    return sqlite3_column_type(FStatement, AColumn) == SQLITE_NULL;
}

qint64 TSQLiteQuery::AsInt(int AColumn) const
{
    CheckColumn(AColumn);
    // SQLite converts silently: NULL and text without a leading number give 0.
    return sqlite3_column_int64(FStatement, AColumn);
}

QString TSQLiteQuery::AsText(int AColumn) const
{
    CheckColumn(AColumn);
    // The text is fetched before its size, because fetching may convert the value to UTF-8 and
    // change its length.
    const auto* Text = reinterpret_cast<const char*>(sqlite3_column_text(FStatement, AColumn));
    const int Size = sqlite3_column_bytes(FStatement, AColumn);
    return Text ? QString::fromUtf8(Text, Size) : QString();
}

QByteArray TSQLiteQuery::AsBlob(int AColumn) const
{
    CheckColumn(AColumn);
    const void* Data = sqlite3_column_blob(FStatement, AColumn);
    const int Size = sqlite3_column_bytes(FStatement, AColumn);
    // SQLite returns a null pointer for an empty blob as well, so NULL and empty look the same
    // here; IsNull separates them.
    return Data ? QByteArray(static_cast<const char*>(Data), Size) : QByteArray();
}

TSQLiteTransaction::TSQLiteTransaction(TSQLiteDatabase& ADatabase) : FDatabase(ADatabase)
{
    // SQLite does not nest BEGIN: a second guard on the same connection throws here.
    FDatabase.Exec(QStringLiteral("BEGIN"));
}

TSQLiteTransaction::~TSQLiteTransaction()
{
    if (!FDone) {
        try {
            // May run while another exception unwinds, where a second one would end the program.
            // ROLLBACK can fail because SQLite has already rolled back by itself, for instance on
            // a full disk.
            FDatabase.Exec(QStringLiteral("ROLLBACK"));
        } catch (...) {
        }
    }
}

void TSQLiteTransaction::Commit()
{
    FDatabase.Exec(QStringLiteral("COMMIT"));
    // Set after COMMIT succeeds; if it throws, the destructor still rolls back.
    FDone = true;
}

bool SQLiteIncorrectPassword(const QString& AMessage)
{
    // Matches the "SQLite error 26 : ..." form built above; the blanks keep codes such as 266 from
    // matching.
    return AMessage.contains(QLatin1String(" 26 "));
}

bool SQLiteTableExists(TSQLiteDatabase& ADatabase, const QString& ATableName)
{
    // Looks in the main database, not in attached ones, and compares the name with regard to
    // letter case.
    TSQLiteQuery Query(ADatabase, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type='table' AND name=?1"));
    Query.BindText(1, ATableName);
    return Query.Next() && Query.AsInt(0) == 1;
}
