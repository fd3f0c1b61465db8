#pragma once
// The installation's side of packages that carry their remedies (packages/PackageRemedies):
// mapping a package's remedies when it is added, and removing the remedies that deleted
// packages added once no listed package uses them.
#include "packages/RemedyMatching.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class TLexoraEngine;

// Maps the remedies of the package file just added (opened with AKey) onto base.db3 and
// returns the notices (remedies added, texts renumbered, a damaged table).
QStringList MapRemediesOfAddedPackage(TLexoraEngine& AEngine, const QString& AFileName, const QByteArray& AKey);

// After packages were deleted (the MMPacks rows as they stand now): the remedies removed.
QList<TRemedyEntry> ReleaseRemediesOfDeletedPackages(TLexoraEngine& AEngine);
// The same, shown: one information message naming the removed remedies, if any.
void ReleaseAndReportRemedies(TLexoraEngine& AEngine);
