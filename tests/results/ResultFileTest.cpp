// Result files: pages written and read back, the shape of what is written, damaged files
// and files naming texts the packages no longer hold.
#include "ResultTestSupport.h"

#include "results/ResultFile.h"
#include "results/ResultPageActions.h"
#include "results/ResultPageList.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Writes result pages to XML files, reads files back and compares the trees as text lines, one per
// node. A file comes either from pages of real searches or from XML typed into the test, where a
// single attribute can be left out or spoiled. SetUp opens the installation first, because
// searching, writing and loading all go through its engine. Loads go into Loaded unless a test
// brings its own list. Loaded is new for each test but gathers pages within one, the last loaded
// page at index 0, so page counts after several loads build on each other.
class ResultFileTest : public ::testing::Test {
protected:
    void SetUp() override { Fixture.Open(); }

    QString FilePath(const char* AName) const { return Fixture.Inst.FilePath(QString::fromUtf8(AName)); }
    // A failed ASSERT leaves only this helper, and the calling test goes on without its file.
    // Opening for writing replaces earlier content, so a loop can use one path again. File closes
    // when it goes out of scope, so the text can be read as soon as this returns.
    static void WriteText(const QString& APath, const QByteArray& AText)
    {
        QFile File(APath);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(AText);
    }
    // A file that cannot be opened gives an empty array, so a missing file shows up as a failed
    // check of its content.
    static QByteArray ReadText(const QString& APath)
    {
        QFile File(APath);
        return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
    }
    // Loads a file that must fail; the error message.
    QString LoadError(const QString& APath)
    {
        // Only EFileError is turned into a message; another exception passes through and fails the
        // test. Pages made before the error stay in Loaded.
        try {
            LoadSearchResults(Fixture.Engine->SearchParts(), Loaded, APath);
        } catch (const EFileError& E) {
            return E.Message();
        }
        // The load went through, so an empty message stands for an accepted file.
        return QString();
    }

    // Declared before Loaded and so destroyed after it: loaded pages point into the word lists of
    // the engine that Fixture owns.
    TResultInstallation Fixture;
    TSearchResultPages Loaded;
};

TEST_F(ResultFileTest, ByTitlePageRoundTripsWithHiddenUnits)
{
    TSearchResultPages Pages;
    TSearchSettings Settings = TResultInstallation::ByTitle();
    Settings.SortByRecordCount = false;
    // A bit mask of synonym levels: 5 = 1 + 4 is levels 1 and 3, which gives the suffix (S13)
    // checked below.
    Settings.SynonymTriggerLevels = 5;
    TAdvMMSRData& Page = Pages.AddPage(Fixture.Search(QStringLiteral("Fear"), Settings), 10);
    // One hit shown with a unit hidden; the others are never shown before saving.
    Page.FocusedNode = TResultInstallation::FindHit(Page, 1, 1, 1);
    // The node is dereferenced next, so a hit that is not found must end the test here.
    ASSERT_NE(Page.FocusedNode, nullptr);
    // The unit list is made by hand, so the hit counts as already shown and holds the three
    // sentences of Hering's Aconitum text that contain "fear".
    Page.FocusedNode->Data.Owned = std::make_unique<TIntList>();
    for (const int Unit : {3, 4, 7})
        Page.FocusedNode->Data.Owned->Add(Unit);
    // No hit is passed: the call works on the focused node. Hiding turns the number negative and
    // keeps its place, so 3, 4, 7 becomes 3, -4, 7.
    ASSERT_TRUE(HideMatchedUnit(&Page, 4));

    const QString Path = FilePath("fear.mms");
    WriteSearchResults(Fixture.Engine->SearchParts(), Pages.Pages(), Path);
    const QString Xml = QString::fromUtf8(ReadText(Path));
    // The start tag is compared as one string, which fixes the names, the order and the spelling
    // of the attributes. The elapsed time differs from run to run and is therefore taken from the
    // page.
    EXPECT_TRUE(Xml.contains(QStringLiteral("<mmstab searchstr=\"Fear (S13)\" fullview=\"0\" triggerlevels=\"5\" "
                                            "searchmatchtype=\"0\" nodc=\"false\" sortbyremedy=\"false\" sortbyrcount=\"false\" "
                                            "elapsedms=\"%1\">").arg(Page.ElapsedMs)))
        << qPrintable(Xml);
    EXPECT_TRUE(Xml.contains(QStringLiteral("<hword text=\"fear\"/>")));
    // A remedy hit carries isr, and a text with its own title, such as the preface below, carries
    // isf. They come back as the r and t flags of the tree lines.
    EXPECT_TRUE(Xml.contains(QStringLiteral("<ib fid=\"4\" lid=\"1\" isr=\"1\" mmid=\"2\">")));
    EXPECT_TRUE(Xml.contains(QStringLiteral("<ib fid=\"500\" lid=\"1\" isf=\"1\" mmid=\"1\">")));

    ASSERT_EQ(LoadSearchResults(Fixture.Engine->SearchParts(), Loaded, Path), 1);
    TAdvMMSRData& Back = *Loaded.Page(0);
    // The comparison has to follow the write. A fresh search leaves its hits without unit lists,
    // and saving fills them in; a loaded hit has a list even when it is empty.
    EXPECT_EQ(TResultInstallation::TreeLines(Back), TResultInstallation::TreeLines(Page));
    // The space after 1/1/1 keeps longer fragment numbers from matching. With no match, value(0)
    // gives an empty string, so the check fails without a crash.
    EXPECT_EQ(TResultInstallation::TreeLines(Back).filter(QStringLiteral("1/1/1 ")).value(0),
              QStringLiteral("  Aconitum napellus 1/1/1 r1t0 [3,-4,7]"));
    EXPECT_EQ(Back.SearchStr, Page.SearchStr);
    EXPECT_EQ(Back.TriggerLevels, 5);
    EXPECT_EQ(Back.FullView, 0);
    EXPECT_FALSE(Back.Settings.SortByRemedy);
    EXPECT_FALSE(Back.Settings.SortByRecordCount);
    EXPECT_FALSE(Back.Settings.NODC);
    // The file holds the highlighted words as text and the loader looks them up again, so equal
    // counts mean that no word was lost on the way.
    EXPECT_EQ(Back.Query.HighlightWIDList.Count(), Page.Query.HighlightWIDList.Count());

    // Saved again, the page is still by title.
    WriteSearchResults(Fixture.Engine->SearchParts(), {&Back}, Path);
    EXPECT_TRUE(ReadText(Path).contains("sortbyremedy=\"false\""));
}

