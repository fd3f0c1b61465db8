// What an indexing run guarantees beyond its files: one run at a time per folder, a package
// marked indexed only against the word list its files were built with wherever a run is
// stopped, and the same bytes whether reading and writing run beside the scan or not.
#include "IndexerTestSupport.h"
#include "core/KeyStore.h"
#include "packages/PackageIndexer.h"
#include "results/SearchCommand.h"
#include "support/ChildProcess.h"
#include "text/IndexFiles.h"
#include "text/IndexerLock.h"
#include "text/WordIndex.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

using TFlags = QMap<int, int>;

// Three packages sharing some words; package 2 has a word of its own, package 3 two.
void WriteThreeSafetyPackages(TTestInstallation& AInst)
{
    AInst.Remedies = {{1, "Aconitum napellus", "Acon."}};
    AddTextPackage(AInst, 1, {Html({"Fever with chill.", "Thirst at night."}), Html({"Restless anxiety; première fois."})});
    AddTextPackage(AInst, 2, {Html({"Fever and burning heat."}), Html({"Comparative vertigo when rising."})});
    AddTextPackage(AInst, 3, {Html({"Chill then fever.", "Sweat on the scalp."}), Html({"Comparative première chill."})});
    AInst.Write();
}

// Every file of the folder (lock file and temporary files included) with its bytes.
QMap<QString, QByteArray> FolderBytes(const QString& APath)
{
    QMap<QString, QByteArray> Files;
    for (const QString& Name : QDir(APath).entryList(QDir::Files | QDir::Hidden))
        Files.insert(Name, FileBytes(APath + QLatin1Char('/') + Name));
    return Files;
}

struct TFolderState {
    TFlags Packs;
    TFlags Backup;
    QMap<QString, QByteArray> Files;
    bool operator==(const TFolderState&) const = default;
};

TFolderState State(const QString& APath)
{
    return {CompiledFlags(APath, "MMPacks"), CompiledFlags(APath, "MMPacks_Backup"), FolderBytes(APath)};
}

// A package's sentence index read through the folder's word list: per record and unit, the
// sorted "word@position" entries. Independent of the word IDs a run history gave.
QMap<QString, QStringList> DecodedSentences(const QString& AAppPath, int AMMId)
{
    TKeyStore Keys;
    Keys.Load(AAppPath);
    TWordIndex Words(AAppPath, Keys);
    Words.LoadWordList(false, false);
    QMap<int, QString> ById;
    for (int I = 0; I < Words.GlobalWordListDC.Count(); ++I)
        ById.insert(static_cast<int>(Words.GlobalWordListDC.IntObject(I)), Words.GlobalWordListDC.Strings(I));
    QMap<QString, QStringList> Units;
    const TIndexImageRef Image = TIndexImage::LoadFromFile(SentenceIndexFileName(AAppPath, AMMId));
    const int32_t* P = Image->Data();
    const int32_t* End = P + Image->IntCount();
    while (P < End) {
        const int32_t* RecordEnd = P + P[2] / 4;
        for (const int32_t* Unit = P + 3; Unit < RecordEnd; Unit += 2 + 2 * Unit[1]) {
            QStringList& Entries = Units[QStringLiteral("%1/%2/%3").arg(P[0]).arg(P[1]).arg(Unit[0])];
            for (int I = 0; I < Unit[1]; ++I)
                Entries << ById.value(Unit[2 + 2 * I], QStringLiteral("<no word %1>").arg(Unit[2 + 2 * I])) +
                               QLatin1Char('@') + QString::number(Unit[3 + 2 * I]);
            Entries.sort();
        }
        P = RecordEnd;
    }
    return Units;
}

const QStringList SearchedWords{"Fever", "Chill", "Comparative", "Première", "Thirst", "Vertigo", "Sweat"};

// The hits of each searched word, as the search command lists them.
QStringList SearchResults(const QString& AAppPath)
{
    TScriptedUI UI;
    TLexoraEngine Engine(AAppPath, UI);
    Engine.OpenInstallation();
    QStringList Lines;
    QStringList History;
    for (const QString& Word : SearchedWords) {
        QString Box = Word;
        TSearchCommand Command(Engine.SearchParts());
        const TSearchRun Run = Command.RunSearch(TSearchSettings(), Box, History);
        Lines << QStringLiteral("%1: %2 hits").arg(Word).arg(Run.Count);
        if (Run.Page)
            for (const auto& Group : Run.Page->SRTree->Root()->Children)
                for (const auto& Hit : Group->Children)
                    Lines << QStringLiteral("  ") + Group->Data.Caption + QStringLiteral(" / ") + Hit->Data.Caption;
    }
    Lines << UI.Errors;
    return Lines;
}

