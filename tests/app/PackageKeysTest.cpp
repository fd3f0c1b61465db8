// No package loses its key: packages of one file name in two folders, two processes storing
// keys at once, a key file that cannot be written between build and key, and --force onto an
// installed package's file; each case ends with every installed package opening.
#include "app/InstalledPackages.h"
#include "app/LexoraEngine.h"
#include "app/PackageInstallation.h"
#include "core/ConfigStore.h"
#include "core/KeyStore.h"
#include "packages/PackageBuilder.h"
#include "packages/PackageCatalog.h"
#include "packages/PackageMaintenance.h"
#include "results/SearchCommand.h"
#include "results/SearchResultPage.h"
#include "search/SearchSettings.h"
#include "support/ChildProcess.h"
#include "support/ScriptedUI.h"
#include "support/TestFiles.h"
#include "support/TestInstallation.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// What a fresh start of the installation reports: the errors shown while connecting, and
// every MMPacks row whose package was not opened.
QStringList PackagesNotOpening(const QString& AAppPath)
{
    TScriptedUI UI;
    TKeyStore Keys;
    Keys.Load(AAppPath);
    TConfigStore Config(AAppPath);
    TPackageCatalog Catalog(AAppPath, Keys, UI, Config);
    QStringList Failures;
    try {
        Catalog.ReconnectDatabases();
    } catch (const EMMError& E) {
        return {E.Message()};
    }
    Failures << UI.Errors;
    TPackageMaintenance Maintenance(AAppPath, Config, Keys);
    for (const TPackageRow& Row : Maintenance.ReadPackageRows())
        if (Catalog.PackagePath(Row.MMId).isEmpty())
            Failures << QStringLiteral("MMID %1 not opened").arg(Row.MMId);
    return Failures;
}

int InstalledPackageCount(const QString& AAppPath)
{
    TConfigStore Config(AAppPath);
    Config.OpenConfigDatabase();
    return static_cast<int>(Config.ConfigDatabase().QueryInt(QStringLiteral("SELECT COUNT(*) FROM MMPacks")));
}

class PackageKeysTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Inst.Remedies = {{1, "Aconitum napellus", "Acon."}};
        AddLibraryWithText(Inst.AddPackage(1), 1, "Main", 1);
        Inst.Write();
        WriteTestFile(Sources.filePath(QStringLiteral("preface.txt")), "Preface\n\nNotes written for students.\n");
        Engine = std::make_unique<TLexoraEngine>(Inst.Path(), UI);
    }
    static void AddLibraryWithText(TTestPackage& APackage, int32_t ALibId, const char* ATitle, int32_t AOrder)
    {
        APackage.Libraries.append({ALibId, QStringLiteral("Author"), QLatin1String(ATitle), 1, AOrder});
        APackage.Fragments.append({ALibId, 1, QStringLiteral("Aconitum"), QByteArray("<html><body><p>Fear.</p></body></html>")});
    }
    // Builds AOut (relative to the scratch folder) with a generated passphrase.
    TPackageBuildResult Build(const QString& AOut, const QByteArray& APassphrase = QByteArray())
    {
        TPackageBuildRequest Request;
        Request.OutFile = Out.filePath(AOut);
        QDir().mkpath(QFileInfo(Request.OutFile).path());
        Request.Title = QStringLiteral("Notes ") + AOut;
        Request.Sources = {Sources.filePath(QStringLiteral("preface.txt"))};
        Request.Passphrase = APassphrase;
        return BuildPackage(Request, Inst.Path(), UI);
    }
    QString KeyFile() const { return Inst.FilePath(QLatin1String(TKeyStore::FileName)); }

    TTestInstallation Inst;
    QTemporaryDir Sources;
    QTemporaryDir Out;
    TScriptedUI UI;
    std::unique_ptr<TLexoraEngine> Engine;
};

