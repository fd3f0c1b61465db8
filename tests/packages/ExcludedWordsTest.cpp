// Excluded words: loading them lower-cased, applying a change list to a package's table in
// one transaction, and the change list of the exclusion dialog.
#include "text/IndexerTestSupport.h"
#include "packages/ExcludedWords.h"

#include <gtest/gtest.h>

namespace {

// These tests drive the excluded word functions over real SQLite packages and compare sorted
// string lists. The helpers turn both sides into plain text: a change list is written as "+term"
// and "-term", so one notation serves for feeding changes in and for reading the computed ones
// back. The rig writes two packages, opens them through an engine and reloads a package's words on
// demand, so every check after a change reads the stored table and not a list kept in memory.
QStringList Strings(const TSortStringList& AList)
{
    QStringList Result;
    for (int I = 0; I < AList.Count(); ++I)
        Result << AList.Strings(I);
    return Result;
}

// "+term" to insert, "-term" to delete, in list order.
QStringList Changes(const QStringList& AOld, const QStringList& ALines)
{
    TSimpleSortStringList Old;
    for (const QString& Term : AOld)
        Old.Add(Term);
    // Duplicates must be accepted for a stored list that holds a term twice to keep both entries:
    // "fever", "fever" against no lines has to give two deletions.
    Old.SetDuplicates(TDuplicates::Accept);
    Old.SetSorted(true);
    TSimpleSortStringList List;
    ExcludedWordChanges(Old, ALines, List);
    QStringList Result;
    // An entry carries its action in the integer beside the term, and whatever is not
    // ExcludeWordDelete is shown as an insertion.
    for (int I = 0; I < List.Count(); ++I)
        Result << (List.IntObject(I) == ExcludeWordDelete ? "-" : "+") + List.Strings(I);
    return Result;
}

// Package 1 and package 2 (attached) with excluded words.
struct TExcludeRig {
    TExcludeRig()
    {
        AddTextPackage(Inst, 1, {Html({"Fever."})}).ExcludeWords = {"the", "And"};
        AddTextPackage(Inst, 2, {Html({"Chill."})}).ExcludeWords = {"chill", "fever", "thirst"};
        // Index 1 is package 2, the only one marked as compiled here, which is why its words alone
        // appear in the compiled packages' list.
        Inst.Packages[1].Compiled = 1;
        Inst.Write();
        Rig = std::make_unique<TIndexerRig>(Inst);
    }
    TSQLiteDatabase& Db() { return Rig->Engine->Packages().Database(); }
    QStringList Load(int AMMId)
    {
        TSimpleSortStringList List;
        LoadExcludeWordList(Db(), List, AMMId, true);
        return Strings(List);
    }
    bool Modify(int AMMId, const QStringList& AChanges)
    {
        TSimpleSortStringList List;
        // The first character is cut off whatever it is, so each change needs its sign; without
        // one the term would lose its first letter.
        for (const QString& Change : AChanges)
            List.AddInt(Change.mid(1), Change.startsWith('-') ? ExcludeWordDelete : ExcludeWordInsert);
        return ModifyExcludeWordList(Db(), List, AMMId);
    }
    TTestInstallation Inst;
    std::unique_ptr<TIndexerRig> Rig;
};

}  // namespace

TEST(ExcludedWordChanges, DialogLinesAgainstTheStoredList)
{
    // Lines are trimmed, lower-cased and freed of blanks and repeats before they are compared.
    // "Chill", "o'clock", "", "O'Clock", "aché" against a stored "chill" leave two insertions, in
    // sorted order.
    const struct {
        QStringList Old;
        QStringList Lines;
        QStringList Expected;
    } Cases[] = {
        {{}, {"Fever", "fever "}, {"+fever"}},
        {{"chill", "fever", "thirst"}, {"chill", "thirst"}, {"-fever"}},
        {{"chill", "fever"}, {"fever", "chill"}, {}},
        {{"fever"}, {"", "  ", "\t"}, {"-fever"}},
        {{"chill"}, {"Chill", "o'clock", "", "O'Clock", "aché"}, {"+aché", "+o'clock"}},
        {{"fever", "fever"}, {}, {"-fever", "-fever"}},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(Changes(Case.Old, Case.Lines), Case.Expected) << Case.Lines.join('|').toStdString();
}

TEST(ExcludedWords, LoadLowerCasesSortsAndAppendsOnRequest)
{
    TExcludeRig Rig;
    EXPECT_EQ(Rig.Load(1), (QStringList{"and", "the"}));

    TSimpleSortStringList List;
    LoadExcludeWordList(Rig.Db(), List, 2, true);
    // With false as the last argument the words of package 2 stay, and those of package 1 are
    // sorted in among them.
    LoadExcludeWordList(Rig.Db(), List, 1, false);
    EXPECT_EQ(Strings(List), (QStringList{"and", "chill", "fever", "the", "thirst"}));

    // Only indexed packages feed the word list's excluded words.
    TSimpleSortStringList Compiled;
    LoadCompiledPackagesExcludeWords(Rig.Rig->Engine->Packages(), Compiled);
    EXPECT_EQ(Strings(Compiled), (QStringList{"chill", "fever", "thirst"}));
}

TEST(ExcludedWords, ModifyInsertsAndDeletesInAnAttachedPackage)
{
    TExcludeRig Rig;
    const qint64 Before = Rig.Db().StatementCount();
    // An empty change list succeeds without running a statement, not even to open a transaction.
    EXPECT_TRUE(Rig.Modify(2, {}));
    EXPECT_EQ(Rig.Db().StatementCount(), Before);

    ASSERT_TRUE(Rig.Modify(2, {"-fever", "+o'clock"}));
    EXPECT_EQ(Rig.Load(2), (QStringList{"chill", "o'clock", "thirst"}));
    ASSERT_TRUE(Rig.Modify(2, {"-o'clock"}));
    EXPECT_EQ(Rig.Load(2), (QStringList{"chill", "thirst"}));
    EXPECT_EQ(Rig.Load(1), (QStringList{"and", "the"}));
}

TEST(ExcludedWords, AFailingStatementRollsBackTheWholeList)
{
    TExcludeRig Rig;
    // ABORT undoes just the statement that fired the trigger, so the deletion of "fever" and the
    // insertion of "good" before it vanish only if the whole transaction is rolled back.
    Rig.Db().Exec("CREATE TEMP TRIGGER RefuseBad BEFORE INSERT ON MMAddData2.ExcludeWords WHEN NEW.Term='bad' "
                  "BEGIN SELECT RAISE(ABORT, 'refused'); END");

    EXPECT_FALSE(Rig.Modify(2, {"-fever", "+good", "+bad"}));
    EXPECT_EQ(Rig.Load(2), (QStringList{"chill", "fever", "thirst"}));
    // A package number that is not attached is reported as false too, not as an exception.
    EXPECT_FALSE(Rig.Modify(7, {"+fever"}));
}
