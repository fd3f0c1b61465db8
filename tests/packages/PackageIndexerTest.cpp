// The package indexer on real installations: word IDs across packages, MMCompiled in both
// package tables, the files a completed, cancelled or failed run leaves, the log.
#include "text/IndexerTestSupport.h"
#include "packages/PackageIndexer.h"
#include "text/IndexFiles.h"
#include "text/WordIndex.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using TFlags = QMap<int, int>;

// Three packages sharing some words: "fever" in all, "chill" in 1 and 3.
void WriteThreePackages(TTestInstallation& AInst, int ACompiled = 0)
{
    // All three texts contain "fever", while "vertigo" is only in package 2 and "sweat" only in
    // package 3. The tests tell package runs apart by these words, so a change of text here can
    // break ID comparisons further down.
    AddTextPackage(AInst, 1, {Html({"Fever with chill.", "Thirst at night."}), Html({"Restless anxiety."})});
    AddTextPackage(AInst, 2, {Html({"Fever and burning heat."}), Html({"Vertigo when rising."})});
    AddTextPackage(AInst, 3, {Html({"Chill then fever.", "Sweat on the scalp."})});
    // The marks must be set before Write, which puts them into the configuration. With ACompiled 1
    // the packages count as indexed although no word list file exists yet.
    for (TTestPackage& Package : AInst.Packages)
        Package.Compiled = ACompiled;
    AInst.Write();
}

// (LibId, FragId) of every record of an index file, in file order; every word ID it holds
// must be within 1..AWordCount.
QList<QPair<int, int>> Records(const QString& AFileName, int AWordCount)
{
    // A record starts with LibId, FragId and its own length in bytes, header included. Units
    // follow, made of a leading value, a pair count and that many pairs, each starting with a word
    // ID. With one unit of 3 pairs the unit takes 2 + 2 * 3 = 8 integers, the record 3 + 8 = 11,
    // so P[2] is 44 and P[2] / 4 leads to the next record.
    const TIndexImageRef Image = TIndexImage::LoadFromFile(AFileName);
    QList<QPair<int, int>> Result;
    // P and End point into the image's data, so Image has to stay in scope for the whole walk.
    const int32_t* P = Image->Data();
    const int32_t* End = P + Image->IntCount();
    while (P < End) {
        Result.append({P[0], P[1]});
        const int32_t* RecordEnd = P + P[2] / 4;
        for (const int32_t* Unit = P + 3; Unit < RecordEnd; Unit += 2 + 2 * Unit[1])
            for (int I = 0; I < Unit[1]; ++I)
                EXPECT_TRUE(Unit[2 + 2 * I] >= 1 && Unit[2 + 2 * I] <= AWordCount) << Unit[2 + 2 * I];
        P = RecordEnd;
    }
    return Result;
}

}  // namespace