TEST_F(ResultFileTest, TwoTabsBecomeTwoPagesWithTheLastWrittenFirst)
{
    TSearchResultPages Pages;
    // Each added page goes to the front, so Heat ends up at index 0 and Fear at index 1, and the
    // file is written in that order.
    Pages.AddPage(Fixture.Search(QStringLiteral("Fear")), 10);
    Pages.AddPage(Fixture.Search(QStringLiteral("Heat")), 10);
    // The name has no extension on purpose: saving adds .mms, as the path in Saved expects.
    const QString Path = FilePath("two");
    Fixture.UI.NextSaveFile = Path;
    ASSERT_TRUE(SaveSearchResults(Fixture.Engine->SearchParts(), Pages, nullptr));
    const QString Saved = Path + QStringLiteral(".mms");
    const QByteArray Xml = ReadText(Saved);
    EXPECT_LT(Xml.indexOf("searchstr=\"Heat"), Xml.indexOf("searchstr=\"Fear"));  // newest first

    Fixture.UI.NextOpenFile = Saved;
    ASSERT_TRUE(OpenSearchResults(Fixture.Engine->SearchParts(), Loaded));
    // Loading also puts each page at the front. The file holds Heat, then Fear, so Fear is read
    // last and becomes page 0: one save and load turns the order round.
    ASSERT_EQ(Loaded.Count(), 2);
    EXPECT_EQ(Loaded.Page(0)->SearchStr, QStringLiteral("Fear (S12)"));
    EXPECT_EQ(Loaded.Page(1)->SearchStr, QStringLiteral("Heat (S12)"));
    EXPECT_EQ(Loaded.ActivePage(), Loaded.Page(0));
    // Only the package number of the group differs between the two trees: 0 after a search, -1
    // after loading. The hit line is the same, including unit 2, the sentence with "Heat".
    EXPECT_EQ(TResultInstallation::TreeLines(*Pages.Page(0)),
              (QStringList{"Belladonna 0/-1/3 r1t0", "  Boericke: Materia Medica 1/2/3 r0t0 [2]"}));
    EXPECT_EQ(TResultInstallation::TreeLines(*Loaded.Page(1)),
              (QStringList{"Belladonna -1/-1/3 r1t0", "  Boericke: Materia Medica 1/2/3 r0t0 [2]"}));

    // Nothing to save: no file.
    TSearchResultPages None;
    // The dialog has an answer ready, so it is the empty page list and not a cancelled dialog that
    // makes the save return false.
    Fixture.UI.NextSaveFile = FilePath("none.mms");
    EXPECT_FALSE(SaveSearchResults(Fixture.Engine->SearchParts(), None, nullptr));
    EXPECT_FALSE(QFile::exists(FilePath("none.mms")));
}

