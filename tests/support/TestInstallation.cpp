#include "support/TestInstallation.h"

#include "core/Errors.h"
#include "core/KeyStore.h"
#include "core/SQLiteDatabase.h"
#include "packages/PackageSchema.h"

#include <QFile>

namespace {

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
    TSQLiteDatabase Db;
    CreateDatabase(Db, FilePath(QStringLiteral("config.db3")), QByteArray());
    Db.Exec(QStringLiteral("CREATE TABLE Options (PropertyName TEXT, ValueStr TEXT);"
                           "CREATE TABLE SearchHistory (SID INTEGER, ValueStr TEXT);"
                           "CREATE TABLE MMPacks (MMID INTEGER, MMName TEXT, MMPath TEXT, MMCompiled INTEGER);"
                           "CREATE TABLE MMPacks_Backup (MMID INTEGER, MMName TEXT, MMPath TEXT, MMCompiled INTEGER);"));
    TSQLiteTransaction Tx(Db);
    TSQLiteQuery Option(Db, QStringLiteral("INSERT INTO Options VALUES (?, ?)"));
    for (const auto& Row : Options) {
        Option.BindText(1, Row.first);
        Option.BindText(2, Row.second);
        Option.Execute();
        Option.Reset();
    }
    TSQLiteQuery Entry(Db, QStringLiteral("INSERT INTO SearchHistory VALUES (?, ?)"));
    for (int I = 0; I < History.size(); ++I) {
        Entry.BindInt(1, I + 1);
        Entry.BindText(2, History[I]);
        Entry.Execute();
        Entry.Reset();
    }
    TSQLiteQuery Pack(Db, QStringLiteral("INSERT INTO MMPacks VALUES (?, ?, ?, ?)"));
    for (const TTestPackage& Package : Packages) {
        Pack.BindInt(1, Package.MMId);
        Pack.BindText(2, PackageName(Package));
        Pack.BindText(3, PackageFileName(Package));
        Pack.BindInt(4, Package.Compiled);
        Pack.Execute();
        Pack.Reset();
    }
    Tx.Commit();
}

void TTestInstallation::WriteBaseData()
{
    TSQLiteDatabase Db;
    CreateDatabase(Db, FilePath(QStringLiteral("base.db3")), QByteArray());
    CreateBaseTables(Db);
    TSQLiteTransaction Tx(Db);
    TSQLiteQuery Insert(Db, QStringLiteral("INSERT INTO Remedies VALUES (?, ?, ?, ?)"));
    for (const TTestRemedy& Remedy : Remedies) {
        Insert.BindInt(1, Remedy.RemId);
        Insert.BindText(2, Remedy.Name);
        Insert.BindText(3, Remedy.Abb);
        Insert.BindText(4, Remedy.Poly);
        Insert.Execute();
        Insert.Reset();
    }
    Tx.Commit();
}

void TTestInstallation::WritePackage(const TTestPackage& APackage)
{
    const QString Path = FilePath(PackageFileName(APackage));
    if (!APackage.RawFile.isEmpty()) {
        QFile File(Path);
        if (!File.open(QIODevice::WriteOnly | QIODevice::Truncate) || File.write(APackage.RawFile) != APackage.RawFile.size())
            throw EFileError(QStringLiteral("Cannot write \"%1\"").arg(Path));
        return;
    }
    TSQLiteDatabase Db;
    CreateDatabase(Db, Path, APackage.Key.isEmpty() ? DefaultKey : APackage.Key);
    CreatePackageTables(Db);
    TSQLiteTransaction Tx(Db);
    TSQLiteQuery Info(Db, QStringLiteral("INSERT INTO MMInfo VALUES (?)"));
    Info.BindText(1, PackageName(APackage));
    Info.Execute();
    TSQLiteQuery Library(Db, QStringLiteral("INSERT INTO Library VALUES (?, ?, ?, ?, ?, ?)"));
    for (const TTestLibrary& Lib : APackage.Libraries) {
        Library.BindInt(1, Lib.LibId);
        Library.BindText(2, Lib.Author);
        Library.BindText(3, Lib.Title);
        Library.BindInt(4, Lib.Year);
        Library.BindInt(5, Lib.Enabled);
        Library.BindInt(6, Lib.Order);
        Library.Execute();
        Library.Reset();
    }
    TSQLiteQuery Data(Db, QStringLiteral("INSERT INTO LibData VALUES (?, ?, ?)"));
    TSQLiteQuery Order(Db, QStringLiteral("INSERT INTO FragInfo VALUES (?, ?, ?)"));
    TSQLiteQuery Text(Db, QStringLiteral("INSERT INTO LibText VALUES (?, ?, ?)"));
    for (const TTestFragment& Frag : APackage.Fragments) {
        Data.BindInt(1, Frag.FragId);
        Data.BindInt(2, Frag.LibId);
        Data.BindText(3, Frag.Title);
        Data.Execute();
        Data.Reset();
        if (Frag.FragOrder) {
            Order.BindInt(1, Frag.FragId);
            Order.BindInt(2, Frag.LibId);
            Order.BindInt(3, *Frag.FragOrder);
            Order.Execute();
            Order.Reset();
        }
        Text.BindInt(1, Frag.FragId);
        Text.BindInt(2, Frag.LibId);
        Text.BindBlob(3, Frag.Text);
        Text.Execute();
        Text.Reset();
    }
    TSQLiteQuery Exclude(Db, QStringLiteral("INSERT INTO ExcludeWords VALUES (?)"));
    for (const QString& Term : APackage.ExcludeWords) {
        Exclude.BindText(1, Term);
        Exclude.Execute();
        Exclude.Reset();
    }
    Tx.Commit();
}

void TTestInstallation::WriteKeys()
{
    QList<QPair<QString, QByteArray>> Entries;
    Entries.append({QStringLiteral("wordlist"), WordListPassword});
    Entries.append({QStringLiteral("package.*"), DefaultKey});
    for (const TTestPackage& Package : Packages)
        if (!Package.Key.isEmpty() && Package.KeyListed)
            Entries.append({QStringLiteral("package.") + PackageFileName(Package), Package.Key});
    TKeyStore::Write(Path(), Entries);
}
