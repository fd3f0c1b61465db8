#pragma once
// The tables of a package database and of the base database "base.db3", as installation
// tools create them. The program itself only reads these tables.
#include "core/SQLiteDatabase.h"

// MMInfo, Library, LibData, FragInfo, LibText (FragText as bytes) and ExcludeWords, with
// indexes on the (LibId, FragId) look-ups.
void CreatePackageTables(TSQLiteDatabase& ADatabase);
// Remedies(RemId, RemName, RemAbb, Poly).
void CreateBaseTables(TSQLiteDatabase& ADatabase);