TEST_F(ResultFileTest, MissingTextsDefaultsAndUnknownWords)
{
    // The first tab leaves out nodc and searchmatchtype to show their defaults, and lists one
    // known word, one unknown word and one entry without text. Library 9 exists in no package, and
    // neither do library 7 and fragment 9999 in the second tab. The nodes without mmid have to
    // find their package by library number alone.
    const QString Path = FilePath("missing.mms");
    WriteText(Path, "<mmsearchresults>"
                    "<mmstab searchstr=\"a\" triggerlevels=\"0\" sortbyremedy=\"true\">"
                    "<hword text=\"fear\"/><hword text=\"nosuchword\"/><hword/>"
                    "<it fid=\"4\" isr=\"1\"><ib fid=\"4\" lid=\"9\"><ix xd=\"-2\"/></ib><ib fid=\"4\" lid=\"1\"/></it>"
                    "<it fid=\"500\"><ib fid=\"500\" lid=\"1\" isf=\"1\"/></it>"
                    "</mmstab>"
                    "<mmstab searchstr=\"b\" triggerlevels=\"0\" nodc=\"false\" sortbyremedy=\"false\">"
                    "<it lid=\"7\"><ib fid=\"9999\" lid=\"7\" isf=\"1\"/></it>"
                    "<it lid=\"1\" mmid=\"2\"><ib fid=\"4\" lid=\"1\" isr=\"1\" mmid=\"2\"/></it>"
                    "</mmstab></mmsearchresults>");
    ASSERT_EQ(LoadSearchResults(Fixture.Engine->SearchParts(), Loaded, Path), 2);
    // The first tab of the file is page 1, because the second was loaded after it and went to the
    // front.
    const TAdvMMSRData& ByRemedy = *Loaded.Page(1);
    // Library 9 is missing, but its hit stays in the tree with its hidden unit -2. Library 1
    // without mmid resolves to package 1, the first that has it. The group without isr becomes the
    // non-remedy group, and its fragment number 500 shows only in the hit.
    EXPECT_EQ(TResultInstallation::TreeLines(ByRemedy),
              (QStringList{"Calcarea carbonica -1/-1/4 r1t0",
                           "  Library title not present in current MM pack -1/-1/4 r0t0 [-2]",
                           "  Hering: Guiding Symptoms 1/1/4 r0t0 []",
                           "Non-remedy text -1/-1/-1 r0t0",
                           "  Hering: Guiding Symptoms - Preface 1/1/500 r0t1 []"}));
    // Without nodc the page searched without diacritics; unknown words are skipped.
    EXPECT_TRUE(ByRemedy.Settings.NODC);
    EXPECT_EQ(ByRemedy.Query.CurrentWordList, &Fixture.Engine->WordIndex().GlobalWordListNODC);
    // Of the three hword entries only "fear" gives a word.
    EXPECT_EQ(ByRemedy.Query.HighlightWIDList.Count(), 1);
    EXPECT_EQ(ByRemedy.Settings.SearchMatchType, SearchInSentences);

    const TAdvMMSRData& ByTitle = *Loaded.Page(0);
    // The unknown library costs the group its number, while the hit below keeps 7 from its own
    // lid. The second group names package 2 and so finds Clarke, not Hering, which is also library
    // 1.
    EXPECT_EQ(TResultInstallation::TreeLines(ByTitle),
              (QStringList{"Library title not present in current MM pack -1/-1/-1 r0t0",
                           "  Library title not present in current MM pack -1/7/-1 r0t1 []",
                           "Clarke: Dictionary/Notes: Vol. 1 2/1/-1 r0t0",
                           "  Calcarea carbonica 2/1/4 r1t0 []"}));
    EXPECT_EQ(ByTitle.Query.CurrentWordList, &Fixture.Engine->WordIndex().GlobalWordListDC);
}

