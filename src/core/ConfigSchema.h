#pragma once
// The tables of a configuration database ("config.db3") and their rows, as installations are
// created: the per-user folder's first start, the demo generator and the test fixtures.
#include "core/ProgramOptions.h"
#include "core/SQLiteDatabase.h"

#include <QList>
#include <QPair>
#include <QString>
#include <cstdint>

// One row of MMPacks (and of MMPacks_Backup).
struct TMMPackRow {
    int32_t MMId = 0;
    QString Name;
    QString Path;
    int32_t Compiled = 0;
};

// Options(PropertyName, ValueStr), SearchHistory(SID, ValueStr), MMPacks and MMPacks_Backup
// (MMID, MMName, MMPath, MMCompiled).
void CreateConfigTables(TSQLiteDatabase& ADatabase);
// The Options rows of AOptions: every option key with its stored text.
QList<QPair<QString, QString>> ProgramOptionRows(const TMMProgramOptionsItem& AOptions);
void InsertOptionRows(TSQLiteDatabase& ADatabase, const QList<QPair<QString, QString>>& ARows);
// ATable: "MMPacks" or "MMPacks_Backup".
void InsertPackageRows(TSQLiteDatabase& ADatabase, const QString& ATable, const QList<TMMPackRow>& ARows);
