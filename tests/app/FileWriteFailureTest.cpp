// Every file the program writes, written under a file-size limit (as a full disk shows it):
// the write fails with the system's reason naming the file, and the file keeps its old bytes.
#include "core/FileWriter.h"
#include "core/KeyStore.h"
#include "packages/MaintenanceTools.h"
#include "packages/PackageIndexer.h"
#include "results/ResultExport.h"
#include "results/ResultFile.h"
#include "results/SearchCommand.h"
#include "search/IndexPostings.h"
#include "support/ChildProcess.h"
#include "support/TinyDisk.h"
#include "support/ZipBuilder.h"
#include "synonyms/SynonymUpdate.h"
#include "text/IndexFiles.h"
#include "text/IndexerLock.h"
#include "text/IndexerTestSupport.h"
#include "text/WordIndex.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

void WriteTwoPackages(TTestInstallation& AInst)
{
    AInst.Remedies = {{1, "Aconitum napellus", "Acon."}};
    AddTextPackage(AInst, 1, {Html({"Fever with chill.", "Thirst at night."}), Html({"Restless anxiety."})});
    AddTextPackage(AInst, 2, {Html({"Fever and burning heat."}), Html({"Vertigo when rising."})});
    AInst.Write();
}

// The engine as the window has it after start-up.
struct TStartedEngine {
    explicit TStartedEngine(const QString& APath) : Engine(APath, UI)
    {
        Engine.OpenInstallation();
    }
    TScriptedUI UI;
    TLexoraEngine Engine;
};

// Names in the folder that were not there before: temporary files left behind.
// Files that appeared in AFolder, leaving out the posting tables a search keeps beside the
// index files (a search before the write may save them; they are not the write's leftovers)
// and the key file's lock file, which stays (empty) once a key was stored.
QStringList NewNames(const QString& AFolder, const QStringList& ABefore)
{
    QStringList Names = QDir(AFolder).entryList(QDir::Files | QDir::Hidden);
    for (const QString& Name : ABefore)
        Names.removeAll(Name);
    Names.removeIf([](const QString& AName) {
        return AName.endsWith(QLatin1String(".idx.pst")) || AName == QLatin1String("mmkeys.cfg.lock");
    });
    return Names;
}

// Indexes package AMMId with the limit set just before AStep.
std::function<void(const QString&)> IndexLimitedAt(int AMMId, TIndexStep AStep, long long ALimit)
{
    return [=](const QString& APath) {
        TIndexerRig Rig(APath);
        Rig.Engine->Indexer().SetStepHook([&](TIndexStep S) {
            if (S == AStep)
                LimitFileSize(ALimit);
        });
        Rig.Index(AMMId);
    };
}

}  // namespace