TEST_F(ResultFileTest, DamagedFilesAreErrorsNamingTheFile)
{
    const QString NotXml = FilePath("notxml.mms");
    WriteText(NotXml, "This is not a result file.");
    EXPECT_TRUE(LoadError(NotXml).contains(NotXml)) << qPrintable(LoadError(NotXml));
    // A file that does not exist is reported through the same exception type as a damaged one.
    EXPECT_TRUE(LoadError(FilePath("absent.mms")).contains(FilePath("absent.mms")));

    // A truncated file makes no page at all.
    const QString Whole = FilePath("whole.mms");
    TSearchResultPages Pages;
    Pages.AddPage(Fixture.Search(QStringLiteral("Fear")), 10);
    WriteSearchResults(Fixture.Engine->SearchParts(), Pages.Pages(), Whole);
    const QByteArray Xml = ReadText(Whole);
    const QString Truncated = FilePath("truncated.mms");
    // Two thirds of the file end before the closing tag of the root element, so the XML is not
    // well formed.
    WriteText(Truncated, Xml.left(Xml.size() * 2 / 3));
    EXPECT_TRUE(LoadError(Truncated).contains(Truncated));
    EXPECT_EQ(Loaded.Count(), 0);

    // A tab without triggerlevels fails after its page is made; earlier pages remain.
    const QString NoLevels = FilePath("nolevels.mms");
    // Tab a loads. Tab b has its page made before the missing attribute is noticed, and tab c is
    // never reached, which leaves the two pages counted below.
    WriteText(NoLevels, "<mmsearchresults><mmstab searchstr=\"a\" triggerlevels=\"1\"/>"
                        "<mmstab searchstr=\"b\"/><mmstab searchstr=\"c\" triggerlevels=\"1\"/></mmsearchresults>");
    const QString Message = LoadError(NoLevels);
    EXPECT_TRUE(Message.contains(NoLevels) && Message.contains(QLatin1String("triggerlevels"))) << qPrintable(Message);
    EXPECT_EQ(Loaded.Count(), 2);

    const QString BadUnit = FilePath("badunit.mms");
    WriteText(BadUnit, "<mmsearchresults><mmstab searchstr=\"d\" triggerlevels=\"1\">"
                       "<it fid=\"1\" isr=\"1\"><ib fid=\"1\" lid=\"1\"><ix xd=\"x\"/></ib></it></mmstab></mmsearchresults>");
    EXPECT_TRUE(LoadError(BadUnit).contains(BadUnit));
    // Loaded still holds the two pages of the file before. The page of tab d is made before its
    // units are read, so the bad unit leaves a third.
    EXPECT_EQ(Loaded.Count(), 3);
}

// A node that names its package (mmid) shows the missing-title caption when that package is
// not installed or lacks the library or fragment: another package's library of the same
// number is another book. Files without mmid still find the package by library id.
TEST_F(ResultFileTest, NodesNamingAMissingPackageAreNotShownUnderAnotherBook)
{
    const QString Missing = QStringLiteral("Library title not present in current MM pack");
    // Library 1 with fragment 1 exists in both packages, library 2 and fragment 500 only in
    // package 1. A lookup that ignored mmid would therefore find a real book in each of the first
    // five cases and show a wrong caption. Package 0 counts as a named package and not as a
    // missing attribute. A node whose package is not found gets package number -1.
    const struct {
        const char* Name;
        const char* Tab;  // the contents of one mmstab
        QStringList Lines;
    } Cases[] = {
        {"by remedy, package 77", "sortbyremedy=\"true\"><it fid=\"1\" isr=\"1\"><ib fid=\"1\" lid=\"1\" mmid=\"77\"/></it>",
         {"Aconitum napellus -1/-1/1 r1t0", "  " + Missing + " -1/-1/1 r0t0 []"}},
        {"by remedy, package 0", "sortbyremedy=\"true\"><it fid=\"1\" isr=\"1\"><ib fid=\"1\" lid=\"1\" mmid=\"0\"/></it>",
         {"Aconitum napellus -1/-1/1 r1t0", "  " + Missing + " -1/-1/1 r0t0 []"}},
        {"by remedy, a package without that library",
         "sortbyremedy=\"true\"><it fid=\"1\" isr=\"1\"><ib fid=\"1\" lid=\"2\" mmid=\"2\"/></it>",
         {"Aconitum napellus -1/-1/1 r1t0", "  " + Missing + " -1/-1/1 r0t0 []"}},
        {"by title, library group of package 77",
         "sortbyremedy=\"false\"><it lid=\"1\" mmid=\"77\"><ib fid=\"1\" lid=\"1\" isr=\"1\" mmid=\"77\"/></it>",
         {Missing + " -1/-1/-1 r0t0", "  Aconitum napellus -1/-1/1 r1t0 []"}},
        {"by title, a text of package 2 that it lacks",
         "sortbyremedy=\"false\"><it lid=\"1\" mmid=\"2\"><ib fid=\"500\" lid=\"1\" isf=\"1\" mmid=\"2\"/></it>",
         {"Clarke: Dictionary/Notes: Vol. 1 2/1/-1 r0t0", "  " + Missing + " -1/1/-1 r0t1 []"}},
        {"without mmid the library's first package",
         "sortbyremedy=\"true\"><it fid=\"1\" isr=\"1\"><ib fid=\"1\" lid=\"1\"/><ib fid=\"1\" lid=\"1\" mmid=\"2\"/></it>",
         {"Aconitum napellus -1/-1/1 r1t0", "  Hering: Guiding Symptoms 1/1/1 r0t0 []",
          "  Clarke: Dictionary/Notes: Vol. 1 2/1/1 r0t0 []"}},
    };
    for (const auto& Case : Cases) {
        const QString Path = FilePath("package.mms");
        // The start tag of mmstab is left open here, because Case.Tab begins with its last
        // attribute and the closing bracket.
        WriteText(Path, QByteArray("<mmsearchresults><mmstab searchstr=\"a\" triggerlevels=\"0\" ") + Case.Tab +
                            "</mmstab></mmsearchresults>");
        // A list of its own for each case, so that page 0 is the page of this case.
        TSearchResultPages Pages;
        ASSERT_EQ(LoadSearchResults(Fixture.Engine->SearchParts(), Pages, Path), 1) << Case.Name;
        EXPECT_EQ(TResultInstallation::TreeLines(*Pages.Page(0)), Case.Lines) << Case.Name;
    }
}