TEST_F(PackageKeysTest, OneFileNameInTwoFoldersKeepsBothKeys)
{
    // A by a generated key; B of the same name, built and installed after it.
    const TPackageBuildResult A = Build(QStringLiteral("a/notes.db3"));
    ASSERT_EQ(AddPackageWithKey(*Engine, A.OutFile, A.Passphrase), 2);
    const TPackageBuildResult B = Build(QStringLiteral("b/notes.db3"));
    ASSERT_EQ(AddPackageWithKey(*Engine, B.OutFile, B.Passphrase), 3);
    EXPECT_NE(A.Passphrase, B.Passphrase);
    EXPECT_EQ(Engine->Keys().PackageKey(A.OutFile), A.Passphrase);
    EXPECT_EQ(Engine->Keys().PackageKey(B.OutFile), B.Passphrase);

    // C keyed by an entry of its file name, as earlier versions and other installations
    // wrote them; D of that name is added from elsewhere with its passphrase.
    const TPackageBuildResult C = Build(QStringLiteral("c/mm2.db3"), "passphrase of c");
    WriteTestFile(KeyFile(), TestFileBytes(KeyFile()) + "package.mm2.db3=passphrase of c\n");
    Engine->Keys().Load(Inst.Path());
    ASSERT_EQ(AddPackageWithKey(*Engine, C.OutFile), 4);
    const TPackageBuildResult D = Build(QStringLiteral("d/mm2.db3"), "passphrase of d");
    UI.Passphrases = {"passphrase of d"};
    ASSERT_EQ(AddPackageWithKey(*Engine, D.OutFile), 5);
    EXPECT_TRUE(TestFileBytes(KeyFile()).contains("package.mm2.db3=passphrase of c\n"));

    EXPECT_EQ(PackagesNotOpening(Inst.Path()), QStringList());
}

TEST_F(PackageKeysTest, TwoProcessesStoringKeysAtOnceKeepEveryKey)
{
    // Many stores from each of two processes, released together.
    constexpr int PerProcess = 25;
    const auto Store = [this](char AProcess, TPipeSignal& AStart) {
        return [this, AProcess, &AStart] {
            if (!AStart.Await())
                throw EMMError(QStringLiteral("no start"));
            TKeyStore Keys;
            Keys.Load(Inst.Path());
            for (int I = 0; I < PerProcess; ++I) {
                QByteArray Salt(1024, '\0');
                QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(Salt.data()), Salt.size() / 4);
                const QString File = Out.filePath(QStringLiteral("%1%2.db3").arg(AProcess).arg(I));
                QFile Package(File);
                if (!Package.open(QIODevice::WriteOnly) || Package.write(Salt) != Salt.size())
                    throw EMMError(QStringLiteral("cannot write ") + File);
                Package.close();
                Keys.StorePackageKey(File, QByteArray("key ") + AProcess + QByteArray::number(I));
            }
        };
    };
    TPipeSignal StartOne, StartTwo;
    {
        TChildProcess One(Store('x', StartOne));
        TChildProcess Two(Store('y', StartTwo));
        StartOne.Send();
        StartTwo.Send();
        EXPECT_EQ(One.Wait().End, TChildOutcome::Returned);
        EXPECT_EQ(Two.Wait().End, TChildOutcome::Returned);
    }
    TKeyStore Keys;
    Keys.Load(Inst.Path());
    EXPECT_TRUE(Keys.Warning().isEmpty());
    for (const char Process : {'x', 'y'})
        for (int I = 0; I < PerProcess; ++I)
            EXPECT_EQ(Keys.PackageKey(Out.filePath(QStringLiteral("%1%2.db3").arg(Process).arg(I))),
                      QByteArray("key ") + Process + QByteArray::number(I));

    // Two builds at once, each with a generated key: both kept, both install without a question.
    {
        TChildProcess One([this] { Build(QStringLiteral("one/notes.db3")); });
        TChildProcess Two([this] { Build(QStringLiteral("two/notes.db3")); });
        EXPECT_EQ(One.Wait().End, TChildOutcome::Returned);
        EXPECT_EQ(Two.Wait().End, TChildOutcome::Returned);
    }
    Engine->Keys().Load(Inst.Path());
    EXPECT_EQ(AddPackageWithKey(*Engine, Out.filePath(QStringLiteral("one/notes.db3"))), 2);
    EXPECT_EQ(AddPackageWithKey(*Engine, Out.filePath(QStringLiteral("two/notes.db3"))), 3);
    EXPECT_TRUE(UI.PassphraseQuestions.isEmpty());
    EXPECT_EQ(PackagesNotOpening(Inst.Path()), QStringList());
}

