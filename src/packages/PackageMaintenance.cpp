/*
 * Keeps the table of installed packages in the configuration database: lists its rows, copies them
 * to and from the backup table, and adds or deletes one. Before a row is added, the path is
 * compared with the listed ones and the package is opened with its key to read its name, so a
 * refused file leaves the table untouched. The package files themselves are only read here.
 * SQLite's result code 26 is told apart from other database errors, because it means a wrong key
 * or a foreign file rather than a failed read.
 */
#include "packages/PackageMaintenance.h"

#include "core/AppPaths.h"
#include "core/ConfigStore.h"
#include "core/KeyStore.h"
#include "core/SQLiteDatabase.h"

#include <QCoreApplication>
#include <QFileInfo>

TPackageMaintenance::TPackageMaintenance(const QString& AAppPath, TConfigStore& AConfig, TKeyStore& AKeys)
    : FAppPath(AAppPath), FConfig(AConfig), FKeys(AKeys)
{
}

QList<TPackageRow> TPackageMaintenance::ReadPackageRows()
{
    const TAppPaths Paths(FAppPath);
    TSQLiteQuery Query(FConfig.ConfigDatabase(),
                       QStringLiteral("SELECT MMID, MMName, MMPath, MMCompiled FROM MMPacks ORDER BY MMID"));
    QList<TPackageRow> Rows;
    while (Query.Next()) {
        TPackageRow Row;
        Row.MMId = static_cast<int>(Query.AsInt(0));
        Row.Name = Query.AsText(1);
        Row.Path = Query.AsText(2);
        Row.FullPath = Paths.GetFullPath(Row.Path);
        Row.Indexed = Query.AsInt(3) == 1;
        Rows.append(Row);
    }
    return Rows;
}

namespace {

// Emptying and refilling share one transaction, so a failed copy does not leave the target empty.
// SELECT * copies by column position: both tables need the same columns in the same order. Table
// names cannot be bound as values, hence the joined text.
void CopyPackageTable(TSQLiteDatabase& ADatabase, const QString& AFrom, const QString& ATo)
{
    TSQLiteTransaction Transaction(ADatabase);
    ADatabase.Exec(QStringLiteral("DELETE FROM ") + ATo);
    ADatabase.Exec(QStringLiteral("INSERT INTO %1 SELECT * FROM %2").arg(ATo, AFrom));
    Transaction.Commit();
}

}  // namespace

void TPackageMaintenance::BackupMMPacks()
{
    CopyPackageTable(FConfig.ConfigDatabase(), QStringLiteral("MMPacks"), QStringLiteral("MMPacks_Backup"));
}

void TPackageMaintenance::RestoreMMPacks()
{
    CopyPackageTable(FConfig.ConfigDatabase(), QStringLiteral("MMPacks_Backup"), QStringLiteral("MMPacks"));
}

QString TPackageMaintenance::ReadMMPackName(const QString& AFileName)
{
    const QString NotValid =
        QCoreApplication::translate("TPackageMaintenance", "%1 is not a valid MM package.").arg(AFileName);
    TSQLiteDatabase Package;
    try {
        Package.Open(AFileName, FKeys.PackageKey(AFileName));
    } catch (const EDatabaseError& E) {
        // SQLITE_NOTADB: not an SQLite file, or not one that this key opens.
        if (E.Code() == 26)
            throw EMMError(NotValid);
        throw;
    }
    // An error while reading MMInfo is swallowed on purpose: a missing table and an empty one both
    // end in the same message below.
    try {
        TSQLiteQuery Query(Package, QStringLiteral("SELECT MMName FROM MMInfo"));
        if (Query.Next())
            return Query.AsText(0);
    } catch (const EDatabaseError&) {
    }
    throw EMMError(NotValid);
}

// Compares path texts exactly; another spelling of the same file is not noticed here, but is by
// CheckNotInstalled.
void TPackageMaintenance::CheckNotInUse(const QString& AFileName)
{
    for (const TPackageRow& Row : ReadPackageRows())
        if (Row.FullPath == AFileName)
            throw EMMError(
                QCoreApplication::translate("TPackageMaintenance", "MM package %1 is already in use.").arg(AFileName));
}

void TPackageMaintenance::CheckNotInstalled(const QString& AFileName)
{
    const QFileInfo Target(AFileName);
    if (!Target.exists())
        return;
    for (const TPackageRow& Row : ReadPackageRows()) {
        // canonicalFilePath() is empty for a missing file, so both files must exist before the two
        // results are compared; otherwise two missing files would count as the same one.
        const QFileInfo Installed(Row.FullPath);
        if (Installed.exists() && Installed.canonicalFilePath() == Target.canonicalFilePath())
            throw EMMError(QCoreApplication::translate("TPackageMaintenance",
                                                       "\"%1\" is the file of the installed MM package \"%2\"; an "
                                                       "installed package is not replaced.")
                               .arg(AFileName, Row.Name));
    }
}

bool TPackageMaintenance::OpensWithKey(const QString& AFileName, const QByteArray& AKey)
{
    try {
        TSQLiteDatabase Package;
        Package.Open(AFileName, AKey);
        // The schema is on the first page: reading it tells whether the key is right.
        Package.QueryInt(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"));
        return true;
    } catch (const EDatabaseError& E) {
        // SQLITE_NOTADB: the key does not open the pages.
        if (E.Code() == 26)
            return false;
        throw;
    }
}

int TPackageMaintenance::AddMMPackage(const QString& AFileName)
{
    CheckNotInUse(AFileName);
    const QString Name = ReadMMPackName(AFileName);

    TSQLiteDatabase& Config = FConfig.ConfigDatabase();
    // The number follows the highest one still listed: rows 1, 2 and 4 give 5, but once 4 is
    // deleted the next package becomes 3.
    const int MMId = static_cast<int>(Config.QueryInt(QStringLiteral("SELECT MAX(MMID) FROM MMPacks"))) + 1;
    // The closing 0 is MMCompiled: a new package starts as not indexed.
    TSQLiteQuery Insert(Config, QStringLiteral("INSERT INTO MMPacks VALUES (?, ?, ?, 0)"));
    Insert.BindInt(1, MMId);
    Insert.BindText(2, Name);
    Insert.BindText(3, TAppPaths(FAppPath).GetRelativePath(AFileName));
    Insert.Execute();
    return MMId;
}

bool TPackageMaintenance::DeleteMMPackage(int AMMId)
{
    if (AMMId == 1)
        throw EMMError(QCoreApplication::translate("TPackageMaintenance", "Main MM package cannot be deleted."));
    TSQLiteDatabase& Config = FConfig.ConfigDatabase();
    TSQLiteQuery Delete(Config, QStringLiteral("DELETE FROM MMPacks WHERE MMID=?"));
    Delete.BindInt(1, AMMId);
    Delete.Execute();
    // Deleting an unknown id is no error in SQL; the count of changed rows tells the two cases
    // apart.
    return Config.Changes() > 0;
}
