// A book of one's own, from text files to search hits: built, installed with its key into an
// installation without packages, indexed, searched, and shown with the word highlighted; and
// adding a package file whose key must be asked for.
#include "app/PackageInstallation.h"

#include "app/LexoraEngine.h"
#include "core/ConfigStore.h"
#include "core/KeyStore.h"
#include "core/SQLiteDatabase.h"
#include "packages/PackageBuilder.h"
#include "results/MatchView.h"
#include "results/ResultDisplay.h"
#include "results/ResultTestSupport.h"
#include "results/SearchCommand.h"
#include "support/ScriptedUI.h"
#include "support/TestFiles.h"
#include "support/TestInstallation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <gtest/gtest.h>

namespace {

// The fixture leaves the engine constructed but not opened. Each test installs and indexes its
// package first and calls OpenInstallation after that, before it searches.
class OwnBookTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A new installation: remedies, the word-list password, no package.
        Inst.Remedies = {{1, "Aconitum napellus", "Acon."}, {2, "Belladonna", "Bell."}, {3, "Pulsatilla nigricans", "Puls."}};
        Inst.Write();
        // The bytes C5 93 are the UTF-8 form of U+0153, and the escape ends there because the
        // following l is no hex digit. A following letter from a to f would be taken into the
        // escape. The same holds for C3 A6 before the m in the next text.
        WriteTestFile(Sources.filePath(QStringLiteral("acon.md")),
                  "# Aconitum napellus\n\nSudden fever after a dry, cold wind; the patient's fear is great. "
                  "Aggr. at night.\n\nCompare [Belladonna](bell.html) and the c\xC5\x93liac pains.\n");
        WriteTestFile(Sources.filePath(QStringLiteral("bell.html")),
                  "<html><head><title>BELLADONNA</title></head><body><h1>Belladonna</h1>"
                  "<p>Burning heat, red face; h\xC3\xA6morrhage bright-red. Dr. Smith saw it.</p></body></html>");
        // This puts "fever" into a second remedy text while bell.html has none, so a search for it
        // must give remedies 1 and 3 but not 2.
        WriteTestFile(Sources.filePath(QStringLiteral("Puls.txt")), "Pulsatilla\n\nWeeping mood, changeable.\nThirst-less in fever.\n");
        // The title matches no remedy in Inst.Remedies, so this text is counted as a chapter and
        // its hits carry the id 100001 instead of a remedy number.
        WriteTestFile(Sources.filePath(QStringLiteral("preface.txt")), "Preface\n\nThese notes were written for students.\n");
        EnginePtr = std::make_unique<TLexoraEngine>(Inst.Path(), UI);
    }

    // The search as the window runs it; the hits as MMId/LibId/FragId.
    QStringList Hits(const QString& AQuery)
    {
        QString Box = AQuery;
        QStringList History;
        // The run is kept in the member because tests go on to use its page and nodes. The next
        // call replaces it, so a node pointer from an earlier call must not be used afterwards.
        Run = TSearchCommand(Engine().SearchParts()).RunSearch(TSearchSettings(), Box, History);
        QStringList Found;
        // A search without a page gives the same empty list as one without hits, so callers can't
        // tell the two apart.
        if (!Run.Page)
            return Found;
        // The loops read the Children lists directly, so the nodes have to be made before the
        // walk.
        Run.Page->SRTree->MakeAllChildren();
        for (const auto& Group : Run.Page->SRTree->Root()->Children)
            for (const auto& Hit : Group->Children)
                Found << QStringLiteral("%1/%2/%3").arg(Hit->Data.MMId).arg(Hit->Data.LibId).arg(Hit->Data.RemId);
        // This is text order, not number order: "1/1/100001" would come before "1/1/2". Expected
        // lists must be written that way.
        Found.sort();
        return Found;
    }

    // Members are destroyed in reverse order: the search run first, then the engine, then the UI
    // the engine was given, and last the folders. Keep this order when adding members.
    TTestInstallation Inst;
    QTemporaryDir Sources;
    TScriptedUI UI;
    std::unique_ptr<TLexoraEngine> EnginePtr;
    TLexoraEngine& Engine() { return *EnginePtr; }
    TSearchRun Run;
};