// A key file that cannot be written after the package was built (a full disk, shown as a
// file-size limit: the key file is made larger than the package) leaves no package.
TEST_F(PackageKeysTest, AKeyThatCannotBeStoredLeavesNoPackage)
{
    WriteTestFile(KeyFile(), TestFileBytes(KeyFile()) + '#' + QByteArray(200 * 1024, 'c') + '\n');
    const QByteArray KeysBefore = TestFileBytes(KeyFile());
    const TChildOutcome Outcome = RunInChild([this] {
        LimitFileSize(100 * 1024);
        Build(QStringLiteral("notes.db3"));
    });
    EXPECT_EQ(Outcome.End, TChildOutcome::RaisedError) << OutcomeName(Outcome.End);
    EXPECT_EQ(Outcome.Message, QStringLiteral("Cannot write file \"%1\": File too large").arg(KeyFile()));
    EXPECT_EQ(QDir(Out.path()).entryList(QDir::Files | QDir::Hidden), QStringList()) << "no package, no temporary file";
    EXPECT_EQ(TestFileBytes(KeyFile()), KeysBefore);
    EXPECT_EQ(PackagesNotOpening(Inst.Path()), QStringList());
}

TEST_F(PackageKeysTest, ForceIsRefusedForAnInstalledPackagesFile)
{
    const TPackageBuildResult A = Build(QStringLiteral("notes.db3"));
    ASSERT_EQ(AddPackageWithKey(*Engine, A.OutFile, A.Passphrase), 2);
    const QString Link = Out.filePath(QStringLiteral("link.db3"));
    ASSERT_TRUE(QFile::link(A.OutFile, Link));
    for (const QString& Spelling : {A.OutFile, Out.path() + QStringLiteral("/./notes.db3"), Link}) {
        try {
            CheckNotAnInstalledPackage(*Engine, Spelling);
            ADD_FAILURE() << "accepted " << qPrintable(Spelling);
        } catch (const EMMError& E) {
            EXPECT_EQ(E.Message(), QStringLiteral("\"%1\" is the file of the installed MM package \"Notes notes.db3\"; an "
                                                  "installed package is not replaced.")
                                       .arg(Spelling));
        }
    }
    EXPECT_NO_THROW(CheckNotAnInstalledPackage(*Engine, Out.filePath(QStringLiteral("other.db3"))));
    EXPECT_EQ(InstalledPackageCount(Inst.Path()), 2);
    EXPECT_EQ(PackagesNotOpening(Inst.Path()), QStringList());
}

}  // namespace

namespace {

// A main package whose key fails is left out like any other: the other packages are searched,
// and it is never indexed (its stand-in is empty; indexing it would empty the index).
TEST_F(PackageKeysTest, AMainPackageWhoseKeyFailsIsLeftOutAndNeverIndexed)
{
    ASSERT_TRUE(ConnectAndIndexPackage(*Engine, 1));
    const TPackageBuildResult A = Build(QStringLiteral("a/notes.db3"));
    const int MMId = AddPackageWithKey(*Engine, A.OutFile, A.Passphrase);
    ASSERT_TRUE(ConnectAndIndexPackage(*Engine, MMId));
    // Package 1 opens with the default key, which now is a wrong one.
    WriteTestFile(KeyFile(), TestFileBytes(KeyFile()).replace(Inst.DefaultKey, "a wrong key"));
    const QByteArray WordList = TestFileBytes(Inst.FilePath(QStringLiteral("mmwindex.idx")));

    TScriptedUI Later;
    TLexoraEngine Restarted(Inst.Path(), Later);
    Restarted.OpenInstallation();
    ASSERT_EQ(Later.Errors.size(), 1);
    EXPECT_TRUE(Later.Errors[0].startsWith(QStringLiteral("MM package \"Package 1\" is left out: "))) << qPrintable(Later.Errors[0]);
    QString Box = QStringLiteral("students");
    QStringList History;
    const TSearchRun Run = TSearchCommand(Restarted.SearchParts()).RunSearch(TSearchSettings(), Box, History);
    ASSERT_TRUE(Run.Page);
    Run.Page->SRTree->MakeAllChildren();
    ASSERT_EQ(Run.Page->SRTree->Root()->Children.size(), 1u);
    EXPECT_EQ(Run.Page->SRTree->Root()->Children[0]->Children[0]->Data.MMId, MMId);
    EXPECT_THROW(Restarted.Indexer().IndexMMPackage(1), EMMError);
    EXPECT_EQ(TestFileBytes(Inst.FilePath(QStringLiteral("mmwindex.idx"))), WordList);
}

}  // namespace
