#pragma once
// The tables of a package database and of the base database "base.db3", and their rows, as
// installation tools create them (the demo generator, the test fixtures). The program itself
// only reads these tables.
#include "core/SQLiteDatabase.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

// MMInfo, Library, LibData, FragInfo, LibText (FragText as bytes) and ExcludeWords, with
// indexes on the (LibId, FragId) look-ups.
void CreatePackageTables(TSQLiteDatabase& ADatabase);
// Remedies(RemId, RemName, RemAbb, Poly).
void CreateBaseTables(TSQLiteDatabase& ADatabase);

// Inserts Remedies rows into a base database whose table exists.
class TRemedyRowWriter {
public:
    explicit TRemedyRowWriter(TSQLiteDatabase& ADatabase);
    void AddRemedy(int32_t ARemId, const QString& AName, const QString& AAbb, const QString& APoly);

private:
    TSQLiteQuery FInsert;
};

// Inserts the rows of one package database whose tables exist, through statements prepared
// once. The caller holds the transaction.
class TPackageRowWriter {
public:
    explicit TPackageRowWriter(TSQLiteDatabase& ADatabase);

    void AddInfo(const QString& AName);
    void AddLibrary(int32_t ALibId, const QString& AAuthor, const QString& ATitle, int32_t AYear, int32_t AEnabled,
                    int32_t AOrder);
    // A LibData row and the LibText row with the bytes as given.
    void AddFragment(int32_t ALibId, int32_t AFragId, const QString& ATitle, const QByteArray& AText);
    // A FragInfo row: the place of a non-remedy fragment in its book.
    void AddFragmentOrder(int32_t ALibId, int32_t AFragId, int32_t AOrder);
    void AddExcludeWord(const QString& ATerm);

private:
    TSQLiteQuery FInfo;
    TSQLiteQuery FLibrary;
    TSQLiteQuery FData;
    TSQLiteQuery FOrder;
    TSQLiteQuery FText;
    TSQLiteQuery FExclude;
};
