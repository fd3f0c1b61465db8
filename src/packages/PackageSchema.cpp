/*
 * Creates the tables of package and base databases and fills them row by row through prepared
 * INSERT statements. The tables have to exist before a writer is built, because its statements
 * name them. Each add method resets its statement, binds all the parameters and executes it.
 */
#include "packages/PackageSchema.h"

// The unique indexes allow a library and fragment pair once per table, so a repeated pair fails on
// insert, while the same FragId may occur in several libraries. No foreign keys are declared, so
// the tables can be filled in any order. A second call on the same database fails because the
// tables already exist.
void CreatePackageTables(TSQLiteDatabase& ADatabase)
{
    ADatabase.Exec(QStringLiteral(
        "CREATE TABLE MMInfo (MMName TEXT);"
        "CREATE TABLE Library (LibId INTEGER PRIMARY KEY, LibAuthor TEXT, LibTitle TEXT, LibYear INTEGER,"
        " LibEnabled INTEGER, LibOrder INTEGER);"
        "CREATE TABLE LibData (FragId INTEGER NOT NULL, LibId INTEGER NOT NULL, FragTitle TEXT);"
        "CREATE UNIQUE INDEX LibDataKey ON LibData (LibId, FragId);"
        "CREATE INDEX LibDataFrag ON LibData (FragId);"
        "CREATE TABLE FragInfo (FragId INTEGER NOT NULL, LibId INTEGER NOT NULL, FragOrder INTEGER);"
        "CREATE UNIQUE INDEX FragInfoKey ON FragInfo (FragId, LibId);"
        "CREATE TABLE LibText (FragId INTEGER NOT NULL, LibId INTEGER NOT NULL, FragText BLOB);"
        "CREATE UNIQUE INDEX LibTextKey ON LibText (LibId, FragId);"
        "CREATE TABLE ExcludeWords (Term TEXT);"));
}

// Poly is text: LoadRemedyList treats a remedy as a polychrest only when it reads exactly "1". A
// repeated RemId breaks the primary key.
void CreateBaseTables(TSQLiteDatabase& ADatabase)
{
    ADatabase.Exec(QStringLiteral(
        "CREATE TABLE Remedies (RemId INTEGER PRIMARY KEY, RemName TEXT, RemAbb TEXT, Poly TEXT);"));
}

TRemedyRowWriter::TRemedyRowWriter(TSQLiteDatabase& ADatabase)
    : FInsert(ADatabase, QStringLiteral("INSERT INTO Remedies VALUES (?, ?, ?, ?)"))
{
}

void TRemedyRowWriter::AddRemedy(int32_t ARemId, const QString& AName, const QString& AAbb, const QString& APoly)
{
    // SQLite refuses new bindings on a statement that has run and not been reset. Resetting at the
    // start also clears up after an earlier row that failed.
    FInsert.Reset();
    FInsert.BindInt(1, ARemId);
    FInsert.BindText(2, AName);
    FInsert.BindText(3, AAbb);
    FInsert.BindText(4, APoly);
    FInsert.Execute();
}

// The statements name no columns, so the bindings below follow the column order in
// CreatePackageTables; a change there needs the same change here.
TPackageRowWriter::TPackageRowWriter(TSQLiteDatabase& ADatabase)
    : FInfo(ADatabase, QStringLiteral("INSERT INTO MMInfo VALUES (?)")),
      FLibrary(ADatabase, QStringLiteral("INSERT INTO Library VALUES (?, ?, ?, ?, ?, ?)")),
      FData(ADatabase, QStringLiteral("INSERT INTO LibData VALUES (?, ?, ?)")),
      FOrder(ADatabase, QStringLiteral("INSERT INTO FragInfo VALUES (?, ?, ?)")),
      FText(ADatabase, QStringLiteral("INSERT INTO LibText VALUES (?, ?, ?)")),
      FExclude(ADatabase, QStringLiteral("INSERT INTO ExcludeWords VALUES (?)"))
{
}

void TPackageRowWriter::AddInfo(const QString& AName)
{
    FInfo.Reset();
    FInfo.BindText(1, AName);
    FInfo.Execute();
}

// The catalogue counts a library as enabled only when AEnabled is 1, and ranks libraries by
// AOrder.
void TPackageRowWriter::AddLibrary(int32_t ALibId, const QString& AAuthor, const QString& ATitle, int32_t AYear,
                                   int32_t AEnabled, int32_t AOrder)
{
    FLibrary.Reset();
    FLibrary.BindInt(1, ALibId);
    FLibrary.BindText(2, AAuthor);
    FLibrary.BindText(3, ATitle);
    FLibrary.BindInt(4, AYear);
    FLibrary.BindInt(5, AEnabled);
    FLibrary.BindInt(6, AOrder);
    FLibrary.Execute();
}

// The library comes first in the arguments, but FragId is the first column, so the bindings are in
// the other order. If the second insert fails, the LibData row is already written and only a
// rollback by the caller removes it.
void TPackageRowWriter::AddFragment(int32_t ALibId, int32_t AFragId, const QString& ATitle, const QByteArray& AText)
{
    FData.Reset();
    FData.BindInt(1, AFragId);
    FData.BindInt(2, ALibId);
    FData.BindText(3, ATitle);
    FData.Execute();
    FText.Reset();
    FText.BindInt(1, AFragId);
    FText.BindInt(2, ALibId);
    FText.BindBlob(3, AText);
    FText.Execute();
}

// LoadFragmentTitles joins on this row, so a fragment added without it gets no title in the
// catalogue.
void TPackageRowWriter::AddFragmentOrder(int32_t ALibId, int32_t AFragId, int32_t AOrder)
{
    FOrder.Reset();
    FOrder.BindInt(1, AFragId);
    FOrder.BindInt(2, ALibId);
    FOrder.BindInt(3, AOrder);
    FOrder.Execute();
}

// ExcludeWords has no unique index, so adding a term twice stores two rows.
void TPackageRowWriter::AddExcludeWord(const QString& ATerm)
{
    FExclude.Reset();
    FExclude.BindText(1, ATerm);
    FExclude.Execute();
}