TEST_F(OwnBookTest, BuiltInstalledIndexedSearchedAndHighlighted)
{
    TPackageBuildRequest Request;
    Request.OutFile = Inst.FilePath(QStringLiteral("notes.db3"));
    Request.Title = QStringLiteral("Clinical Notes");
    Request.Sources = {Sources.path()};
    // The request has no passphrase, so the builder supplies one in its result. The source is the
    // whole folder, whose four files give three remedy texts and one chapter.
    const TPackageBuildResult Built = BuildPackage(Request, Inst.Path(), UI);
    EXPECT_EQ(Built.RemedyTexts, 3);
    EXPECT_EQ(Built.Chapters, 1);

    const int MMId = AddPackageWithKey(Engine(), Built.OutFile, Built.Passphrase);
    // The expected hits below spell out package number 1, so another number would make them all
    // meaningless.
    ASSERT_EQ(MMId, 1);
    ASSERT_TRUE(ConnectAndIndexPackage(Engine(), MMId));
    EXPECT_TRUE(UI.Questions.isEmpty()) << "installing asks nothing: " << qPrintable(UI.Questions.join('|'));
    Engine().OpenInstallation();

    EXPECT_EQ(Hits(QStringLiteral("fever")), (QStringList{QStringLiteral("1/1/1"), QStringLiteral("1/1/3")}));
    EXPECT_EQ(Hits(QStringLiteral("h\u00e6morrhage")), QStringList{QStringLiteral("1/1/2")});
    EXPECT_EQ(Hits(QStringLiteral("c\u0153liac")), QStringList{QStringLiteral("1/1/1")});
    EXPECT_EQ(Hits(QStringLiteral("patient")), QStringList{QStringLiteral("1/1/1")});   // "patient's"
    EXPECT_EQ(Hits(QStringLiteral("less")), QStringList{QStringLiteral("1/1/3")});      // "Thirst-less"
    EXPECT_EQ(Hits(QStringLiteral("students")), QStringList{QStringLiteral("1/1/100001")});
    // Both words occur in text 1, but "fear" stands in the sentence ending with "great." and
    // "night" in the next one. The default settings need them in one sentence.
    EXPECT_EQ(Hits(QStringLiteral("fear night")), QStringList()) << "\"Aggr. at night.\" is a sentence of its own";

    // The searches above replaced Run, so the page with the fever hits has to be made again.
    Hits(QStringLiteral("fever"));
    TMMTreeNode* Hit = TResultInstallation::FindHit(*Run.Page, 1, 1, 1);
    ASSERT_NE(Hit, nullptr);
    Run.Page->FocusedNode = Hit;
    const QString Html = ShowSearchResult(Engine().SearchParts(), *Run.Page, *Hit);
    EXPECT_TRUE(Html.contains(QStringLiteral("Sudden ") + HighlightStartMarkup + QStringLiteral("fever") + HighlightEndMarkup))
        << qPrintable(Html);
    EXPECT_FALSE(Html.contains(QStringLiteral("Compare"))) << "only the matching sentence is shown";

    // A link to another text of the book leads to it in this package from a hit too.
    Hits(QStringLiteral("compare"));
    TMMTreeNode* Linking = TResultInstallation::FindHit(*Run.Page, 1, 1, 1);
    ASSERT_NE(Linking, nullptr);
    const QString Linked = ShowSearchResult(Engine().SearchParts(), *Run.Page, *Linking);
    // The target reads package, library, text: the link to bell.html has become text 2,
    // Belladonna, of library 1 in package 1.
    EXPECT_TRUE(Linked.contains(QStringLiteral("href=\"1;1;2\""))) << qPrintable(Linked);
}

