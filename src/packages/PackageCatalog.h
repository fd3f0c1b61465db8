#pragma once
// The package catalog: one SQLCipher connection that sees every materia medica package
// (package 1 as the main database, package n > 1 attached as "MMAddData<n>", the base
// data as "VantBaseData") and the lists built from it at start-up: packages, remedies,
// libraries and fragment titles. Lists indexed by an id are padded so that position = id
// (per-package lists: position = MMId - 1).
#include "core/AppPaths.h"
#include "core/IntLists.h"
#include "core/SQLiteDatabase.h"
#include "core/SortStringLists.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class TConfigStore;
class TPackageCaptions;
class TKeyStore;
class TUserInterface;
// A loaded sentence or paragraph index image; defined by the index files.
class TIndexImage;
struct TIndexLimits;

// Index images are held through shared_ptr so that this header needs only the forward
// declaration: the deleter is bound where the image is made. An empty pointer = not loaded.
using TIndexImageRef = std::shared_ptr<TIndexImage>;

class TPackageCatalog {
public:
    // Fragment-title keys: FragId + MMId * FragKeyFactor; non-remedy FragIds stay below it.
    static constexpr int32_t FragKeyFactor = 1 << 20;

    TPackageCatalog(const QString& AAppPath, TKeyStore& AKeys, TUserInterface& AUI, TConfigStore& AConfig);
    ~TPackageCatalog();
    TPackageCatalog(const TPackageCatalog&) = delete;
    TPackageCatalog& operator=(const TPackageCatalog&) = delete;

    // --- Connection -------------------------------------------------------------------
    // CloseConfigDatabase, DisconnectPackages, LoadMMPacks, ConnectPackages.
    void ReconnectDatabases();
    // Reopens config.db3 and rebuilds the per-package lists from MMPacks. Raises
    // ENoPackagesInstalled when MMPacks has no row, "Unexpected error #15411" when the first
    // row is not MMID 1; shows
    // "MM package file "..." does not exist." for each listed file that is missing.
    void LoadMMPacks();
    // Opens package 1 with its key, attaches the base data and every other present package.
    // A package without a configured key or whose key does not open it is reported by name
    // ("MM package "<name>" is left out: ...") and left out: its entries become empty as for
    // a missing file, and the others are attached (for package 1 the connection's main
    // database is then an empty package in memory). Other database errors are raised; later
    // packages are then not attached.
    void ConnectPackages();
    void AttachBaseData();
    // Detaches everything (errors ignored) and closes the connection.
    void DisconnectPackages();
    void CloseConfigDatabase();
    void FreeIndexImages();

    TSQLiteDatabase& Database() { return FDatabase; }
    // Indexes a package (true when completed); set by the engine root. When set,
    // ConnectPackages asks for each package not indexed whether to index it now.
    std::function<bool(int AMMId)> OnIndexMMPackage;
    // The same question for package AMMId alone (nothing when it is indexed or no
    // OnIndexMMPackage is set).
    void AskToIndexPackage(int AMMId) { AskToIndex(AMMId - 1); }
    bool IsConnected() const { return FDatabase.IsOpen(); }

    // --- Lists --------------------------------------------------------------------------
    void LoadRemedyList();
    void LoadLibraryList();
    void FreeLibraryList();
    void LoadFragmentTitles();

    // --- Look-ups -----------------------------------------------------------------------
    // Name of package AMMId from MMPacks; empty when AMMId is below 1 or beyond the list.
    QString GetMMPackName(int AMMId) const;
    // Library look-ups; raise EListError when the package has no library list or the
    // LibId lies outside it.
    QString GetLibraryCaption(int AMMId, int ALibId) const;
    bool IsLibraryEnabled(int AMMId, int ALibId) const;
    int GetLibrarySortIndex(int AMMId, int ALibId) const;
    // Title of a non-remedy fragment; empty when there is none.
    QString GetFragmentTitle(int AMMId, int AFragId) const;
    // The remedy, library and fragment names of the lists as they stand, made once per
    // loading of the lists (each Load... and FreeLibraryList starts a new table).
    std::shared_ptr<const TPackageCaptions> Captions() const;
    // Number of entries of the per-package lists (highest listed MMId with a file).
    int PackageSlotCount() const { return GlobalDataPathList.Count(); }
    // Full path of package AMMId, empty when absent; MMCompiled flag of that entry.
    QString PackagePath(int AMMId) const;
    bool IsPackageCompiled(int AMMId) const;
    // What the index records of package AMMId may refer to: its libraries and word IDs up
    // to AMaxWordId.
    TIndexLimits IndexLimits(int AMMId, int32_t AMaxWordId) const;

    // --- Statements ---------------------------------------------------------------------
    // "" for package 1, "MMAddData<n>." otherwise.
    static QString TablePrefix(int AMMId);
    // "LibText" / "MMAddData<n>.LibText".
    static QString TableName(int AMMId, const QString& ATable);
    // One SELECT per connected package joined by " UNION ALL ": ASelect is the statement
    // for one package, in which "{MMID}" stands for the package number and "{DB}" for
    // TablePrefix (put it before each package table, not before VantBaseData tables).
    // Package 1 comes first, then GlobalAdditionalMMIds in order; " ORDER BY " + AOrderBy
    // is appended when AOrderBy is not empty.
    QString BuildUnionStatement(const QString& ASelect, const QString& AOrderBy = QString()) const;
    // The stored bytes of one fragment text (UTF-8, possibly with a byte-order mark);
    // empty when there is no such row.
    QByteArray ReadFragmentText(int AMMId, int ALibId, int AFragId);

    // --- State (position = MMId - 1 for the per-package lists) --------------------------
    TSimpleSortStringList GlobalDataPathList;     // full path; object: MMCompiled
    TSimpleSortStringList GlobalMMPackNameList;   // MMPacks.MMName; object: MMCompiled
    std::vector<TIndexImageRef> GlobalSMemoryList;  // sentence index images
    std::vector<TIndexImageRef> GlobalPMemoryList;  // paragraph index images
    TIntList GlobalAdditionalMMIds;               // attached MMIds other than 1, ascending
    TIntList GlobalCompiledMMPackIDList;          // indexed MMIds, in MMPacks order

    QStringList GlobalRemedyList;                 // by RemId: abbreviation
    QStringList GlobalRemedyLongNameList;         // by RemId: name
    TIntList GlobalRemedyLongNameSortList;        // by RemId: 1-based rank in name order, 0 = none
    QList<bool> GlobalPolychrestList;             // by RemId, 0..highest RemId

    // Per package (null = package without libraries): by LibId, caption with LibEnabled as
    // object; and by LibId, the 1-based rank in LibOrder over all packages.
    std::vector<std::unique_ptr<TSimpleSortStringList>> GlobalLibrariesList;
    std::vector<std::unique_ptr<TIntList>> GlobalLibrariesSortList;

    TSOIntList GlobalLibFragIDList;               // key FragId + MMId * 2^20; IntObject: title position
    TSimpleSortStringList GlobalLibFragIDTextList;  // titles; object: FragOrder

private:
    void AskToIndex(int AIndex);
    void LeaveOut(int AIndex, const QString& AReason);
    void OpenStandInForMainPackage();
    // The page key of every listed package with a configured key, derived in parallel
    // (by full path).
    QHash<QString, QByteArray> DerivedPackageKeys() const;
    QString FAppPath;
    TAppPaths FPaths;
    TKeyStore& FKeys;
    TUserInterface& FUI;
    TConfigStore& FConfig;
    TSQLiteDatabase FDatabase;
    mutable std::shared_ptr<const TPackageCaptions> FCaptions;
};
