// The package connection: reading MMPacks, opening package 1, attaching the base data and
// the other packages, tearing it all down; statements over all packages.
#include "packages/PackageCatalog.h"

#include "core/ConfigStore.h"
#include "core/Errors.h"
#include "core/KeyStore.h"
#include "core/KeptPackageKeys.h"
#include "core/UserInterface.h"
#include "packages/PackageSchema.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// Turns the rows of MMPacks into slot lists, and those lists into one open connection that queries
// can use across packages. LoadMMPacks has to run before ConnectPackages, which takes every path
// and index flag from GlobalDataPathList. GlobalAdditionalMMIds grows as each attach succeeds, and
// BuildUnionStatement reads it, so a union names no package whose attach failed. The small
// look-ups translate a 1-based MMId to a list position and answer with an empty or false value
// outside the list.
constexpr const char* BaseDataFileName = "base.db3";
// The highest MMId whose fragment-title keys (FragId + MMId * 2^20) still fit 32 bits.
constexpr int MaxMMId = 2047;

// SQLite says only "file is not a database" (code 26) for a wrong key; the person needs to
// know which package it is.
template <typename TOpen>
void OpenPackage(const QString& APath, TOpen AOpen)
{
    try {
        AOpen();
    } catch (const EDatabaseError& E) {
        if (E.Code() != 26)
            throw;
        throw EDatabaseError(QCoreApplication::translate("TPackageCatalog",
                                                         "Package \"%1\" cannot be opened: wrong key or not a package.")
                                 .arg(QFileInfo(APath).fileName()),
                             E.Code());
    }
}

// No key configured for the package (EFileError of the key store) or a key that does not
// open it (SQLITE_NOTADB).
bool IsKeyFailure(const EMMError& AError)
{
    if (const auto* Database = dynamic_cast<const EDatabaseError*>(&AError))
        return Database->Code() == 26;
    return dynamic_cast<const EFileError*>(&AError) != nullptr;
}

}  // namespace

// The key store, user interface and configuration are held by reference and must outlive the
// catalog. Nothing is opened here.
TPackageCatalog::TPackageCatalog(const QString& AAppPath, TKeyStore& AKeys, TUserInterface& AUI, TConfigStore& AConfig)
    : FAppPath(AAppPath), FPaths(AAppPath), FKeys(AKeys), FUI(AUI), FConfig(AConfig)
{
}

TPackageCatalog::~TPackageCatalog()
{
    DisconnectPackages();
}

void TPackageCatalog::ReconnectDatabases()
{
    CloseConfigDatabase();
    // Must come before LoadMMPacks: detaching walks GlobalDataPathList, which still describes the
    // old connection at this point.
    DisconnectPackages();
    LoadMMPacks();
    ConnectPackages();
}

void TPackageCatalog::CloseConfigDatabase()
{
    FConfig.CloseConfigDatabase();
}

void TPackageCatalog::FreeIndexImages()
{
    // Clearing removes the slots as well as the images; LoadMMPacks adds one empty slot per
    // package again. An image that another holder still shares lives until that holder lets go.
    GlobalSMemoryList.clear();
    GlobalPMemoryList.clear();
}

void TPackageCatalog::LoadMMPacks()
{
    FConfig.CloseConfigDatabase();
    FConfig.OpenConfigDatabase();
    TSQLiteQuery Query(FConfig.ConfigDatabase(),
                       QStringLiteral("SELECT MMID, MMPath, MMCompiled, MMName FROM MMPacks ORDER BY MMID"));
    if (!Query.Next())
        throw ENoPackagesInstalled(
            QCoreApplication::translate("TPackageCatalog", "No materia medica package is installed yet."));
    if (Query.AsInt(0) != 1)
        throw EMMError(QCoreApplication::translate("TPackageCatalog", "Unexpected error #15411"));

    GlobalDataPathList.Clear();
    GlobalMMPackNameList.Clear();
    GlobalCompiledMMPackIDList.Clear();
    FreeIndexImages();

    do {
        const qint64 MMId = Query.AsInt(0);
        if (MMId > MaxMMId)
            throw EMMError(
                QCoreApplication::translate("TPackageCatalog", "MMID %1 in MMPacks is out of range (1 to %2).")
                    .arg(MMId)
                    .arg(MaxMMId));
        // A second row with the same MMID would shift every later package out of its slot.
        if (GlobalDataPathList.Count() > MMId - 1)
            throw EMMError(
                QCoreApplication::translate("TPackageCatalog", "MMID %1 appears more than once in MMPacks.").arg(MMId));
        while (GlobalDataPathList.Count() < MMId - 1) {
            GlobalDataPathList.Add(QString());
            GlobalMMPackNameList.Add(QString());
            GlobalSMemoryList.emplace_back();
            GlobalPMemoryList.emplace_back();
        }
        const QString FullPath = FPaths.GetFullPath(Query.AsText(1));
        const qint64 Compiled = Query.AsInt(2);
        if (QFileInfo::exists(FullPath)) {
            GlobalDataPathList.AddInt(FullPath, Compiled);
            GlobalMMPackNameList.AddInt(Query.AsText(3), Compiled);
            GlobalSMemoryList.emplace_back();
            GlobalPMemoryList.emplace_back();
            if (Compiled == 1)
                GlobalCompiledMMPackIDList.Add(static_cast<int32_t>(MMId));
        } else {
            FUI.ShowError(
                QCoreApplication::translate("TPackageCatalog", "MM package file \"%1\" does not exist.").arg(FullPath));
        }
    } while (Query.Next());
}