// Indexes packages 1, 2 and 3 in turn. IDs already given must not change, because package 1's
// index files refer to words by ID and are not rewritten when the other packages are added.
TEST(PackageIndexer, WordIdsContinueAcrossPackagesAndEarlierFilesStayValid)
{
    TTestInstallation Inst;
    WriteThreePackages(Inst);
    TIndexerRig Rig(Inst);

    ASSERT_TRUE(Rig.Index(1));
    const int Fever = Rig.WordId("fever");
    // With only package 1 indexed, the size of the list is also the highest ID its files may hold.
    // IDs given later must lie above it.
    const int Package1Words = Rig.Engine->WordIndex().GlobalWordListDC.Count();
    const QByteArray Sentences1 = FileBytes(SentenceIndexFileName(Inst.Path(), 1));
    ASSERT_FALSE(Sentences1.isEmpty());
    // Both fragments belong to library 1, so two records are expected. The call also checks the
    // word IDs against package 1's own limit, not the later, larger one.
    EXPECT_EQ(Records(SentenceIndexFileName(Inst.Path(), 1), Package1Words), (QList<QPair<int, int>>{{1, 1}, {1, 2}}));

    ASSERT_TRUE(Rig.Index(2));
    ASSERT_TRUE(Rig.Index(3));
    EXPECT_EQ(Rig.WordId("fever"), Fever);
    // "vertigo" first appears in package 2 and "sweat" in package 3, so their IDs must rise in the
    // order in which the packages were indexed.
    EXPECT_GT(Rig.WordId("vertigo"), Package1Words);
    EXPECT_GT(Rig.WordId("sweat"), Rig.WordId("vertigo"));
    EXPECT_EQ(FileBytes(SentenceIndexFileName(Inst.Path(), 1)), Sentences1);
    const int AllWords = Rig.Engine->WordIndex().GlobalWordListDC.Count();
    // Package 3 has one fragment, and its two paragraphs share a single record. Its words may have
    // IDs from earlier packages, so the limit is now the whole list.
    EXPECT_EQ(Records(ParagraphIndexFileName(Inst.Path(), 3), AllWords), (QList<QPair<int, int>>{{1, 1}}));
    EXPECT_EQ(CompiledFlags(Inst.Path(), "MMPacks"), (TFlags{{1, 1}, {2, 1}, {3, 1}}));
    EXPECT_EQ(CompiledFlags(Inst.Path(), "MMPacks_Backup"), (TFlags{{1, 1}, {2, 1}, {3, 1}}));

    // The files hold what memory holds: a fresh load gives the same IDs and one counter per word.
    TIndexerRig Reloaded(Inst);
    TWordIndex& Index = Reloaded.Engine->WordIndex();
    Index.LoadWordList(false, false);
    EXPECT_EQ(Reloaded.WordId("fever"), Fever);
    EXPECT_EQ(Index.GlobalWordListDC.Count(), AllWords);
    ASSERT_EQ(Index.GlobalWordListCounter.Count(), AllWords);
    // IDs start at 1 but the counter list at 0, hence the - 1. "fever" occurs once in each of the
    // three packages, which gives 3.
    EXPECT_EQ(Index.GlobalWordListCounter[Fever - 1], 3);
    EXPECT_EQ(Reloaded.Engine->Packages().GlobalCompiledMMPackIDList.Count(), 3);
}

// Package 1 is indexed last here, after a list built from packages 3 and 2 exists. Starting a new
// list makes the IDs in their files meaningless, so their marks and loaded images must go too.
TEST(PackageIndexer, PackageOneStartsANewWordListAndMarksTheOthersNotIndexed)
{
    TTestInstallation Inst;
    WriteThreePackages(Inst);
    TIndexerRig Rig(Inst);
    ASSERT_TRUE(Rig.Index(3));
    ASSERT_TRUE(Rig.Index(2));
    // Without this check the later -1 for "vertigo" would prove nothing, as the word might never
    // have been indexed.
    ASSERT_GT(Rig.WordId("vertigo"), 0);
    TPackageCatalog& Catalog = Rig.Engine->Packages();
    // Puts package 2's image into memory as a search would need it. The slot is the package ID
    // minus 1.
    Catalog.GlobalSMemoryList[1] = TIndexImage::LoadFromFile(SentenceIndexFileName(Inst.Path(), 2));

    ASSERT_TRUE(Rig.Index(1));

    // Renumbered from 1: only package 1's words are left.
    EXPECT_EQ(Rig.WordId("vertigo"), -1);
    // The counters are found by word ID, so both lists must shrink together.
    EXPECT_EQ(Rig.Engine->WordIndex().GlobalWordListDC.Count(), Rig.Engine->WordIndex().GlobalWordListCounter.Count());
    for (const char* Table : {"MMPacks", "MMPacks_Backup"})
        EXPECT_EQ(CompiledFlags(Inst.Path(), Table), (TFlags{{1, 1}, {2, 0}, {3, 0}})) << Table;
    // The session follows the tables: no stale package is searched, no stale image kept.
    EXPECT_EQ(Catalog.GlobalCompiledMMPackIDList.Count(), 1);
    EXPECT_EQ(Catalog.GlobalCompiledMMPackIDList[0], 1);
    EXPECT_FALSE(Catalog.IsPackageCompiled(2));
    EXPECT_EQ(Catalog.GlobalSMemoryList[1], nullptr);
}

// The tables call all three packages indexed, but there is no word list file. Package 3 must
// therefore start a list as package 1 would, and the old marks of 1 and 2 cannot stand.
TEST(PackageIndexer, MissingWordListStartsAnewForAnyPackage)
{
    TTestInstallation Inst;
    WriteThreePackages(Inst, 1);
    TIndexerRig Rig(Inst);

    ASSERT_TRUE(Rig.Index(3));

    // ID 1 shows that the numbering began again instead of following on from earlier packages.
    EXPECT_EQ(Rig.WordId("chill"), 1);
    for (const char* Table : {"MMPacks", "MMPacks_Backup"})
        EXPECT_EQ(CompiledFlags(Inst.Path(), Table), (TFlags{{1, 0}, {2, 0}, {3, 1}})) << Table;
}

