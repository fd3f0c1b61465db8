#pragma once
// Excluded words: per package, the words of table ExcludeWords (column Term) that are never
// indexed and about which the search warns. Reading them, applying a change list to the
// table, and computing that change list from the lines of the exclusion dialog.
#include "core/SortStringLists.h"

#include <QString>
#include <QStringList>

class TPackageCatalog;
class TSQLiteDatabase;

// Objects of a change list: an entry to delete or to insert.
inline constexpr intptr_t ExcludeWordInsert = 0;
inline constexpr intptr_t ExcludeWordDelete = 1;

// "ExcludeWords" for package 1, "MMAddData<n>.ExcludeWords" otherwise.
QString ExcludeWordsTable(int AMMId);

// Appends the lower-cased terms of package AMMId to AList, clearing it first when
// AClearList; AList ends sorted. Database errors (package not attached) are raised.
void LoadExcludeWordList(TSQLiteDatabase& ADatabase, TSimpleSortStringList& AList, int AMMId, bool AClearList);

// The excluded words of every indexed package (GlobalCompiledMMPackIDList, in its order)
// appended to AList, which ends sorted.
void LoadCompiledPackagesExcludeWords(TPackageCatalog& ACatalog, TSimpleSortStringList& AList);

// Applies AWordList to the package's table in one transaction: an entry whose object is
// ExcludeWordDelete is deleted, any other is inserted. Values are bound, never spliced into
// the statement. Any failure rolls everything back and returns false (nothing is shown);
// an empty list runs nothing. True when the changes were committed.
bool ModifyExcludeWordList(TSQLiteDatabase& ADatabase, const TSortStringList& AWordList, int AMMId);

// The change list of the exclusion dialog's OK: AOld is the package's list as loaded,
// ALines the dialog's lines. Each line is trimmed and lower-cased; every old term missing
// from the new lines is entered for deletion (old order), every distinct non-empty new term
// missing from the old list once for insertion (sorted order). Terms in both are left alone.
// The result is an unsorted list.
void ExcludedWordChanges(const TSortStringList& AOld, const QStringList& ALines, TSimpleSortStringList& AChanges);
