// Remedy, library and fragment-title lists built from real package databases.
#include "core/ConfigStore.h"
#include "core/KeyStore.h"
#include "packages/PackageCatalog.h"
#include "support/ScriptedUI.h"
#include "support/TestInstallation.h"

#include <gtest/gtest.h>

namespace {

// Members are destroyed in reverse order of declaration, so Catalog goes before the Config, Keys
// and UI it was built with. Keep Catalog last when adding members.
class PackageLists : public ::testing::Test {
protected:
    // Writes the installation and connects; the lists are loaded by each test.
    TPackageCatalog& Connect()
    {
        // Each test has to describe its packages in Inst before calling Connect, because the files
        // are written here and read by the connection that follows.
        Inst.Write();
        Keys.Load(Inst.Path());
        Config = std::make_unique<TConfigStore>(Inst.Path());
        Catalog = std::make_unique<TPackageCatalog>(Inst.Path(), Keys, UI, *Config);
        Catalog->ReconnectDatabases();
        return *Catalog;
    }
    TTestInstallation Inst;
    TScriptedUI UI;
    TKeyStore Keys;
    std::unique_ptr<TConfigStore> Config;
    std::unique_ptr<TPackageCatalog> Catalog;
};

}  // namespace

TEST_F(PackageLists, RemediesByIdWithRanksAndPolychrests)
{
    Inst.AddPackage(1);
    // The values are ID, long name, abbreviation and polychrest text. The IDs have gaps on
    // purpose, to show how the lists fill them.
    Inst.Remedies = {
        {2, "Sulphur", "Sulph.", "1"},
        {5, "aconitum", "acon.", "0"},
        {7, "Aconitum napellus", "Acon.", ""},
        {8, "Bryonia alba", "Bry.", "Y"},
    };
    TPackageCatalog& Cat = Connect();
    Cat.LoadRemedyList();

    // Upper case sorts before lower case: "Aconitum napellus" < "Bryonia alba" < "Sulphur" < "aconitum".
    const QList<int> Ranks = {0, 0, 3, 0, 0, 4, 0, 1, 2};
    ASSERT_EQ(Cat.GlobalRemedyLongNameSortList.Count(), Ranks.size());
    for (int Id = 0; Id < Ranks.size(); ++Id)
        EXPECT_EQ(Cat.GlobalRemedyLongNameSortList[Id], Ranks[Id]) << "RemId " << Id;
    // This list holds the abbreviations, with an empty string for every unused ID, so an ID can be
    // used directly as the index.
    EXPECT_EQ(Cat.GlobalRemedyList, (QStringList{"", "", "Sulph.", "", "", "acon.", "", "Acon.", "Bry."}));
    EXPECT_EQ(Cat.GlobalRemedyLongNameList[7], "Aconitum napellus");
    EXPECT_EQ(Cat.GlobalRemedyLongNameList[3], QString());
    // Only the text "1" marks a polychrest.
    EXPECT_EQ(Cat.GlobalPolychrestList, (QList<bool>{false, false, true, false, false, false, false, false, false}));
}

TEST_F(PackageLists, LibraryCaptionsRanksAndFlags)
{
    TTestPackage& Main = Inst.AddPackage(1);
    // The last two values are the enabled flag and the sort position. Positions are ranked across
    // all packages: 10, 15, 20 and 30 become ranks 1 to 4, so package 2's library comes second.
    Main.Libraries = {
        {1, "  Hering  ", "Guiding Symptoms", 1, 30},
        {4, "", "Anonymous Notes", 0, 10},
        {2, "   ", "Blank Author", 1, 20},
    };
    TTestPackage& Second = Inst.AddPackage(2);
    Second.Libraries = {{3, "Clarke", "Dictionary: Vol. 1 & 2", 1, 15}};
    Inst.AddPackage(3);  // a package without libraries
    TPackageCatalog& Cat = Connect();
    Cat.LoadLibraryList();

    struct TCase {
        int MMId, LibId;
        QString Caption;
        bool Enabled;
        int Rank;
    };
    // Author and title are trimmed and joined with ": ". A blank author leaves the title alone,
    // without the separator.
    const QList<TCase> Cases = {
        {1, 1, "Hering: Guiding Symptoms", true, 4},
        {1, 2, "Blank Author", true, 3},
        {1, 4, "Anonymous Notes", false, 1},
        {1, 3, "", false, 0},  // padding
        {1, 0, "", false, 0},
        {2, 3, "Clarke: Dictionary: Vol. 1 & 2", true, 2},
    };
    for (const TCase& Case : Cases) {
        // Adds package and library to a failure message, since all cases share the same three
        // checks.
        SCOPED_TRACE(testing::Message() << Case.MMId << "/" << Case.LibId);
        EXPECT_EQ(Cat.GetLibraryCaption(Case.MMId, Case.LibId), Case.Caption);
        EXPECT_EQ(Cat.IsLibraryEnabled(Case.MMId, Case.LibId), Case.Enabled);
        EXPECT_EQ(Cat.GetLibrarySortIndex(Case.MMId, Case.LibId), Case.Rank);
    }
    // Package 3 has no libraries and comes last, so it gets no entry. Package 2 is found at index
    // 1 and holds IDs 0 to 3, which makes 4.
    EXPECT_EQ(Cat.GlobalLibrariesList.size(), 2u);
    EXPECT_EQ(Cat.GlobalLibrariesList[1]->Count(), 4);
    // Unused IDs up to the highest one return empty values, but an ID past the end, here 5 after
    // 4, throws. So do a package without a library list and package ID 0.
    EXPECT_THROW(Cat.GetLibraryCaption(1, 5), EListError);
    EXPECT_THROW(Cat.GetLibraryCaption(3, 1), EListError);
    EXPECT_THROW(Cat.IsLibraryEnabled(0, 1), EListError);

    Cat.FreeLibraryList();
    EXPECT_TRUE(Cat.GlobalLibrariesList.empty());
    EXPECT_TRUE(Cat.GlobalLibrariesSortList.empty());
}

