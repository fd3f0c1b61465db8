/*
 * Moves excluded words between the package tables, sorted lists in memory and the lines of a
 * dialog. ExcludedWordChanges compares the loaded list with the edited lines and tags each
 * difference as a deletion or an insertion; ModifyExcludeWordList then runs that list against the
 * table. Both sides of the comparison must be in the form DCForm gives, which LoadExcludeWordList
 * applies on reading.
 */
#include "packages/ExcludedWords.h"

#include "core/SQLiteDatabase.h"
#include "packages/PackageCatalog.h"
#include "text/TextNormalisation.h"

QString ExcludeWordsTable(int AMMId)
{
    return TPackageCatalog::TableName(AMMId, QStringLiteral("ExcludeWords"));
}

void LoadExcludeWordList(TSQLiteDatabase& ADatabase, TSimpleSortStringList& AList, int AMMId, bool AClearList)
{
    TSQLiteQuery Query(ADatabase, QStringLiteral("SELECT Term FROM ") + ExcludeWordsTable(AMMId));
    if (AClearList)
        AList.Clear();
    // Terms are appended unsorted and sorted once at the end. The handler below turns sorting on
    // again too, so a read that fails halfway still leaves a sorted list.
    AList.SetSorted(false);
    try {
        while (Query.Next())
            AList.Add(DCForm(Query.AsText(0)));
    } catch (...) {
        AList.SetSorted(true);
        throw;
    }
    AList.SetSorted(true);
}

void LoadCompiledPackagesExcludeWords(TPackageCatalog& ACatalog, TSimpleSortStringList& AList)
{
    for (int I = 0; I < ACatalog.GlobalCompiledMMPackIDList.Count(); ++I)
        LoadExcludeWordList(ACatalog.Database(), AList, ACatalog.GlobalCompiledMMPackIDList[I], false);
}

bool ModifyExcludeWordList(TSQLiteDatabase& ADatabase, const TSortStringList& AWordList, int AMMId)
{
    if (AWordList.Count() == 0)
        return true;
    try {
        TSQLiteTransaction Transaction(ADatabase);
        const QString Table = ExcludeWordsTable(AMMId);
        // Both statements are declared after the transaction, so they are destroyed before it
        // rolls back or ends.
        TSQLiteQuery Delete(ADatabase, QStringLiteral("DELETE FROM %1 WHERE Term=?").arg(Table));
        // No column is named, so the table must have exactly one.
        TSQLiteQuery Insert(ADatabase, QStringLiteral("INSERT INTO %1 VALUES (?)").arg(Table));
        for (int I = 0; I < AWordList.Count(); ++I) {
            TSQLiteQuery& Statement = AWordList.IntObject(I) == ExcludeWordDelete ? Delete : Insert;
            // One prepared statement serves many words and has to be reset before the next value
            // is bound.
            Statement.Reset();
            Statement.BindText(1, AWordList.Strings(I));
            Statement.Execute();
        }
        Transaction.Commit();
        return true;
    } catch (const EMMError&) {
        // The transaction's destructor has rolled back; the table is unchanged.
        return false;
    }
}

// With the old terms acon and bell and the lines "Bell", " calc", "calc" and "", acon is entered
// for deletion and calc once for insertion.
void ExcludedWordChanges(const TSortStringList& AOld, const QStringList& ALines, TSimpleSortStringList& AChanges)
{
    TSimpleSortStringList New;
    New.SetDuplicates(TDuplicates::Accept);
    New.Reserve(static_cast<int>(ALines.size()));
    for (const QString& Line : ALines)
        New.Add(DCForm(Line.trimmed()));
    New.SetSorted(true);

    // A sorted copy for Find; AOld itself keeps its order, which the deletions follow.
    TSimpleSortStringList Old;
    Old.SetDuplicates(TDuplicates::Accept);
    for (int I = 0; I < AOld.Count(); ++I)
        Old.Add(AOld.Strings(I));
    Old.SetSorted(true);

    AChanges.Clear();
    AChanges.SetSorted(false);
    AChanges.SetDuplicates(TDuplicates::Accept);
    int Index = 0;
    for (int I = 0; I < AOld.Count(); ++I)
        if (!New.Find(AOld.Strings(I), Index))
            AChanges.AddInt(AOld.Strings(I), ExcludeWordDelete);
    for (int I = 0; I < New.Count(); ++I) {
        const QString& Term = New.Strings(I);
        // Equal terms are neighbours after sorting, so comparing with the previous one is enough
        // to drop repeats.
        if (Term.isEmpty() || (I > 0 && New.Strings(I - 1) == Term))
            continue;
        if (!Old.Find(Term, Index))
            AChanges.AddInt(Term, ExcludeWordInsert);
    }
}
