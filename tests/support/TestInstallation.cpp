/*
 * Turns the described installation into files in a temporary folder. Write() creates the
 * configuration first, then the base data if wanted, the package files and lastly the key file.
 * The configuration rows, the package files and the key entries take their file names from the
 * same helper, so they refer to one another correctly.
 */
#include "support/TestInstallation.h"

#include "core/ConfigSchema.h"
#include "core/Errors.h"
#include "core/KeyStore.h"
#include "core/SQLiteDatabase.h"
#include "packages/PackageSchema.h"

#include <QFile>

namespace {

// An empty name falls back to the number, so package 7 becomes "mm7.db3".
QString PackageFileName(const TTestPackage& APackage)
{
    return APackage.FileName.isEmpty() ? QStringLiteral("mm%1.db3").arg(APackage.MMId) : APackage.FileName;
}

QString PackageName(const TTestPackage& APackage)
{
    return APackage.Name.isEmpty() ? QStringLiteral("Package %1").arg(APackage.MMId) : APackage.Name;
}

// A fresh database file: an old one of the same name is removed first.
void CreateDatabase(TSQLiteDatabase& ADatabase, const QString& APath, const QByteArray& AKey)
{
    QFile::remove(APath);
    ADatabase.Open(APath, AKey, true);
    // Throw-away fixtures need no durability; skipping the syncs keeps tests fast.
    ADatabase.Exec(QStringLiteral("PRAGMA synchronous=OFF; PRAGMA journal_mode=MEMORY"));
}

}  // namespace

TTestInstallation::TTestInstallation()
{
    if (!FDir.isValid())
        throw EFileError(QStringLiteral("Cannot create a temporary folder: %1").arg(FDir.errorString()));
}

TTestPackage& TTestInstallation::AddPackage(int32_t AMMId)
{
    TTestPackage Package;
    Package.MMId = AMMId;
    Packages.append(Package);
    // The reference points into the list, and adding another package may move the elements. Finish
    // filling in one package before adding the next.
    return Packages.last();
}

void TTestInstallation::Write()
{
    WriteConfig();
    if (WriteBase)
        WriteBaseData();
    for (const TTestPackage& Package : Packages) {
        if (Package.Present)
            WritePackage(Package);
        else
            QFile::remove(FilePath(PackageFileName(Package)));
    }
    WriteKeys();
}

void TTestInstallation::WriteConfig()
{
    // The database is declared before the transaction and the query, so it is destroyed after
    // them.
    TSQLiteDatabase Db;
    CreateDatabase(Db, FilePath(QStringLiteral("config.db3")), QByteArray());
    CreateConfigTables(Db);
    TSQLiteTransaction Tx(Db);
    InsertOptionRows(Db, Options);
    TSQLiteQuery Entry(Db, QStringLiteral("INSERT INTO SearchHistory VALUES (?, ?)"));
    for (int I = 0; I < History.size(); ++I) {
        Entry.BindInt(1, I + 1);
        Entry.BindText(2, History[I]);
        Entry.Execute();
        // The statement is reused for each history entry and has to be reset before new values are
        // bound.
        Entry.Reset();
    }
    QList<TMMPackRow> Rows;
    // Packages marked as not present get their row here as well.
    for (const TTestPackage& Package : Packages)
        Rows.append({Package.MMId, PackageName(Package), PackageFileName(Package), Package.Compiled});
    InsertPackageRows(Db, QStringLiteral("MMPacks"), Rows);
    Tx.Commit();
}

void TTestInstallation::WriteBaseData()
{
    TSQLiteDatabase Db;
    CreateDatabase(Db, FilePath(QStringLiteral("base.db3")), QByteArray());
    CreateBaseTables(Db);
    TSQLiteTransaction Tx(Db);
    TRemedyRowWriter Writer(Db);
    for (const TTestRemedy& Remedy : Remedies)
        Writer.AddRemedy(Remedy.RemId, Remedy.Name, Remedy.Abb, Remedy.Poly);
    Tx.Commit();
}

void TTestInstallation::WritePackage(const TTestPackage& APackage)
{
    const QString Path = FilePath(PackageFileName(APackage));
    // Raw content replaces the database entirely: the key, libraries and fragments of this package
    // are then ignored. A short write counts as a failure.
    if (!APackage.RawFile.isEmpty()) {
        QFile File(Path);
        if (!File.open(QIODevice::WriteOnly | QIODevice::Truncate) || File.write(APackage.RawFile) != APackage.RawFile.size())
            throw EFileError(QStringLiteral("Cannot write \"%1\"").arg(Path));
        return;
    }
    TSQLiteDatabase Db;
    // WriteKeys() follows the same rule: a package without a key of its own uses the default one.
    CreateDatabase(Db, Path, APackage.Key.isEmpty() ? DefaultKey : APackage.Key);
    CreatePackageTables(Db);
    TSQLiteTransaction Tx(Db);
    TPackageRowWriter Writer(Db);
    Writer.AddInfo(PackageName(APackage));
    for (const TTestLibrary& Lib : APackage.Libraries)
        Writer.AddLibrary(Lib.LibId, Lib.Author, Lib.Title, Lib.Year, Lib.Enabled, Lib.Order);
    for (const TTestFragment& Frag : APackage.Fragments) {
        Writer.AddFragment(Frag.LibId, Frag.FragId, Frag.Title, Frag.Text);
        // Tests whether an order was given, not its value, so an order of 0 still gets its row.
        if (Frag.FragOrder)
            Writer.AddFragmentOrder(Frag.LibId, Frag.FragId, *Frag.FragOrder);
    }
    for (const QString& Term : APackage.ExcludeWords)
        Writer.AddExcludeWord(Term);
    Tx.Commit();
}

void TTestInstallation::WriteKeys()
{
    QList<QPair<QString, QByteArray>> Entries;
    Entries.append({QStringLiteral("wordlist"), WordListPassword});
    // The pattern entry carries the default key. A package with its own key gets a further entry
    // under its file name, unless KeyListed is false, and then nothing in the key file gives that
    // key.
    Entries.append({QStringLiteral("package.*"), DefaultKey});
    for (const TTestPackage& Package : Packages)
        if (!Package.Key.isEmpty() && Package.KeyListed)
            Entries.append({QStringLiteral("package.") + PackageFileName(Package), Package.Key});
    TKeyStore::Write(Path(), Entries);
}
