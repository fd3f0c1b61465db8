// The engine root joins the floors: its indexer writes the search's side tables beside the
// index files, so that a fresh installation's first search writes nothing, and a search
// that cannot save them says so once.
#include "results/SearchCommand.h"
#include "search/IndexPositions.h"
#include "search/IndexPostings.h"
#include "search/SearchSettings.h"
#include "text/IndexFiles.h"
#include "text/IndexerTestSupport.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

void WriteFeverPackages(TTestInstallation& AInst)
{
    AInst.Remedies = {{1, "Aconitum napellus", "Acon."}};
    AddTextPackage(AInst, 1, {Html({"Fever with chill.", "Thirst at night."}), Html({"Restless anxiety and fever."})});
    AddTextPackage(AInst, 2, {Html({"Fever and burning heat, then chill."}), Html({"Vertigo when rising."})});
    AInst.Write();
}

// The side tables of both index files of packages 1 and 2.
QStringList SideTablesOf(const QString& AAppPath)
{
    QStringList Tables;
    for (int MMId = 1; MMId <= 2; ++MMId)
        for (const QString& Index : {SentenceIndexFileName(AAppPath, MMId), ParagraphIndexFileName(AAppPath, MMId)})
            Tables << TIndexPostings::TableFileName(Index) << TIndexPositions::TableFileName(Index);
    return Tables;
}

// Counts of a few searches of every class that reads the side tables, in two scopes.
std::vector<int> SideTableSearchCounts(TLexoraEngine& AEngine)
{
    std::vector<int> Counts;
    for (const int32_t Scope : {SearchInSentences, SearchInWholeText}) {
        for (const char* Query : {"Fever", "Fever Chill", "Fever /3 Chill", "Fever -Chill"}) {
            TSearchSettings Settings;
            Settings.SearchMatchType = Scope;
            QString Box = QString::fromLatin1(Query);
            QStringList History;
            Counts.push_back(TSearchCommand(AEngine.SearchParts()).RunSearch(Settings, Box, History).Count);
        }
    }
    return Counts;
}

}  // namespace

TEST(LexoraEngine, TheIndexerWritesTheSideTablesSoThatSearchesWriteNothing)
{
    TTestInstallation Inst;
    WriteFeverPackages(Inst);
    {
        TIndexerRig Rig(Inst);
        ASSERT_TRUE(Rig.Index(1) && Rig.Index(2));
    }
    std::vector<TFileIdentity> Written;
    for (const QString& Table : SideTablesOf(Inst.Path())) {
        ASSERT_TRUE(QFile::exists(Table)) << Table.toStdString();
        Written.push_back(TFileIdentity::Of(Table));
    }
    std::vector<int> Counts;
    {
        TScriptedUI UI;
        TLexoraEngine Engine(Inst.Path(), UI);
        Engine.OpenInstallation();
        Counts = SideTableSearchCounts(Engine);
        EXPECT_TRUE(UI.Infos.isEmpty()) << UI.Infos.join("; ").toStdString();
        EXPECT_TRUE(UI.Errors.isEmpty()) << UI.Errors.join("; ").toStdString();
        // The tables were read as the indexer wrote them: none was built and saved again.
        for (size_t I = 0; I < Written.size(); ++I)
            EXPECT_EQ(TFileIdentity::Of(SideTablesOf(Inst.Path())[qsizetype(I)]), Written[I]) << I;
    }
    EXPECT_EQ(Counts, (std::vector<int>{3, 2, 1, 1, 3, 2, 1, 1}));

    // A table that cannot be saved (here a folder stands in its place): the first load says
    // so, naming it, the later ones do not; the answers stay.
    for (const QString& Table : SideTablesOf(Inst.Path())) {
        ASSERT_TRUE(QFile::remove(Table));
        ASSERT_TRUE(QDir().mkdir(Table));
    }
    TScriptedUI UI;
    TLexoraEngine Engine(Inst.Path(), UI);
    Engine.OpenInstallation();
    EXPECT_EQ(SideTableSearchCounts(Engine), Counts);
    EXPECT_TRUE(UI.Errors.isEmpty()) << UI.Errors.join("; ").toStdString();
    ASSERT_EQ(UI.Infos.size(), 1) << UI.Infos.join("; ").toStdString();
    EXPECT_TRUE(UI.Infos[0].contains(QLatin1String("mmsindex.idx.pst"))) << UI.Infos[0].toStdString();
}