bool AllIndexed(const QString& AAppPath)
{
    for (const char* Table : {"MMPacks", "MMPacks_Backup"})
        for (int Flag : CompiledFlags(AAppPath, Table))
            if (Flag != 1)
                return false;
    return true;
}

}  // namespace

// A second run on the same folder is refused while the first holds the lock, whether the first
// is in this process or another, and changes nothing; once the first has ended or died, the
// next run proceeds.
TEST(IndexerLock, ASecondRunIsRefusedUntilTheFirstEndsOrDies)
{
    TTestInstallation Inst;
    WriteThreeSafetyPackages(Inst);
    FillPackBackup(Inst.Path());
    {
        TIndexerRig Rig(Inst);
        ASSERT_TRUE(Rig.Index(1) && Rig.Index(2) && Rig.Index(3));
    }

    // In this process: a second engine asked while the first engine's run is under way.
    {
        TIndexerRig First(Inst);
        TIndexerRig Second(Inst);
        bool Asked = false;
        First.Engine->Indexer().SetStepHook([&](TIndexStep AStep) {
            if (AStep != TIndexStep::ReadFragments || Asked)
                return;
            Asked = true;
            const TFolderState Before = State(Inst.Path());
            try {
                Second.Index(3);
                ADD_FAILURE() << "second run not refused";
            } catch (const EMMError& E) {
                EXPECT_EQ(E.Message(), QStringLiteral("Indexing is already running (process %1).")
                                           .arg(QCoreApplication::applicationPid()));
            }
            EXPECT_EQ(State(Inst.Path()), Before);
        });
        ASSERT_TRUE(First.Index(2));
        EXPECT_TRUE(Asked);
        // The first has ended: the second proceeds.
        EXPECT_TRUE(Second.Index(3));
        EXPECT_TRUE(AllIndexed(Inst.Path()));
    }

    // In another process, which ends normally or dies holding the lock.
    for (const bool Dies : {false, true}) {
        TPipeSignal Started;
        TPipeSignal GoOn;
        TChildProcess Child([&] {
            TIndexerRig Rig(Inst);
            Rig.Engine->Indexer().SetStepHook([&](TIndexStep AStep) {
                if (AStep != TIndexStep::ReadFragments)
                    return;
                Started.Send();
                GoOn.Await();
                if (Dies)
                    ExitChildNow();
            });
            Rig.Index(2);
        });
        ASSERT_TRUE(Started.Await()) << "the child did not reach its run";
        const TFolderState Before = State(Inst.Path());
        {
            TIndexerRig Rig(Inst);
            try {
                Rig.Index(3);
                ADD_FAILURE() << "run beside another process's run not refused";
            } catch (const EMMError& E) {
                EXPECT_EQ(E.Message(), QStringLiteral("Indexing is already running (process %1).").arg(Child.Pid()));
            }
            EXPECT_EQ(State(Inst.Path()), Before);
        }
        GoOn.Send();
        const TChildOutcome Outcome = Child.Wait();
        EXPECT_EQ(Outcome.End, Dies ? TChildOutcome::Exited : TChildOutcome::Returned) << OutcomeName(Outcome.End);
        if (Dies) {
            EXPECT_TRUE(QFile::exists(Inst.FilePath(QLatin1String(TIndexerLock::FileName))));
        }
        TIndexerRig Rig(Inst);
        EXPECT_TRUE(Rig.Index(2)) << (Dies ? "after the first died" : "after the first ended");
        EXPECT_TRUE(Rig.Index(3));
        EXPECT_TRUE(AllIndexed(Inst.Path()));
    }
}