QHash<QString, QByteArray> TPackageCatalog::DerivedPackageKeys() const
{
    QList<QPair<QString, QByteArray>> Packages;
    for (int I = 0; I < GlobalDataPathList.Count(); ++I) {
        const QString Path = GlobalDataPathList.Strings(I);
        if (Path.isEmpty())
            continue;
        try {
            Packages.append({Path, FKeys.PackageKey(Path)});
        } catch (const EMMError&) {
            // No key configured: connecting reports it when it reaches this package.
        }
    }
    // Derived[I] belongs to Packages[I], so both lists must keep the same order and length.
    const QList<QByteArray> Derived =
        KeptPackageRawKeys(FAppPath + QLatin1Char('/') + QLatin1String(KeptPackageKeysFileName), Packages);
    QHash<QString, QByteArray> Keys;
    for (qsizetype I = 0; I < Packages.size(); ++I)
        Keys.insert(Packages[I].first, Derived[I]);
    return Keys;
}

void TPackageCatalog::ConnectPackages()
{
    FDatabase.Close();
    GlobalAdditionalMMIds.Clear();
    const QString MainPath = PackagePath(1);
    // Opening an empty name would give SQLite's private temporary database.
    if (MainPath.isEmpty())
        throw EMMError(QCoreApplication::translate(
            "TPackageCatalog", "The main MM package (MMID 1) is not available; no MM package can be opened."));
    const QHash<QString, QByteArray> Keys = DerivedPackageKeys();
    const auto KeyOf = [&](const QString& APath) { return Keys.contains(APath) ? Keys[APath] : FKeys.PackageKey(APath); };
    try {
        OpenPackage(MainPath, [&] { FDatabase.Open(MainPath, KeyOf(MainPath)); });
    } catch (const EMMError& E) {
        if (!IsKeyFailure(E))
            throw;
        OpenStandInForMainPackage();
        LeaveOut(0, E.Message());
    }
    AttachBaseData();

    for (int I = 0; I < GlobalDataPathList.Count(); ++I) {
        const QString Path = GlobalDataPathList.Strings(I);
        if (Path.isEmpty())
            continue;
        const int MMId = I + 1;
        if (I == 0) {
            AskToIndex(I);
            continue;
        }
        try {
            // Path and key are bound, so neither can change the statement and the key never
            // appears in statement text.
            TSQLiteQuery Attach(FDatabase, QStringLiteral("ATTACH DATABASE ? AS MMAddData%1 KEY ?").arg(MMId));
            Attach.BindText(1, Path);
            Attach.BindBlob(2, KeyOf(Path));
            OpenPackage(Path, [&] { Attach.Execute(); });
        } catch (const EMMError& E) {
            // A package without a key that opens it is left out; the others stay usable.
            if (!IsKeyFailure(E))
                throw;
            LeaveOut(I, E.Message());
            continue;
        }
        GlobalAdditionalMMIds.Add(MMId);
        // Unindexed packages stay attached and readable; they are not searchable until
        // they are indexed.
        AskToIndex(I);
    }
}

// The statements of package 1 name its tables without a prefix: with package 1 left out, the
// connection's main database is an empty package in memory, so they read nothing. A key is
// given only so that the cipher settings are pinned for the packages attached to it.
void TPackageCatalog::OpenStandInForMainPackage()
{
    FDatabase.Open(QStringLiteral(":memory:"), QByteArrayLiteral("stand-in"), true);
    CreatePackageTables(FDatabase);
}

void TPackageCatalog::LeaveOut(int AIndex, const QString& AReason)
{
    FUI.ShowError(QCoreApplication::translate("TPackageCatalog", "MM package \"%1\" is left out: %2")
                      .arg(GetMMPackName(AIndex + 1), AReason));
    GlobalDataPathList.SetString(AIndex, QString());
    GlobalDataPathList.SetIntObject(AIndex, 0);
    GlobalMMPackNameList.SetString(AIndex, QString());
    GlobalMMPackNameList.SetIntObject(AIndex, 0);
    const int Compiled = GlobalCompiledMMPackIDList.IndexOf(AIndex + 1);
    if (Compiled >= 0)
        GlobalCompiledMMPackIDList.Delete(Compiled);
}