// Cancels package 2 halfway, after package 1 has completed. The saved word list and the older
// index file must keep their bytes, while package 2 must not count as indexed.
TEST(PackageIndexer, CancelLeavesTheEarlierFilesAndMarksNotIndexed)
{
    TTestInstallation Inst;
    QList<QByteArray> Texts;
    // Gives twenty fragments, each with a word of its own: "Fever 0 xworda", "Fever 1 xwordb" and
    // so on up to "xwordt". The cancelled run thus meets many new words that the saved list must
    // not receive.
    for (int I = 0; I < 20; ++I)
        Texts << Html({"Fever number", "Cold hands."}).replace("number", QByteArray::number(I) + " xword" + QByteArray(1, char('a' + I)));
    AddTextPackage(Inst, 1, {Html({"Fever with chill."})});
    AddTextPackage(Inst, 2, Texts);
    AddTextPackage(Inst, 3, {Html({"Chill and fever."})});
    Inst.Packages[1].Compiled = 1;
    Inst.Write();
    TIndexerRig Rig(Inst);
    ASSERT_TRUE(Rig.Index(1));
    const QByteArray WordList = FileBytes(Rig.FilePath("mmwindex.idx"));
    // Recognisable filler in place of a real index, so that even a partial write by the cancelled
    // run would show.
    const QByteArray OldSentences = "old sentence index";
    {
        QFile File(SentenceIndexFileName(Inst.Path(), 2));
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(OldSentences);
    }

    Rig.UI.CancelAtProgress = true;
    Rig.UI.CancelAfterPercent = 50;
    EXPECT_FALSE(Rig.Index(2));

    // Ten of the 20 fragments make 50 percent, the point at which the cancel is set.
    EXPECT_EQ(Rig.Engine->Indexer().LastRun().RowsRead, 10);
    // A cancelled run writes two lines, the date and the notice, where a completed one writes six.
    const QStringList Log = QString::fromUtf8(FileBytes(TPackageIndexer::LogFileName(Inst.Path(), 2))).split("\n\r");
    ASSERT_EQ(Log.size(), 2);
    EXPECT_TRUE(Log[0].startsWith("Date: "));
    EXPECT_EQ(Log[1], "Indexing cancelled by user.");
    EXPECT_EQ(FileBytes(Rig.FilePath("mmwindex.idx")), WordList);
    EXPECT_EQ(FileBytes(SentenceIndexFileName(Inst.Path(), 2)), OldSentences);
    for (const char* Table : {"MMPacks", "MMPacks_Backup"})
        EXPECT_EQ(CompiledFlags(Inst.Path(), Table), (TFlags{{1, 1}, {2, 0}, {3, 0}})) << Table;
    EXPECT_EQ(Rig.Engine->Packages().GlobalCompiledMMPackIDList.IndexOf(2), -1);

    // The counters of the cancelled run count words the saved list never got; the next run
    // (in a new session) drops them, so its counts agree although it adds only one word.
    TIndexerRig Next(Inst);
    EXPECT_TRUE(Next.Index(3));
    EXPECT_EQ(CompiledFlags(Inst.Path(), "MMPacks"), (TFlags{{1, 1}, {2, 0}, {3, 1}}));
}

// All packages start out marked as indexed. Package 1 begins a new list, so the marks of the
// others are lost even though the run itself never completes.
TEST(PackageIndexer, CancellingPackageOneMarksEveryPackageNotIndexed)
{
    TTestInstallation Inst;
    WriteThreePackages(Inst, 1);
    TIndexerRig Rig(Inst);
    Rig.UI.CancelAtProgress = true;
    Rig.UI.CancelAfterPercent = 0;

    EXPECT_FALSE(Rig.Index(1));

    for (const char* Table : {"MMPacks", "MMPacks_Backup"})
        EXPECT_EQ(CompiledFlags(Inst.Path(), Table), (TFlags{{1, 0}, {2, 0}, {3, 0}})) << Table;
    EXPECT_EQ(Rig.Engine->Packages().GlobalCompiledMMPackIDList.Count(), 0);
    // No run has completed in this installation, so the cancelled one must not leave a word list
    // behind.
    EXPECT_FALSE(QFile::exists(Rig.FilePath("mmwindex.idx")));
}

