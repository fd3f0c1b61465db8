#pragma once
// Packages that carry their remedies. A package built from the user's own files holds, in a
// table of our own, PackageRemedies(FragId, RemName, RemAbb), the name and abbreviation of
// every remedy whose text it holds. When such a package is added to an installation, those
// names are looked up in the installation's base.db3 (names and aliases): remedies it lacks
// are added, and the texts whose FragId differs from the installation's RemId are renumbered
// inside the package, so every reader (tree, results, rubric, the host's remedy ids) sees the
// receiving installation's ids without knowing of the table. A publisher's package has no
// such table and is left exactly as it is.
//
// base.db3 remembers, in PackageRemedyUse(RemId, Package, Added), which package files use a
// remedy and which of them added it, so that deleting a package removes the remedies it added
// that no other package uses, and nothing else.
#include "core/SQLiteDatabase.h"
#include "packages/RemedyMatching.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

inline constexpr const char* PackageRemedyTable = "PackageRemedies";

// Creates the package's remedy table (the builder; the caller holds the transaction).
void CreatePackageRemedyTable(TSQLiteDatabase& APackage);
class TPackageRemedyWriter {
public:
    explicit TPackageRemedyWriter(TSQLiteDatabase& APackage);
    void Add(int32_t AFragId, const QString& AName, const QString& AAbbreviation);

private:
    TSQLiteQuery FInsert;
};

struct TPackageRemedyMapping {
    bool Carried = false;            // the package has a readable remedy table
    QList<TRemedyEntry> Added;       // remedies added to base.db3 for it
    int Renumbered = 0;              // remedy texts whose FragId was changed
    QStringList Notices;             // one line each, for the CLI's info: lines and the window's report
};

// Maps the remedies of APackageFile (opened with AKey) onto base.db3 of AAppPath, as above.
// A damaged table (unreadable, a row without name, two rows of one remedy, a row that is no
// remedy text of the package) leaves everything as it is, with a notice naming the table:
// the package is read as a publisher's. Raises EFileError naming base.db3 or the package
// when one of them cannot be read or written; nothing is changed then.
TPackageRemedyMapping MapPackageRemedies(const QString& AAppPath, const QString& APackageFile, const QByteArray& AKey);

// Records in base.db3 that APackageFile added ARemedies (the builder's new remedies).
void RecordAddedRemedies(TSQLiteDatabase& ABase, const QString& APackageFile, const QList<TRemedyEntry>& ARemedies);

// Forgets the packages that are not in AListedPackages (full paths) and removes from base.db3
// the remedies they added that no listed package uses. Returns the removed remedies.
QList<TRemedyEntry> ReleaseUnusedRemedies(const QString& AAppPath, const QStringList& AListedPackages);