TEST(FileWriteFailure, EveryWriterFailsWithTheReasonAndKeepsTheOldBytes)
{
    struct TCase {
        const char* What;
        const char* File;  // relative to the installation folder
        long long Limit;   // bytes; set at the start of the write unless the work sets it
        std::function<void(const QString& APath)> Work;
    };
    const TCase Cases[] = {
        {"results save", "fever.mms", 300,
         [](const QString& APath) {
             TStartedEngine E(APath);
             QString Box = QStringLiteral("Fever");
             QStringList History;
             TSearchRun Run = TSearchCommand(E.Engine.SearchParts()).RunSearch(TSearchSettings(), Box, History);
             if (!Run.Page || Run.Count == 0)
                 throw std::runtime_error("no hits to save");
             LimitFileSize(300);
             WriteSearchResults(E.Engine.SearchParts(), {Run.Page.get()}, APath + QStringLiteral("/fever.mms"));
         }},
        {"result export", "ExportSR/fever.html", 300,
         [](const QString& APath) {
             LimitFileSize(300);
             ExportSearchResultHTML(APath, QStringLiteral("fever"), QString(2000, QLatin1Char('e')));
         }},
        {"key file", "mmkeys.cfg", 64,
         [](const QString& APath) {
             LimitFileSize(64);
             TKeyStore::Write(APath, {{QStringLiteral("wordlist"), QByteArray(200, 'k')}});
         }},
        {"package key", "mmkeys.cfg", 64,
         [](const QString& APath) {
             TKeyStore Keys;
             Keys.Load(APath);
             // A salt and pages, as a package has; in a folder of its own, so it is no leftover.
             QDir(APath).mkdir(QStringLiteral("own"));
             QFile Package(APath + QStringLiteral("/own/new.db3"));
             if (!Package.open(QIODevice::WriteOnly) || Package.write(QByteArray(1024, 'n')) != 1024)
                 throw EFileError(QStringLiteral("cannot write new.db3"));
             Package.close();
             LimitFileSize(64);
             Keys.StorePackageKey(Package.fileName(), QByteArray(200, 'k'));
         }},
        {"synonym debug log", "syndebug.txt", 64,
         [](const QString& APath) {
             TStartedEngine E(APath);
             E.Engine.Synonyms().GlobalSynonymLog = QString(500, QLatin1Char('s'));
             LimitFileSize(64);
             E.Engine.Synonyms().WriteSynonymDebugLog();
         }},
        {"suspected misspellings", "werrors.txt", 16,
         [](const QString& APath) {
             TStartedEngine E(APath);
             TWordIndex& Words = E.Engine.WordIndex();
             Words.GlobalWordListDC.AddInt(QStringLiteral("fever"), 1);
             Words.GlobalWordListDC.AddInt(QStringLiteral("fevre"), 2);
             Words.GlobalWordListCounter.Clear();
             Words.GlobalWordListCounter.Add(500);
             Words.GlobalWordListCounter.Add(1);
             LimitFileSize(16);
             WriteSuspectedMisspellings(E.Engine.WordIndex(), E.Engine.UI(), E.Engine.AppPath());
         }},
        {"sentence index file", "mmsindex2.idx", 16, IndexLimitedAt(2, TIndexStep::ReadFragments, 16)},
        {"word list", "mmwindex.idx", 16, IndexLimitedAt(2, TIndexStep::ReplaceWordList, 16)},
        {"indexing log", "index2.log", 16, IndexLimitedAt(2, TIndexStep::WriteLog, 16)},
        {"word counters", "mmwindexc.idx", 16, IndexLimitedAt(2, TIndexStep::WriteCounters, 16)},
    };
    for (const TCase& C : Cases) {
        TTestInstallation Inst;
        WriteTwoPackages(Inst);
        FillPackBackup(Inst.Path());
        {
            TIndexerRig Rig(Inst);
            ASSERT_TRUE(Rig.Index(1) && Rig.Index(2));
        }
        const QString Target = Inst.FilePath(QLatin1String(C.File));
        QDir().mkpath(QFileInfo(Target).absolutePath());
        if (!QFile::exists(Target)) {
            QFile Old(Target);
            ASSERT_TRUE(Old.open(QIODevice::WriteOnly) && Old.write(QByteArray(559, 'o')) == 559);
        }
        const QByteArray OldBytes = FileBytes(Target);
        ASSERT_FALSE(OldBytes.isEmpty()) << C.What;
        const QStringList Before = QDir(QFileInfo(Target).absolutePath()).entryList(QDir::Files | QDir::Hidden);

        const TChildOutcome Outcome = RunInChild([&] { C.Work(Inst.Path()); });
        EXPECT_EQ(Outcome.End, TChildOutcome::RaisedError) << C.What << ": " << OutcomeName(Outcome.End);
        EXPECT_EQ(Outcome.Message, QStringLiteral("Cannot write file \"%1\": File too large").arg(Target)) << C.What;
        EXPECT_EQ(FileBytes(Target), OldBytes) << C.What;
        EXPECT_EQ(NewNames(QFileInfo(Target).absolutePath(), Before), QStringList()) << C.What;
    }
}