// A run stopped dead before each step of its commit (no clean-up, as a kill leaves it) keeps
// every package marked indexed only against the word list its files were built with: each
// package still marked indexed reads the same words as after a clean run, and indexing again
// what is marked not indexed gives the search results of a clean run.
TEST(IndexerCommit, AStopBeforeAnyStepLeavesFlagsAndFilesConsistent)
{
    TTestInstallation Clean;
    WriteThreeSafetyPackages(Clean);
    FillPackBackup(Clean.Path());
    {
        TIndexerRig Rig(Clean);
        ASSERT_TRUE(Rig.Index(1) && Rig.Index(2) && Rig.Index(3));
    }
    QMap<int, QMap<QString, QStringList>> CleanWords;
    for (int MMId : {1, 2, 3})
        CleanWords[MMId] = DecodedSentences(Clean.Path(), MMId);
    const QStringList CleanResults = SearchResults(Clean.Path());
    ASSERT_TRUE(CleanResults.contains(QStringLiteral("Comparative: 2 hits"))) << CleanResults.join(QLatin1Char('\n')).toStdString();

    const TIndexStep Steps[] = {TIndexStep::MarkNotIndexed, TIndexStep::ReadFragments,   TIndexStep::ReplaceSentenceFile,
                                TIndexStep::ReplaceParagraphFile, TIndexStep::ReplaceWordList, TIndexStep::WriteLog,
                                TIndexStep::WriteCounters,  TIndexStep::MarkIndexed};
    struct TScenario {
        const char* What;
        int MMId;  // the package indexed when the run is stopped
    };
    const TScenario Scenarios[] = {
        {"index 1 (a new word list)", 1},
        {"index 3 (words added to the list)", 3},
    };
    for (const TScenario& S : Scenarios) {
        for (TIndexStep Stop : Steps) {
            const std::string Where = std::string(S.What) + ", stopped before step " + std::to_string(int(Stop));
            TTestInstallation Inst;
            WriteThreeSafetyPackages(Inst);
            FillPackBackup(Inst.Path());
            {
                TIndexerRig Rig(Inst);
                ASSERT_TRUE(Rig.Index(1) && Rig.Index(2) && Rig.Index(3));
            }

            const TChildOutcome Outcome = RunInChild([&] {
                TIndexerRig Rig(Inst);
                Rig.Engine->Indexer().SetStepHook([&](TIndexStep AStep) {
                    if (AStep == Stop)
                        ExitChildNow();
                });
                Rig.Index(S.MMId);
            });
            ASSERT_EQ(Outcome.End, TChildOutcome::Exited) << Where << ": " << OutcomeName(Outcome.End) << " "
                                                          << Outcome.Message.toStdString();

            const TFlags Packs = CompiledFlags(Inst.Path(), "MMPacks");
            const TFlags Backup = CompiledFlags(Inst.Path(), "MMPacks_Backup");
            QList<int> NotIndexed;
            for (int MMId : {1, 2, 3}) {
                if (Packs.value(MMId) == 1 || Backup.value(MMId) == 1) {
                    EXPECT_EQ(DecodedSentences(Inst.Path(), MMId), CleanWords[MMId]) << Where << ", package " << MMId;
                }
                if (Packs.value(MMId) != 1)
                    NotIndexed << MMId;
            }
            // Past its first step, the run has not got to mark its package indexed.
            if (Stop != TIndexStep::MarkNotIndexed) {
                EXPECT_TRUE(NotIndexed.contains(S.MMId)) << Where;
            }

            {
                TIndexerRig Rig(Inst);
                for (int MMId : NotIndexed)
                    ASSERT_TRUE(Rig.Index(MMId)) << Where << ", indexing " << MMId << " again";
            }
            EXPECT_EQ(SearchResults(Inst.Path()), CleanResults) << Where;
            EXPECT_TRUE(AllIndexed(Inst.Path())) << Where;
        }
    }
}

namespace {

// A package large enough that rows are read and records written in many batches: fragments
// with headings, line breaks, diacritics, excluded words and one-letter words.
void WriteLargePackage(TTestInstallation& AInst, int AFragments)
{
    static const char* const Words[] = {"fever", "chill", "thirst", "night", "anxiety", "première", "müde", "burning",
                                        "heat", "vertigo", "rising", "sweat", "scalp", "the", "a", "restless",
                                        "comparative", "headache", "Aconite", "Éclat", "İzmir", "ωμέγα"};
    QRandomGenerator Random(20261214);
    QList<QByteArray> Texts;
    for (int F = 0; F < AFragments; ++F) {
        QByteArray Body;
        const int Paragraphs = 1 + int(Random.bounded(4));
        for (int P = 0; P < Paragraphs; ++P) {
            Body += (Random.bounded(5) == 0) ? "<h2>" : "<p>";
            const int Count = 5 + int(Random.bounded(40));
            for (int W = 0; W < Count; ++W) {
                Body += Words[Random.bounded(int(std::size(Words)))];
                // Words only this fragment has make the word list grow all through the run.
                if (Random.bounded(7) == 0)
                    Body += "x" + QByteArray::number(F) + char('a' + W % 26);
                Body += (Random.bounded(9) == 0) ? ". " : (Random.bounded(15) == 0 ? "<br>" : " ");
            }
            Body += ".";
        }
        Texts << "<html><head><title>t</title></head><body>" + Body + "</body></html>";
    }
    TTestPackage& Package = AddTextPackage(AInst, 1, Texts);
    Package.ExcludeWords = {"the"};
    AInst.Write();
}

QStringList LogLinesWithoutTimes(const QString& AFileName)
{
    QStringList Lines = QString::fromUtf8(FileBytes(AFileName)).split(QStringLiteral("\n\r"));
    Lines.removeIf([](const QString& L) { return L.startsWith(QLatin1String("Date: ")) || L.startsWith(QLatin1String("Indexing time = ")); });
    return Lines;
}

struct TRunResult {
    bool Completed = false;
    QString Error;
    QStringList Infos;
    QList<int> Progress;
    QMap<QString, QByteArray> Files;
    QStringList Log;
};

}  // namespace

