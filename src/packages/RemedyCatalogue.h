#pragma once
// The remedy catalogue a new base.db3 is filled from (data/remedies.tsv, built into the
// program), and the table of our own in base.db3 that holds the remedies' aliases:
// RemedyAliases(RemId, Alias). The Remedies table keeps the columns the program has always
// read; a publisher's base.db3 has no alias table and is never changed.
#include "packages/RemedyMatching.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <cstdint>

class TSQLiteDatabase;

// The shipped catalogue: RemIds stable across releases, names, abbreviations, polychrest
// marks and aliases. Raises EFileError when the built-in data is damaged.
const QList<TRemedyEntry>& ShippedRemedyCatalogue();
// Parses catalogue lines ("RemId<TAB>name<TAB>abbreviation<TAB>poly<TAB>alias;alias", "#"
// lines ignored). Raises EFileError naming ASource and the line of a malformed one.
QList<TRemedyEntry> ParseRemedyCatalogue(const QByteArray& AText, const QString& ASource);

void CreateRemedyAliasTable(TSQLiteDatabase& ABase);
// Remedies and alias rows of ARemedies; the tables exist, the caller holds the transaction.
void WriteRemedies(TSQLiteDatabase& ABase, const QList<TRemedyEntry>& ARemedies);
// RemId -> aliases; empty when base.db3 has no alias table. Raises EDatabaseError when it
// cannot be read.
QHash<int32_t, QStringList> ReadRemedyAliases(TSQLiteDatabase& ABase);
// Removes a remedy and its aliases.
void DeleteRemedyRows(TSQLiteDatabase& ABase, int32_t ARemId);
// ARemedies (of a base.db3) with, as aliases, the name and aliases the shipped catalogue gives
// a remedy of the same name or alias: a publisher's base.db3, which has no alias table, still
// knows "Aconite" and "Natrium muriaticum", and a package's "Pulsatilla pratensis" finds its
// "Pulsatilla nigricans". Nothing is written.
QList<TRemedyEntry> WithCatalogueAliases(QList<TRemedyEntry> ARemedies);
// The remedies of the installation's base.db3 (none when it has no base.db3), with the
// catalogue's aliases. Raises EFileError naming base.db3 when it cannot be read.
QList<TRemedyEntry> ReadInstalledRemedies(const QString& AAppPath);