// The configuration database on a full disk names its file; the run that could not mark its
// package not indexed changes nothing.
TEST(FileWriteFailure, ConfigurationDatabaseNamesItsFile)
{
    TTestInstallation Inst;
    WriteTwoPackages(Inst);
    FillPackBackup(Inst.Path());
    {
        TIndexerRig Rig(Inst);
        ASSERT_TRUE(Rig.Index(1) && Rig.Index(2));
    }
    const QByteArray Sentences = FileBytes(SentenceIndexFileName(Inst.Path(), 2));
    const TChildOutcome Outcome = RunInChild([&] { IndexLimitedAt(2, TIndexStep::MarkNotIndexed, 16)(Inst.Path()); });
    EXPECT_EQ(Outcome.End, TChildOutcome::RaisedError) << OutcomeName(Outcome.End);
    EXPECT_TRUE(Outcome.Message.contains(QStringLiteral("database or disk is full")) ||
                Outcome.Message.contains(QStringLiteral("disk I/O error")))
        << Outcome.Message.toStdString();
    EXPECT_TRUE(Outcome.Message.contains(QStringLiteral("\"%1\"").arg(Inst.FilePath(QStringLiteral("config.db3")))))
        << Outcome.Message.toStdString();
    EXPECT_EQ(CompiledFlags(Inst.Path(), "MMPacks"), (QMap<int, int>{{1, 1}, {2, 1}}));
    EXPECT_EQ(FileBytes(SentenceIndexFileName(Inst.Path(), 2)), Sentences);
}

namespace {

// One writer on a nearly full disk.
struct TDiskCase {
    const char* What;
    const char* File;     // the file written, relative to the installation
    qint64 FreeBytes;     // left free before the work; -1: the work fills the disk itself
    std::function<void(const QString& APath)> Prepare;  // on the disk before it is filled; may be empty
    std::function<void(const QString& APath)> Work;     // the write, which must fail
    const char* Reason;   // the system's reason the message must end with
};

// Indexes package AMMId and fills the disk just before AStep.
std::function<void(const QString&)> IndexFullAt(int AMMId, TIndexStep AStep)
{
    return [=](const QString& APath) {
        TIndexerRig Rig(APath);
        Rig.Engine->Indexer().SetStepHook([&](TIndexStep S) {
            if (S == AStep)
                FillDisk(APath, 0);
        });
        Rig.Index(AMMId);
    };
}

// Runs ACase in a child with its own tiny disk holding a copy of the installation AFrom.
// The child reports "SKIP: <why>" when it cannot mount, else three lines: the message of
// the error (or "<no error>"), whether the file kept its old bytes, and the names that
// appeared beside it.
QString RunOnTinyDisk(const QString& AFrom, const TDiskCase& ACase)
{
    const QTemporaryDir MountPoint;
    const TChildOutcome Outcome = RunInChild([&] {
        QString Why;
        const QString Disk = MountTinyDisk(MountPoint.path(), 4 * 1024 * 1024, Why);
        if (Disk.isEmpty())
            throw EMMError(QStringLiteral("SKIP: ") + Why);
        CopyFolderFiles(AFrom, Disk);
        if (ACase.Prepare)
            ACase.Prepare(Disk);
        const QString Target = Disk + QLatin1Char('/') + QLatin1String(ACase.File);
        const QByteArray OldBytes = FileBytes(Target);
        const QStringList Before = QDir(Disk).entryList(QDir::Files | QDir::Hidden);
        if (ACase.FreeBytes >= 0)
            FillDisk(Disk, ACase.FreeBytes);
        QString Message = QStringLiteral("<no error>");
        try {
            ACase.Work(Disk);
        } catch (const EMMError& E) {
            Message = E.Message();
        }
        QStringList Appeared = NewNames(Disk, Before);
        Appeared.removeAll(QStringLiteral("zz-filler"));
        throw EMMError(Message.replace(Disk, QStringLiteral("DISK")) + QLatin1Char('\n') +
                       (FileBytes(Target) == OldBytes ? QStringLiteral("old bytes kept") : QStringLiteral("changed")) +
                       QLatin1Char('\n') + Appeared.join(QLatin1Char(',')));
    });
    return Outcome.End == TChildOutcome::RaisedError ? Outcome.Message
                                                     : QStringLiteral("child %1").arg(QLatin1String(OutcomeName(Outcome.End)));
}

}  // namespace