// Reading ahead and writing behind the scan on threads of their own gives the bytes of the
// run that does everything on one thread: index files, word list, counters, log, progress,
// and the same end for a cancelled run and for a fragment that cannot be scanned.
TEST(IndexerPipeline, ThreadsBesideTheScanGiveTheSameBytesAsOneThread)
{
    struct TCase {
        const char* What;
        int CancelAfterPercent;   // 0: no cancel
        int BrokenFragment;       // 0: none; else the FragId whose text has a broken marker
    };
    const TCase Cases[] = {
        {"complete run", 0, 0},
        {"cancelled half way", 50, 0},
        {"fragment that cannot be scanned", 0, 2500},
    };
    for (const TCase& C : Cases) {
        TRunResult Results[2];
        for (const bool Pipelined : {false, true}) {
            TTestInstallation Inst;
            WriteLargePackage(Inst, 3000);
            if (C.BrokenFragment) {
                Inst.Packages[0].Fragments[C.BrokenFragment - 1].Text = "<html><body><p>Broken <!--^s7 marker</p></body></html>";
                Inst.Write();
            }
            TIndexerRig Rig(Inst);
            Rig.UI.CancelAtProgress = C.CancelAfterPercent > 0;
            Rig.UI.CancelAfterPercent = C.CancelAfterPercent;
            Rig.Engine->Indexer().SetPipelined(Pipelined);
            TRunResult& R = Results[Pipelined ? 1 : 0];
            try {
                R.Completed = Rig.Index(1);
            } catch (const EMMError& E) {
                R.Error = E.Message();
            }
            R.Infos = Rig.UI.Infos;
            R.Progress = Rig.UI.ProgressValues;
            for (const char* Name : {"mmsindex.idx", "mmpindex.idx", "mmwindex.idx", "mmwindexc.idx"})
                R.Files.insert(QLatin1String(Name), FileBytes(Inst.FilePath(QLatin1String(Name))));
            R.Log = LogLinesWithoutTimes(TPackageIndexer::LogFileName(Inst.Path(), 1));
        }
        const TRunResult& One = Results[0];
        const TRunResult& Two = Results[1];
        EXPECT_EQ(Two.Completed, One.Completed) << C.What;
        EXPECT_EQ(Two.Error, One.Error) << C.What;
        EXPECT_EQ(Two.Infos, One.Infos) << C.What;
        EXPECT_EQ(Two.Progress, One.Progress) << C.What;
        EXPECT_EQ(Two.Log, One.Log) << C.What;
        for (auto It = One.Files.cbegin(); It != One.Files.cend(); ++It)
            EXPECT_TRUE(Two.Files.value(It.key()) == It.value()) << C.What << ": " << It.key().toStdString() << " differs ("
                                                                 << Two.Files.value(It.key()).size() << " against "
                                                                 << It.value().size() << " bytes)";
        // The cases do what they are meant to.
        if (C.CancelAfterPercent == 0 && C.BrokenFragment == 0) {
            EXPECT_TRUE(One.Completed);
            EXPECT_GT(One.Files.value(QStringLiteral("mmsindex.idx")).size(), 1 << 20) << "the records fit one batch";
        }
        if (C.CancelAfterPercent > 0) {
            EXPECT_FALSE(One.Completed);
        }
        if (C.BrokenFragment > 0) {
            EXPECT_TRUE(One.Error.contains(QStringLiteral("2500"))) << One.Error.toStdString();
        }
    }
}