// The indexer keeps the MMCompiled objects and GlobalCompiledMMPackIDList in step with the
// configuration database, so a completed run needs nothing more here.
void TPackageCatalog::AskToIndex(int AIndex)
{
    if (!OnIndexMMPackage || GlobalDataPathList.IntObject(AIndex) != 0)
        return;
    const QString Question =
        QCoreApplication::translate("TPackageCatalog",
                                    "MM package file \"%1\" is not indexed. You won't be able to search within this MM "
                                    "package until you index it.\n\rDo you wish to start indexing the MM package now? "
                                    "This may take a few minutes.")
            .arg(GetMMPackName(AIndex + 1));
    if (FUI.AskYesNo(Question))
        OnIndexMMPackage(AIndex + 1);
}

void TPackageCatalog::AttachBaseData()
{
    const QString Path = FAppPath + QLatin1Char('/') + QLatin1String(BaseDataFileName);
    // ATTACH would create a missing file as an empty database.
    if (!QFileInfo(Path).isFile())
        throw EFileError(
            QCoreApplication::translate("TPackageCatalog", "Base data file \"%1\" does not exist.").arg(Path));
    TSQLiteQuery Attach(FDatabase, QStringLiteral("ATTACH DATABASE ? AS VantBaseData KEY ''"));
    Attach.BindText(1, Path);
    Attach.Execute();
}

void TPackageCatalog::DisconnectPackages()
{
    if (!FDatabase.IsOpen())
        return;
    // Starts at position 1 because SQLite cannot detach the main database. A package that was
    // never attached, after a connection that stopped halfway, only causes an ignored error.
    for (int I = 1; I < GlobalDataPathList.Count(); ++I) {
        if (GlobalDataPathList.Strings(I).isEmpty())
            continue;
        try {
            FDatabase.Exec(QStringLiteral("DETACH DATABASE MMAddData%1").arg(I + 1));
        } catch (const EDatabaseError&) {
        }
    }
    try {
        FDatabase.Exec(QStringLiteral("DETACH DATABASE VantBaseData"));
    } catch (const EDatabaseError&) {
    }
    FDatabase.Close();
}

QString TPackageCatalog::GetMMPackName(int AMMId) const
{
    if (AMMId < 1 || AMMId > GlobalMMPackNameList.Count())
        return QString();
    return GlobalMMPackNameList.Strings(AMMId - 1);
}

QString TPackageCatalog::PackagePath(int AMMId) const
{
    if (AMMId < 1 || AMMId > GlobalDataPathList.Count())
        return QString();
    return GlobalDataPathList.Strings(AMMId - 1);
}

bool TPackageCatalog::IsPackageCompiled(int AMMId) const
{
    // An unknown package gives the same answer as one that is not indexed.
    if (AMMId < 1 || AMMId > GlobalDataPathList.Count())
        return false;
    return GlobalDataPathList.IntObject(AMMId - 1) == 1;
}

QString TPackageCatalog::TablePrefix(int AMMId)
{
    // Package 1 needs no prefix, since SQLite looks up an unqualified table in the main database
    // before the attached ones.
    return AMMId == 1 ? QString() : QStringLiteral("MMAddData%1.").arg(AMMId);
}

QString TPackageCatalog::TableName(int AMMId, const QString& ATable)
{
    return TablePrefix(AMMId) + ATable;
}

// With package 3 attached, "SELECT {MMID}, LibId FROM {DB}LibText" becomes "SELECT 1, LibId FROM
// LibText UNION ALL SELECT 3, LibId FROM MMAddData3.LibText". The ORDER BY sorts the combined
// result, not each part.
QString TPackageCatalog::BuildUnionStatement(const QString& ASelect, const QString& AOrderBy) const
{
    auto ForPackage = [&ASelect](int AMMId) {
        QString Sql = ASelect;
        Sql.replace(QStringLiteral("{MMID}"), QString::number(AMMId));
        Sql.replace(QStringLiteral("{DB}"), TablePrefix(AMMId));
        return Sql;
    };
    QString Sql = ForPackage(1);
    for (int I = 0; I < GlobalAdditionalMMIds.Count(); ++I)
        Sql += QStringLiteral(" UNION ALL ") + ForPackage(GlobalAdditionalMMIds[I]);
    if (!AOrderBy.isEmpty())
        Sql += QStringLiteral(" ORDER BY ") + AOrderBy;
    return Sql;
}

QByteArray TPackageCatalog::ReadFragmentText(int AMMId, int ALibId, int AFragId)
{
    TSQLiteQuery Query(FDatabase, QStringLiteral("SELECT FragText FROM %1 WHERE LibId=%2 AND FragId=%3")
                                      .arg(TableName(AMMId, QStringLiteral("LibText")))
                                      .arg(ALibId)
                                      .arg(AFragId));
    // A NULL text and a missing row both come back empty, so callers cannot tell them apart.
    if (!Query.Next() || Query.IsNull(0))
        return QByteArray();
    return Query.AsBlob(0);
}