TEST_F(OwnBookTest, AddingAPackageAsksForItsPassphraseAndKeepsIt)
{
    TPackageBuildRequest Request;
    Request.OutFile = Inst.FilePath(QStringLiteral("given.db3"));
    Request.Title = QStringLiteral("Given");
    Request.Sources = {Sources.filePath(QStringLiteral("preface.txt"))};
    Request.Passphrase = "correct horse";
    const QByteArray KeysBefore = TestFileBytes(Inst.FilePath(QStringLiteral("mmkeys.cfg")));
    BuildPackage(Request, Inst.Path(), UI);
    EXPECT_EQ(TestFileBytes(Inst.FilePath(QStringLiteral("mmkeys.cfg"))), KeysBefore) << "a given passphrase is not stored";
    // The entry name is derived from the built file, so this must follow BuildPackage. An empty
    // name would weaken the check of the key file's last line below to the passphrase alone.
    const QByteArray SaltEntry = TKeyStore::SaltEntryName(Request.OutFile).toUtf8();
    ASSERT_FALSE(SaltEntry.isEmpty());

    // Cancelled: nothing added, nothing stored.
    EXPECT_EQ(AddPackageWithKey(Engine(), Request.OutFile), 0);
    ASSERT_EQ(UI.PassphraseQuestions.size(), 1);
    EXPECT_TRUE(UI.PassphraseQuestions[0].contains(QStringLiteral("given.db3")));

    // Wrong: refused naming the package, nothing stored.
    UI.Passphrases = {"wrong horse"};
    try {
        AddPackageWithKey(Engine(), Request.OutFile);
        // ADD_FAILURE does not throw, so the handler below sees only errors from
        // AddPackageWithKey.
        ADD_FAILURE() << "a wrong passphrase was accepted";
    } catch (const EMMError& E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Cannot open MM package \"%1\": wrong passphrase.").arg(Request.OutFile));
    }
    EXPECT_EQ(TestFileBytes(Inst.FilePath(QStringLiteral("mmkeys.cfg"))), KeysBefore);
    // Neither failed attempt may leave a row behind; the successful one below then gets number 1.
    EXPECT_EQ(Engine().Config().ConfigDatabase().QueryInt(QStringLiteral("SELECT COUNT(*) FROM MMPacks")), 0);

    // Right: stored (mode 0600, the other lines kept) and in use at once, without a restart.
    UI.Passphrases = {"correct horse"};
    ASSERT_EQ(AddPackageWithKey(Engine(), Request.OutFile), 1);
    const QByteArray Keys = TestFileBytes(Inst.FilePath(QStringLiteral("mmkeys.cfg")));
    // The old content must be an exact prefix: the new key is appended and earlier lines stay as
    // they were.
    EXPECT_TRUE(Keys.startsWith(KeysBefore));
    EXPECT_TRUE(Keys.endsWith(SaltEntry + "=correct horse\n"));
    // Qt reports the owner's rights a second time as the current user's. Comparing for equality
    // also rules out rights for group and others.
    EXPECT_EQ(QFile::permissions(Inst.FilePath(QStringLiteral("mmkeys.cfg"))),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    EXPECT_EQ(Engine().Keys().PackageKey(Request.OutFile), QByteArray("correct horse"));
    ASSERT_TRUE(ConnectAndIndexPackage(Engine(), 1));
    Engine().OpenInstallation();
    EXPECT_EQ(Hits(QStringLiteral("students")), QStringList{QStringLiteral("1/1/100001")});

    // The same file again is in use; a known key is not asked for.
    UI.PassphraseQuestions.clear();
    EXPECT_THROW(AddPackageWithKey(Engine(), Request.OutFile), EMMError);
    EXPECT_TRUE(UI.PassphraseQuestions.isEmpty());
}

}  // namespace
