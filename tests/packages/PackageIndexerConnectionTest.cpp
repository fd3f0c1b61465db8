// The indexing question asked for every package not indexed when the packages are connected.
#include "text/IndexerTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Compared with the engine's question character by character, so the wording, the quotes around
// the name and the \n\r breaks have to match exactly.
QString Question(const QString& AName)
{
    return QStringLiteral("MM package file \"%1\" is not indexed. You won't be able to search within this MM package "
                          "until you index it.\n\rDo you wish to start indexing the MM package now? This may take a "
                          "few minutes.")
        .arg(AName);
}

// Each ACompiled value is the MMCompiled flag a package starts with: 1 means indexed, 0 makes the
// connection ask. Package 2 gets a name of its own, so the expected questions show that the stored
// name is used, not one built from the ID.
void WriteTwoPackages(TTestInstallation& AInst, int ACompiled1, int ACompiled2)
{
    AddTextPackage(AInst, 1, {Html({"Fever with chill."})}).Compiled = ACompiled1;
    TTestPackage& Second = AddTextPackage(AInst, 2, {Html({"Vertigo when rising."})});
    Second.Compiled = ACompiled2;
    Second.Name = QStringLiteral("Clinical Notes");
    AInst.Write();
}

}  // namespace

TEST(IndexingQuestion, YesIndexesEachPackageAsItIsConnected)
{
    TTestInstallation Inst;
    WriteTwoPackages(Inst, 0, 0);
    TScriptedUI UI;
    UI.DefaultAnswer = true;
    TLexoraEngine Engine(Inst.Path(), UI);

    // Indexing runs inside this call, so its results can be checked right after it.
    Engine.Packages().ReconnectDatabases();

    EXPECT_EQ(UI.Questions, (QStringList{Question("Package 1"), Question("Clinical Notes")}));
    EXPECT_EQ(CompiledFlags(Inst.Path(), "MMPacks"), (QMap<int, int>{{1, 1}, {2, 1}}));
    const TPackageCatalog& Catalog = Engine.Packages();
    ASSERT_EQ(Catalog.GlobalCompiledMMPackIDList.Count(), 2);
    EXPECT_EQ(Catalog.GlobalCompiledMMPackIDList[0], 1);
    EXPECT_EQ(Catalog.GlobalCompiledMMPackIDList[1], 2);
    EXPECT_EQ(Catalog.GlobalDataPathList.IntObject(1), 1);
    EXPECT_EQ(Catalog.GlobalMMPackNameList.IntObject(1), 1);
    EXPECT_GT(Engine.WordIndex().GlobalWordListDC.Count(), 0);
}

TEST(IndexingQuestion, NoLeavesThePackageReadableAndAsksAgainAtTheNextConnection)
{
    TTestInstallation Inst;
    WriteTwoPackages(Inst, 1, 0);
    TScriptedUI UI;
    // UI is given no answer here, and its default counts as no. Package 1 starts with flag 1, so
    // it is not asked about.
    TLexoraEngine Engine(Inst.Path(), UI);

    Engine.Packages().ReconnectDatabases();
    // A refusal leaves the flag at 0, which is why the second connection asks again.
    Engine.Packages().ReconnectDatabases();

    EXPECT_EQ(UI.Questions, (QStringList{Question("Clinical Notes"), Question("Clinical Notes")}));
    EXPECT_FALSE(Engine.Packages().ReadFragmentText(2, 1, 1).isEmpty());
    EXPECT_EQ(CompiledFlags(Inst.Path(), "MMPacks"), (QMap<int, int>{{1, 1}, {2, 0}}));
    // No run took place, so no word list was written, although package 1 is flagged as indexed.
    EXPECT_FALSE(QFile::exists(Inst.FilePath("mmwindex.idx")));
}

// Indexing package 1 renumbers the words, so a package that was indexed before is asked about
// in the same connection instead of being searched with a stale index.
TEST(IndexingQuestion, IndexingPackageOneAsksAboutThePackagesItMadeStale)
{
    TTestInstallation Inst;
    WriteTwoPackages(Inst, 0, 1);
    TScriptedUI UI;
    // Answers are used in order: yes for package 1, no for package 2. Package 2 starts with flag
    // 1, so the second question can only come from package 1's run resetting it.
    UI.Answers = {true, false};
    TLexoraEngine Engine(Inst.Path(), UI);

    Engine.Packages().ReconnectDatabases();

    EXPECT_EQ(UI.Questions, (QStringList{Question("Package 1"), Question("Clinical Notes")}));
    EXPECT_EQ(CompiledFlags(Inst.Path(), "MMPacks"), (QMap<int, int>{{1, 1}, {2, 0}}));
    ASSERT_EQ(Engine.Packages().GlobalCompiledMMPackIDList.Count(), 1);
    EXPECT_EQ(Engine.Packages().GlobalCompiledMMPackIDList[0], 1);
}