TEST(PackageIndexer, GaugeIsSetEveryTotalDiv300Fragments)
{
    // The step is the total divided by 300, but at least 1: 299 / 300 gives 0 and is raised to 1,
    // 600 / 300 gives 2.
    const struct {
        int Fragments;
        int Step;
    } Cases[] = {{299, 1}, {600, 2}};
    for (const auto& Case : Cases) {
        TTestInstallation Inst;
        AddTextPackage(Inst, 1, QList<QByteArray>(Case.Fragments, Html({"Fever."})));
        Inst.Write();
        TIndexerRig Rig(Inst);
        ASSERT_TRUE(Rig.Index(1));
        EXPECT_EQ(TPackageIndexer::ProgressStep(Case.Fragments), Case.Step);
        // The opening 0, then one value per step.
        const QList<int>& Values = Rig.UI.ProgressValues;
        // 299 fragments give 1 + 299 = 300 values, 600 give 1 + 300 = 301.
        ASSERT_EQ(Values.size(), 1 + Case.Fragments / Case.Step) << Case.Fragments;
        // Whole-number division: 1 * 100 / 299 and 2 * 100 / 600 both give 0, so the second value
        // equals the opening one.
        EXPECT_EQ(Values[1], Case.Step * 100 / Case.Fragments);
        EXPECT_EQ(Values.last(), 100);
    }
}

TEST(PackageIndexer, CompletedRunWritesTheSixLineLog)
{
    TTestInstallation Inst;
    AddTextPackage(Inst, 1, {Html({"Fever with chill.", "Fever at night."}), Html({"Thirst."})});
    Inst.Write();
    TIndexerRig Rig(Inst);
    ASSERT_TRUE(Rig.Index(1));

    const QString Log = QString::fromUtf8(FileBytes(TPackageIndexer::LogFileName(Inst.Path(), 1)));
    // The separator is line feed followed by carriage return, the reverse of the usual pair.
    // Splitting at "\r\n" would not find the six lines.
    const QStringList Lines = Log.split("\n\r");
    ASSERT_EQ(Lines.size(), 6) << Log.toStdString();
    EXPECT_FALSE(Log.endsWith("\n\r"));
    EXPECT_TRUE(Lines[0].startsWith("Date: "));
    // fever, with, chill, fever, at, night, thirst
    EXPECT_EQ(Lines[1], "Total words: 7");
    EXPECT_EQ(Lines[2], "Total pages: 0");
    // The missing space after the colon is part of the expected text. Seven words with "fever"
    // twice leave six different ones.
    EXPECT_EQ(Lines[3], "Unique words:6");
    EXPECT_TRUE(Lines[4].startsWith("Indexing time = ")) << Lines[4].toStdString();
    EXPECT_EQ(Lines[5], "Record count: 2");
    // Both occurrences are in the same fragment, so the counter does not count fragments.
    EXPECT_EQ(Rig.Engine->WordIndex().GlobalWordListCounter[Rig.WordId("fever") - 1], 2);
}