TEST_F(PackageLists, FragmentTitlesByPackageAndId)
{
    TTestPackage& Main = Inst.AddPackage(1);
    Main.Libraries = {{1, "A", "One"}, {2, "B", "Two"}};
    // The last value is the FragOrder; std::nullopt means the fragment gets no FragInfo row. The
    // rows are out of order, so the sorting of the keys is really tested.
    Main.Fragments = {
        {1, 100001, "Preface", "<html/>", 2},
        {1, 100000, "Introduction", "<html/>", 1},
        {2, 100002, "Index of Symptoms", "<html/>", 1},
        {1, 7, "", "<html/>", std::nullopt},  // a remedy text has no title
    };
    TTestPackage& Second = Inst.AddPackage(2);
    Second.Libraries = {{1, "C", "Three"}};
    Second.Fragments = {{1, 100000, "Vorwort", "<html/>", 1}};
    TTestPackage& Third = Inst.AddPackage(3);  // no FragInfo rows at all
    Third.Libraries = {{1, "D", "Four"}};
    Third.Fragments = {{1, 100000, "Untitled", "<html/>", std::nullopt}};
    TPackageCatalog& Cat = Connect();
    Cat.LoadFragmentTitles();

    EXPECT_EQ(Cat.GetFragmentTitle(1, 100000), "Introduction");
    EXPECT_EQ(Cat.GetFragmentTitle(1, 100001), "Preface");
    EXPECT_EQ(Cat.GetFragmentTitle(1, 100002), "Index of Symptoms");
    EXPECT_EQ(Cat.GetFragmentTitle(2, 100000), "Vorwort");
    // The fragment was given a title above, but without a FragInfo row it is not found. Unknown
    // keys, even with package -1, give an empty string here instead of an exception.
    EXPECT_EQ(Cat.GetFragmentTitle(3, 100000), QString());
    EXPECT_EQ(Cat.GetFragmentTitle(1, 7), QString());
    EXPECT_EQ(Cat.GetFragmentTitle(2, 100001), QString());
    EXPECT_EQ(Cat.GetFragmentTitle(-1, 5), QString());

    // The key list is sorted by key; each key points to its title, whose object is FragOrder.
    ASSERT_EQ(Cat.GlobalLibFragIDList.Count(), 4);
    for (int I = 1; I < Cat.GlobalLibFragIDList.Count(); ++I)
        EXPECT_LT(Cat.GlobalLibFragIDList[I - 1], Cat.GlobalLibFragIDList[I]);
    // A key is the fragment ID plus the package ID times FragKeyFactor: 100000 + 2 * 1048576 =
    // 2197152 for package 2.
    EXPECT_EQ(Cat.GlobalLibFragIDList[3], 100000 + 2 * TPackageCatalog::FragKeyFactor);
    const int Preface = Cat.GlobalLibFragIDTextList.IndexOf("Preface");
    ASSERT_GE(Preface, 0);
    EXPECT_EQ(Cat.GlobalLibFragIDTextList.IntObject(Preface), 2);

    // Loading again starts from scratch.
    Cat.LoadFragmentTitles();
    EXPECT_EQ(Cat.GlobalLibFragIDTextList.Count(), 4);
}

TEST_F(PackageLists, NonRemedyFragmentIdBeyondKeyRangeIsRejected)
{
    TTestPackage& Main = Inst.AddPackage(1);
    Main.Libraries = {{1, "A", "One"}};
    // An ID as large as the factor would run into the next package's keys: 1048576 + 1 * 1048576
    // equals the key of fragment 0 in package 2.
    Main.Fragments = {{1, TPackageCatalog::FragKeyFactor, "Too far", "<html/>", 1}};
    TPackageCatalog& Cat = Connect();
    try {
        Cat.LoadFragmentTitles();
        ADD_FAILURE() << "no error";
    } catch (const EMMError& E) {
        EXPECT_TRUE(E.Message().contains("1048576")) << E.what();
    }
}
