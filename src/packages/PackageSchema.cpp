#include "packages/PackageSchema.h"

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

void CreateBaseTables(TSQLiteDatabase& ADatabase)
{
    ADatabase.Exec(QStringLiteral(
        "CREATE TABLE Remedies (RemId INTEGER PRIMARY KEY, RemName TEXT, RemAbb TEXT, Poly TEXT);"));
}