// Unit numbers lie in -1000000..1000000 (hidden units negative); others are a damaged file.
TEST_F(ResultFileTest, UnitNumbersOutsideTheirRangeAreErrors)
{
    // The limits are tried on both sides: 1000000 passes and 1000001 fails, and the same below
    // zero. 999999999 fits an int, so only the range check can refuse it. -2147483648 has no
    // positive counterpart in 32 bits, which matters because a hidden unit is a negated number.
    const struct {
        const char* Unit;
        bool Accepted;
    } Cases[] = {{"-2147483648", false}, {"999999999", false}, {"1000001", false}, {"-1000001", false},
                 {"2147483647", false},  {"1000000", true},    {"-1000000", true},  {"3", true}};
    for (const auto& Case : Cases) {
        const QString Path = FilePath("units.mms");
        WriteText(Path, QByteArray("<mmsearchresults><mmstab searchstr=\"u\" triggerlevels=\"0\" sortbyremedy=\"true\">"
                                   "<it fid=\"1\" isr=\"1\"><ib fid=\"1\" lid=\"1\" mmid=\"1\"><ix xd=\"") +
                            Case.Unit + "\"/></ib></it></mmstab></mmsearchresults>");
        // Pages pile up in Loaded over the rounds; only the message counts here.
        const QString Error = LoadError(Path);
        if (Case.Accepted) {
            EXPECT_EQ(Error, QString()) << Case.Unit;
        } else {
            // The message has to hold the path, the refused number as it was written and the words
            // "unit number".
            EXPECT_TRUE(Error.contains(Path) && Error.contains(QLatin1String(Case.Unit)) &&
                        Error.contains(QLatin1String("unit number")))
                << Case.Unit << ": " << Error.toStdString();
        }
    }
}

TEST_F(ResultFileTest, AHundredThousandHitsLoad)
{
    QByteArray Xml = "<?xml version=\"1.0\"?><mmsearchresults><mmstab searchstr=\"big\" triggerlevels=\"3\" "
                     "nodc=\"false\" sortbyremedy=\"true\" sortbyrcount=\"true\">";
    // The 100 groups all name remedy 1. They must stay separate groups, since the loader is
    // expected to keep the file's grouping and not to merge equal ones.
    for (int Group = 0; Group < 100; ++Group) {
        Xml += "<it fid=\"1\" isr=\"1\">";
        for (int Hit = 0; Hit < 1000; ++Hit)
            Xml += "<ib fid=\"1\" lid=\"2\"><ix xd=\"1\"/><ix xd=\"-2\"/></ib>";
        Xml += "</it>";
    }
    Xml += "</mmstab></mmsearchresults>";
    const QString Path = FilePath("big.mms");
    WriteText(Path, Xml);
    ASSERT_EQ(LoadSearchResults(Fixture.Engine->SearchParts(), Loaded, Path), 1);
    const TMMTreeModel& Tree = *Loaded.Page(0)->SRTree;
    // Ends the test on a wrong count, because row 99 is read below.
    ASSERT_EQ(Tree.TopLevelCount(), 100);
    int Hits = 0;
    for (const auto& Group : Tree.Root()->Children)
        Hits += Group->ChildCount();
    EXPECT_EQ(Hits, 100000);
    // The last hit of the last group, at its second unit, shows that the units were read right to
    // the end of the file.
    EXPECT_EQ(Tree.TopLevelNode(99)->Children.back()->Data.Owned->Items(1), -2);
}

}  // namespace