// Every writer on a real full disk (a tmpfs of 4 MB filled up to a few pages): the error names
// the file and the system's reason, the file keeps its old bytes, nothing is left beside it.
TEST(FileWriteFailure, EveryWriterOnAFullDiskGivesTheSystemsReason)
{
    TTestInstallation Inst;
    WriteTwoPackages(Inst);
    FillPackBackup(Inst.Path());
    {
        TIndexerRig Rig(Inst);
        ASSERT_TRUE(Rig.Index(1) && Rig.Index(2));
    }
    {
        // The first search saves the posting tables beside the index files.
        TStartedEngine E(Inst.Path());
        QString Box = QStringLiteral("Fever");
        QStringList History;
        ASSERT_GT(TSearchCommand(E.Engine.SearchParts()).RunSearch(TSearchSettings(), Box, History).Count, 0);
    }
    const QString Table = TIndexPostings::TableFileName(QStringLiteral("mmsindex.idx"));
    ASSERT_TRUE(QFile::exists(Inst.FilePath(Table)));
    const QByteArray TableName = Table.toUtf8();
    const QByteArray NewSynonyms = "|Fear; [1] Dread; " + QByteArray(64 * 1024, 'x') + "\n";

    const TDiskCase Cases[] = {
        {"synonym update", "mmsynonyms.cfg", 8192,
         [&](const QString& APath) {
             TFileWriter::WriteFile(APath + QStringLiteral("/mmsynonyms.cfg"), "|Fear; [1] Dread\n");
             TFileWriter::WriteFile(APath + QStringLiteral("/mmsynonyms_temp.zip"),
                                    BuildZip({{"mmsynonyms.cfg", NewSynonyms}}));
         },
         [](const QString& APath) {
             if (!TSynonymUpdate::ExtractSynonymFile(APath + QStringLiteral("/mmsynonyms_temp.zip"), APath))
                 throw EMMError(QStringLiteral("nothing extracted"));
         },
         "No space left on device"},
        {"posting table", TableName.constData(), 0, nullptr,
         [&](const QString& APath) {
             const TIndexImageRef Image = TIndexImage::LoadFromFile(APath + QStringLiteral("/mmsindex.idx"));
             const auto Postings = TIndexPostings::Build(*Image);
             if (!Postings)
                 throw EMMError(QStringLiteral("no posting table built"));
             Postings->Save(*Image);
         },
         "No space left on device"},
        {"results save", "fever.mms", -1, nullptr,
         [](const QString& APath) {
             TStartedEngine E(APath);
             QString Box = QStringLiteral("Fever");
             QStringList History;
             TSearchRun Run = TSearchCommand(E.Engine.SearchParts()).RunSearch(TSearchSettings(), Box, History);
             FillDisk(APath, 0);
             WriteSearchResults(E.Engine.SearchParts(), {Run.Page.get()}, APath + QStringLiteral("/fever.mms"));
         },
         "No space left on device"},
        {"synonym debug log", "syndebug.txt", -1, nullptr,
         [](const QString& APath) {
             TStartedEngine E(APath);
             E.Engine.Synonyms().GlobalSynonymLog = QString(20000, QLatin1Char('s'));
             FillDisk(APath, 0);
             E.Engine.Synonyms().WriteSynonymDebugLog();
         },
         "No space left on device"},
        {"word list", "mmwindex.idx", -1, nullptr, IndexFullAt(2, TIndexStep::ReplaceWordList), "No space left on device"},
        {"sentence index file", "mmsindex2.idx", -1, nullptr, IndexFullAt(2, TIndexStep::ReadFragments),
         "No space left on device"},
        {"indexing lock", "mmindex.lock", 0, nullptr, [](const QString& APath) { TIndexerLock Lock(APath); },
         "No space left on device"},
        {"indexing lock on a read-only disk", "mmindex.lock", -1, nullptr,
         [](const QString& APath) {
             RemountReadOnly(APath);
             TIndexerLock Lock(APath);
         },
         "Read-only file system"},
    };
    for (const TDiskCase& C : Cases) {
        const QString Report = RunOnTinyDisk(Inst.Path(), C);
        if (Report.startsWith(QLatin1String("SKIP: ")))
            GTEST_SKIP() << "no tiny disk can be mounted here (" << Report.mid(6).toStdString() << ")";
        const QString Expected = TFileWriter::FailureText(QStringLiteral("DISK/") + QLatin1String(C.File), QLatin1String(C.Reason)) +
                                 QStringLiteral("\nold bytes kept\n");
        EXPECT_EQ(Report.toStdString(), Expected.toStdString()) << C.What;
    }
}