// The log reads the same under every locale: German writes dates "03.01.27" and decimals with a
// comma, Arabic (Egypt) writes even a fixed format's digits as Arabic-Indic ones.
TEST(PackageIndexer, LogHasOneFormWhateverTheLocale)
{
    // Saved takes the default locale in force at this point. The destructor puts it back even when
    // an ASSERT leaves the test early, so later tests do not run under German or Arabic.
    struct TDefaultLocaleGuard {
        QLocale Saved;
        ~TDefaultLocaleGuard() { QLocale::setDefault(Saved); }
    } Guard;
    const QLocale Cases[] = {QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::Arabic, QLocale::Egypt)};
    for (const QLocale& Locale : Cases) {
        QLocale::setDefault(Locale);
        TTestInstallation Inst;
        AddTextPackage(Inst, 1, {Html({"Fever with chill."})});
        Inst.Write();
        TIndexerRig Rig(Inst);
        // The log keeps whole seconds only. A run at 10:00:05.400 is written as 10:00:05, which
        // would lie before an exact start time; the extra second on either side absorbs this.
        const QDateTime Start = QDateTime::currentDateTime().addSecs(-1);
        ASSERT_TRUE(Rig.Index(1));
        const QDateTime End = QDateTime::currentDateTime().addSecs(1);

        const QStringList Lines =
            QString::fromUtf8(FileBytes(TPackageIndexer::LogFileName(Inst.Path(), 1))).split("\n\r");
        ASSERT_EQ(Lines.size(), 6) << Locale.name().toStdString();
        // [0-9], not \d: the pattern matches Unicode, where \d takes every script's digits.
        const QRegularExpression DateLine(
            QStringLiteral("^Date: ([0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2})$"));
        const QRegularExpressionMatch Date = DateLine.match(Lines[0]);
        ASSERT_TRUE(Date.hasMatch()) << Locale.name().toStdString() << ": " << Lines[0].toStdString();
        const QDateTime Written = QDateTime::fromString(Date.captured(1), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        EXPECT_TRUE(Written >= Start && Written <= End) << Lines[0].toStdString();
        EXPECT_TRUE(
            QRegularExpression(QStringLiteral("^Indexing time = [0-9]+\\.[0-9]{2}$")).match(Lines[4]).hasMatch())
            << Locale.name().toStdString() << ": " << Lines[4].toStdString();
    }
}

// The exclusion is written "With" but must also stop "with". It belongs to package 1 alone, so
// package 2 still adds the word, with an ID above those package 1 gave.
TEST(PackageIndexer, ExcludedWordsOfThePackageAreNotIndexed)
{
    TTestInstallation Inst;
    AddTextPackage(Inst, 1, {Html({"Fever with chill."})}).ExcludeWords = {"With"};
    AddTextPackage(Inst, 2, {Html({"Chill with fever."})});
    Inst.Write();
    TIndexerRig Rig(Inst);

    ASSERT_TRUE(Rig.Index(1));
    EXPECT_EQ(Rig.WordId("with"), -1);
    ASSERT_TRUE(Rig.Index(2));
    EXPECT_GT(Rig.WordId("with"), Rig.WordId("chill"));
}

// The first fragment of package 2 is readable and the second has a comment that is never closed,
// so the error comes in the middle of a run.
TEST(PackageIndexer, FailingFragmentEndsTheRunAsNotIndexed)
{
    TTestInstallation Inst;
    AddTextPackage(Inst, 1, {Html({"Fever."})});
    AddTextPackage(Inst, 2, {Html({"Chill."}), "<html><body><p><!--^s1 Chill.</p></body></html>"});
    Inst.Write();
    TIndexerRig Rig(Inst);
    ASSERT_TRUE(Rig.Index(1));
    const QByteArray WordList = FileBytes(Rig.FilePath("mmwindex.idx"));

    try {
        Rig.Index(2);
        FAIL() << "no error";
    } catch (const EMMError& E) {
        // Only the start of the message is compared; what follows it may vary.
        EXPECT_TRUE(E.Message().startsWith("Unexpected error evaluating parsing data")) << E.what();
    }

    // The exception leaves Index early, yet the running state has to be cleared.
    EXPECT_FALSE(Rig.Engine->Indexer().IsRunning());
    EXPECT_EQ(CompiledFlags(Inst.Path(), "MMPacks"), (TFlags{{1, 1}, {2, 0}}));
    EXPECT_EQ(FileBytes(Rig.FilePath("mmwindex.idx")), WordList);
    // A failed run ends its log with the same line as a cancelled one.
    EXPECT_TRUE(QString::fromUtf8(FileBytes(TPackageIndexer::LogFileName(Inst.Path(), 2))).endsWith("Indexing cancelled by user."));
    EXPECT_FALSE(QFile::exists(SentenceIndexFileName(Inst.Path(), 2)));
}

// Package 2 is listed in the configuration but has no file. The run must end in an error and leave
// both marks at 0.
TEST(PackageIndexer, PackageNotConnectedIsRefused)
{
    TTestInstallation Inst;
    AddTextPackage(Inst, 1, {Html({"Fever."})});
    Inst.AddPackage(2).Present = false;
    Inst.Write();
    TIndexerRig Rig(Inst);

    EXPECT_THROW(Rig.Index(2), EMMError);
    EXPECT_EQ(CompiledFlags(Inst.Path(), "MMPacks"), (TFlags{{1, 0}, {2, 0}}));
}
