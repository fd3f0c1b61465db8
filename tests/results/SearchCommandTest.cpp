// The search command on a small installation: cleaning, page record, options, loading on
// first need, suggestions, evaluation into the result tree, history and status texts.
#include "results/SearchCommandTestSupport.h"

#include "packages/PackageCatalog.h"
#include "results/ResultDisplay.h"

#include <QDir>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Runs the search command from query text to finished page on a small installation and checks what
// a user would notice: the search box, the page, the history, messages and wait texts. Word lists
// and index images load on first need, and each load shows one of the three texts below, so the
// recorded wait texts tell what was loaded and when. For the same reason a test can remove or
// damage a file after Open and still have the next search run into it. Options have to be set
// before Open.
const QString LoadingSynonyms = QStringLiteral("Please wait while loading synonyms...");
const QString LoadingWordList = QStringLiteral("Please wait while loading word list...");
const QString LoadingIndexes = QStringLiteral("Please wait while loading indexes...");

// There is no SetUp that opens the installation: each test calls S.Open itself, so that it can
// replace the options first.
class SearchCommandTest : public ::testing::Test {
protected:
    // The wait texts shown since the last call.
    QStringList NewWaits()
    {
        // Takes the texts from the last seen position to the end, then moves the position, so a
        // text is returned once. The recorded list itself is not changed.
        const QStringList Result = S.UI.WaitTexts.mid(FSeenWaits);
        FSeenWaits = S.UI.WaitTexts.size();
        return Result;
    }
    TSearchInstallation S;

private:
    qsizetype FSeenWaits = 0;
};

// Level n is bit n-1 of the mask: 11 = 1 + 2 + 8 gives levels 1, 2 and 4. The suffix brings its
// own leading space, and a mask of 0 gives no suffix at all.
TEST(GetSynonymLevelSuffixTest, DigitsOfTheLevelsInAscendingOrder)
{
    EXPECT_EQ(GetSynonymLevelSuffix(0), "");
    EXPECT_EQ(GetSynonymLevelSuffix(3), " (S12)");
    EXPECT_EQ(GetSynonymLevelSuffix(11), " (S124)");
    EXPECT_EQ(GetSynonymLevelSuffix(32), " (S6)");
    EXPECT_EQ(GetSynonymLevelSuffix(63), " (S123456)");
}

TEST_F(SearchCommandTest, QueryThatCleansToNothingCreatesNoPage)
{
    S.Open();
    const TSearchRun Run = S.Search(QStringLiteral(" ?!, . "));
    // Unlike a search without hits, a query with nothing left after cleaning makes no page. The
    // search stops before any list is loaded, hence no wait text, and the box is left empty.
    EXPECT_FALSE(Run.Page);
    EXPECT_FALSE(Run.Completed);
    EXPECT_EQ(S.BoxText, "");
    EXPECT_TRUE(S.UI.WaitTexts.isEmpty());
    EXPECT_TRUE(S.UI.Errors.isEmpty());
}

TEST_F(SearchCommandTest, OperatorsOnlyGiveAnEmptyPageWithoutSuggestions)
{
    S.Open();
    // Operators survive the cleaning, so a page is made and the search counts as completed, with
    // zero records. As nothing was found, the history stays empty.
    for (const QString& Query : {QStringLiteral("+"), QStringLiteral("/3")}) {
        const TSearchRun Run = S.Search(Query);
        ASSERT_TRUE(Run.Page) << Query.toStdString();
        EXPECT_TRUE(Run.Completed);
        EXPECT_EQ(Run.Count, 0);
        EXPECT_FALSE(Run.HasSuggestions);
        EXPECT_EQ(Run.Page->SRTree->TopLevelCount(), 0);
        EXPECT_EQ(Run.Page->StatusRecords, " 0 records");
    }
    EXPECT_TRUE(S.History.isEmpty());
    EXPECT_TRUE(S.UI.Errors.isEmpty());
}

TEST_F(SearchCommandTest, PageRecordTakesTheToolBarState)
{
    S.Open();
    TSearchSettings Settings;
    // Levels 1, 2 and 4, which is 11 as a number and (S124) in the page caption.
    Settings.SynonymTriggerLevels = 1 | 2 | 8;
    Settings.SearchMatchType = SearchInWholeText;
    Settings.SortByRemedy = false;
    Settings.SortByRecordCount = false;
    Settings.DisplayHeadings = false;
    Settings.NODC = true;
    const TSearchRun Run = S.Search(QStringLiteral("fear, grief."), Settings);
    ASSERT_TRUE(Run.Page);
    const TAdvMMSRData& Page = *Run.Page;
    // Cleaning drops the comma and the full stop, capitalises the words and writes the result back
    // to the box. The page caption adds the synonym suffix, the box does not.
    EXPECT_EQ(S.BoxText, "Fear Grief");
    EXPECT_EQ(Page.SearchStr, "Fear Grief (S124)");
    EXPECT_EQ(Page.TriggerLevels, 11);
    EXPECT_EQ(Page.FullView, 1);
    const TSearchSettings& Data = Page.Settings;
    EXPECT_EQ(Data.SynonymTriggerLevels, 11);
    EXPECT_EQ(Data.SearchMatchType, SearchInWholeText);
    EXPECT_FALSE(Data.SortByRemedy);
    EXPECT_FALSE(Data.SortByRecordCount);
    EXPECT_FALSE(Data.DisplayHeadings);
    EXPECT_TRUE(Data.NODC);
    // Compared by address: the page's query uses the engine's own list without diacritics, not a
    // copy.
    EXPECT_EQ(Page.Query.CurrentWordList, &S.Engine->WordIndex().GlobalWordListNODC);
    EXPECT_EQ(Run.Count, 1);  // Acon in Boericke holds both words
}

TEST_F(SearchCommandTest, HitsFillTheTreeAndTheStatus)
{
    S.Open();
    const TSearchRun Run = S.Search(QStringLiteral("fear"));
    ASSERT_TRUE(Run.Completed);
    EXPECT_EQ(Run.Count, 3);  // "dread", the level 1 synonym, finds Calcarea
    EXPECT_EQ(Run.Page->SearchStr, "Fear (S12)");
    // Grouped by remedy and ordered by record count, so Aconitum with two hits comes before
    // Calcarea with one.
    EXPECT_EQ(TSearchInstallation::TreeLines(*Run.Page),
              (QStringList{"Aconitum napellus", "  Boericke: Materia Medica", "  Hering: Guiding Symptoms",
                           "Calcarea carbonica", "  Clarke: Dictionary"}));
    EXPECT_EQ(Run.Page->StatusRecords, " 3 records");
    // The character between the digits may be any non-digit, so the check holds for a decimal
    // point as well as a comma.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^ \\d+\\D\\d\\d sec\\.$")).match(Run.Page->StatusTime).hasMatch())
        << Run.Page->StatusTime.toStdString();
    EXPECT_EQ(S.History, QStringList{"Fear"});
    // Each step of the search has its lap, and the laps are parts of the elapsed time.
    const TSearchTimes& Times = Run.Times;
    for (const qint64 Lap : {Times.ParseNs, Times.EvaluateNs, Times.TreeNs, Times.SortNs})
        EXPECT_GT(Lap, 0);
    // ElapsedMs is in whole milliseconds, the laps in nanoseconds. If 4.7 ms are kept as 4, the
    // laps may still add up to 4700000, so one millisecond is added before comparing.
    EXPECT_LE(Times.ParseNs + Times.EvaluateNs + Times.TreeNs + Times.SortNs, (Run.ElapsedMs + 1) * 1000000);

    // The matched units of a hit, computed once into its node.
    TSearchCommand Command(S.Engine->SearchParts());
    // Child nodes are made on demand, so they must exist before Children is indexed. Hering is the
    // second hit of the first group, as the lines above show.
    Run.Page->SRTree->MakeAllChildren();
    TMMTreeNode& Hering = *Run.Page->SRTree->TopLevelNode(0)->Children[1];
    const TIntList& Units = Command.HitUnits(*Run.Page, Hering);
    ASSERT_EQ(Units.Count(), 1);
    EXPECT_EQ(Units[0], 1);
    // The second call returns the list that the node owns, at the same address, so the units are
    // not computed into a new list.
    EXPECT_EQ(&Command.HitUnits(*Run.Page, Hering), Hering.Data.Owned.get());

    TSearchSettings NoSynonyms;
    // Without synonyms "dread" no longer counts as a match, so Calcarea drops out: three hits
    // become two, and the caption has no suffix.
    NoSynonyms.SynonymTriggerLevels = 0;
    NoSynonyms.SortByRemedy = false;
    const TSearchRun Plain = S.Search(QStringLiteral("fear"), NoSynonyms);
    EXPECT_EQ(Plain.Count, 2);
    EXPECT_EQ(Plain.Page->SearchStr, "Fear");
    EXPECT_EQ(TSearchInstallation::TreeLines(*Plain.Page),
              (QStringList{"Boericke: Materia Medica", "  Aconitum napellus", "Hering: Guiding Symptoms",
                           "  Aconitum napellus"}));
}

TEST_F(SearchCommandTest, AutoSuggestCorrectsTheQuery)
{
    S.Open();
    // The word is replaced before the page is made, so the box, the caption and the history all
    // show the corrected word. The typed one remains only in the suggestion, in its cleaned form.
    const TSearchRun Run = S.Search(QStringLiteral("headahce"));
    ASSERT_TRUE(Run.HasSuggestions);
    EXPECT_EQ(Run.Suggestion.Title, "Replaced words");
    EXPECT_EQ(Run.Suggestion.Terms, QStringList{"Headahce"});
    EXPECT_EQ(Run.Suggestion.Suggestions, QStringList{"Headache"});
    EXPECT_EQ(S.BoxText, "Headache");
    EXPECT_EQ(Run.Page->SearchStr, "Headache (S12)");
    EXPECT_EQ(Run.Count, 2);
    EXPECT_EQ(S.History, QStringList{"Headache"});
}

TEST_F(SearchCommandTest, WithoutAutoSuggestTheQueryIsSearchedUnchanged)
{
    S.Inst.Options = {{"AutoSuggest", "FALSE"}, {"MaxSRHistoryCount", "3"}};
    S.Open();
    QString BalloonTitle;
    // The command is built here because the balloon handler has to be set before the search runs.
    TSearchCommand Command(S.Engine->SearchParts());
    Command.OnSearchBalloon = [&](const QString& ATitle, const QString&) { BalloonTitle = ATitle; };
    // Box is both input and output: the search writes the cleaned text back, here with a capital
    // but with the typing error kept.
    QString Box = QStringLiteral("headahce");
    const TSearchRun Run = Command.RunSearch(TSearchSettings{}, Box, S.History);
    EXPECT_EQ(BalloonTitle, "Did you mean...");
    EXPECT_EQ(Box, "Headahce");
    EXPECT_EQ(Run.Page->SearchStr, "Headahce (S12)");
    EXPECT_EQ(Run.Count, 0);
    EXPECT_TRUE(S.History.isEmpty());  // a search that finds nothing leaves the history alone
}

TEST_F(SearchCommandTest, HistoryKeepsOneEntryPerQueryNewestFirst)
{
    S.Open();
    S.Search(QStringLiteral("fear"));
    S.Search(QStringLiteral("grief"));
    S.Search(QStringLiteral("fear"));
    // The repeated query moves to the front and is not entered twice.
    EXPECT_EQ(S.History, (QStringList{"Fear", "Grief"}));
    S.Search(QStringLiteral("chill"));  // in the word list, in no text
    EXPECT_EQ(S.History, (QStringList{"Fear", "Grief"}));
    S.Search(QStringLiteral("headache"));
    S.Search(QStringLiteral("anxiety"));  // the limit is 3
    // Headache went in front of Fear and Grief, which filled the three places. Anxiety then pushes
    // out Grief, the oldest.
    EXPECT_EQ(S.History, (QStringList{"Anxiety", "Headache", "Fear"}));
}

TEST_F(SearchCommandTest, EachWordListAndImageLoadsOnce)
{
    S.Open();
    TSearchSettings NoDiacritics;
    NoDiacritics.NODC = true;
    EXPECT_EQ(S.Search(QStringLiteral("fear")).Count, 3);
    // The synonyms, the word list with diacritics, and one sentence image for each of the two
    // packages.
    EXPECT_EQ(NewWaits(), (QStringList{LoadingSynonyms, LoadingWordList, LoadingIndexes, LoadingIndexes}));
    EXPECT_EQ(S.Search(QStringLiteral("mude"), NoDiacritics).Count, 1);
    // Only the other word list is new. The sentence images serve both lists and are not loaded
    // again.
    EXPECT_EQ(NewWaits(), QStringList{LoadingWordList});
    EXPECT_EQ(S.Search(QStringLiteral("mude"), NoDiacritics).Count, 1);
    EXPECT_EQ(S.Search(QStringLiteral("müde")).Count, 1);
    EXPECT_EQ(NewWaits(), QStringList{});
    // GlobalWordList follows the last search, and that one was with diacritics.
    EXPECT_EQ(S.Engine->WordIndex().GlobalWordList, &S.Engine->WordIndex().GlobalWordListDC);

    TSearchSettings Paragraphs;
    Paragraphs.SearchMatchType = SearchInParagraphs;
    // No sentence holds both words, but one paragraph does, so the same query gives 0 and then 1.
    EXPECT_EQ(S.Search(QStringLiteral("fear headache")).Count, 0);
    EXPECT_EQ(S.Search(QStringLiteral("fear headache"), Paragraphs).Count, 1);
    EXPECT_EQ(NewWaits(), (QStringList{LoadingIndexes, LoadingIndexes}));
    TSearchSettings WholeText;
    WholeText.SearchMatchType = SearchInWholeText;
    EXPECT_EQ(S.Search(QStringLiteral("fear headache"), WholeText).Count, 1);
    // The whole-text search manages with what is already loaded.
    EXPECT_EQ(NewWaits(), QStringList{});
    EXPECT_EQ(S.UI.WaitDepth, 0);
    EXPECT_TRUE(S.UI.Errors.isEmpty());
}

// The match view of a hit asks the same image service as the search: images that went
// away since the search (a package indexed again) load again on first need, one wait window
// each, a missing file is reported by name, and an image loaded once is not loaded again.
TEST_F(SearchCommandTest, HitUnitsLoadTheImagesTheSearchNoLongerHas)
{
    S.Open();
    const TSearchRun Run = S.Search(QStringLiteral("fear"));
    ASSERT_TRUE(Run.Completed);
    // Called only to discard the wait texts of the search, so that the later checks see new ones.
    NewWaits();
    TPackageCatalog& Catalog = S.Engine->Packages();
    // Empties the entries but keeps the list at its length, as if the images had never been
    // loaded.
    for (TIndexImageRef& Image : Catalog.GlobalSMemoryList)
        Image.reset();
    const QString Missing = SentenceIndexFileName(S.Inst.Path(), 2);
    ASSERT_TRUE(QFile::remove(Missing));

    Run.Page->SRTree->MakeAllChildren();
    TMMTreeNode& Hering = *Run.Page->SRTree->TopLevelNode(0)->Children[1];
    const TIntList& Units = EnsureHitUnits(S.Engine->SearchParts(), *Run.Page, Hering);
    ASSERT_EQ(Units.Count(), 1);
    EXPECT_EQ(Units[0], 1);
    // Both packages are tried, although the hit lies in package 1. The missing file of package 2
    // is reported but does not keep the units of this hit from being found.
    EXPECT_EQ(NewWaits(), (QStringList{LoadingIndexes, LoadingIndexes}));
    EXPECT_EQ(S.UI.Errors, QStringList{QStringLiteral("Index file \"%1\" does not exist.").arg(Missing)});
    // The only image that could load is that of package 1, and it is back in its place.
    EXPECT_TRUE(Catalog.GlobalSMemoryList.at(0));

    TMMTreeNode& Boericke = *Run.Page->SRTree->TopLevelNode(0)->Children[0];
    EXPECT_EQ(EnsureHitUnits(S.Engine->SearchParts(), *Run.Page, Boericke).Count(), 1);
    EXPECT_EQ(NewWaits(), QStringList{LoadingIndexes});  // only the missing file is tried again
    EXPECT_EQ(S.UI.WaitDepth, 0);
}

TEST_F(SearchCommandTest, MissingOrDamagedIndexLeavesThatPackageOut)
{
    S.Open();
    const QString Missing = ParagraphIndexFileName(S.Inst.Path(), 2);
    ASSERT_TRUE(QFile::remove(Missing));
    TSearchSettings Paragraphs;
    Paragraphs.SearchMatchType = SearchInParagraphs;
    // Two rounds show that a failed load is not remembered: the file is tried and reported again
    // with each search.
    for (int Round = 0; Round < 2; ++Round) {
        S.UI.Errors.clear();
        const TSearchRun Run = S.Search(QStringLiteral("anxiety + fear"), Paragraphs);
        EXPECT_TRUE(Run.Completed);
        EXPECT_EQ(Run.Count, 2);  // Acon twice; Calcarea's package is not searched
        EXPECT_EQ(S.UI.Errors, QStringList{QStringLiteral("Index file \"%1\" does not exist.").arg(Missing)});
    }

    // So far only paragraph searches ran, so the sentence image of package 1 is not in memory yet
    // and the damaged file is really read.
    const QString Damaged = SentenceIndexFileName(S.Inst.Path(), 1);
    QFile File(Damaged);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    // The length is given because the data contains zero bytes; without it the array would end at
    // the first one.
    File.write(QByteArray("\x01\x00\x00\x00\x05\x00\x00\x00\xff\x00\x00\x00", 12));
    // Closed by hand, because File lives until the end of the test and the bytes must be on disk
    // before the search reads them.
    File.close();
    S.UI.Errors.clear();
    const TSearchRun Run = S.Search(QStringLiteral("anxiety + fear"));
    EXPECT_TRUE(Run.Completed);
    EXPECT_EQ(Run.Count, 1);  // Calcarea only
    ASSERT_EQ(S.UI.Errors.size(), 1);
    // Only the path is checked here, not the wording of the message.
    EXPECT_TRUE(S.UI.Errors[0].contains(Damaged)) << S.UI.Errors[0].toStdString();
    EXPECT_EQ(S.UI.WaitDepth, 0);
}

TEST_F(SearchCommandTest, ExcludedWordsAreReportedAndTheSearchGoesOn)
{
    S.Open();
    const TSearchRun Run = S.Search(QStringLiteral("the head"));
    // The word is reported in its cleaned, capitalised form, both in the result and in the message
    // to the user.
    EXPECT_EQ(Run.ExcludedWords, QStringList{"The"});
    ASSERT_EQ(S.UI.Infos.size(), 1);
    EXPECT_TRUE(S.UI.Infos[0].contains(QStringLiteral("\"The\""))) << S.UI.Infos[0].toStdString();
    EXPECT_EQ(Run.Count, 1);  // the preface holds both
    // A text that belongs to no remedy goes under the common non-remedy group, and its own title
    // follows the name of the book.
    EXPECT_EQ(TSearchInstallation::TreeLines(*Run.Page),
              (QStringList{"Non-remedy text", "  Hering: Guiding Symptoms - Preface"}));
}

TEST_F(SearchCommandTest, DebugLogCollectsEverySearch)
{
    // The assignment replaces the whole option list, so the other two options have to be repeated.
    S.Inst.Options = {{"AutoSuggest", "TRUE"}, {"MaxSRHistoryCount", "3"}, {"DebugSynonyms", "TRUE"}};
    S.Open();
    S.Search(QStringLiteral("fear"));
    S.Search(QStringLiteral("?"));  // cleans to nothing: the log is written all the same
    S.Search(QStringLiteral("grief"));
    QFile Log(S.Inst.FilePath(QStringLiteral("syndebug.txt")));
    ASSERT_TRUE(Log.open(QIODevice::ReadOnly));
    const QString Text = QString::fromUtf8(Log.readAll());
    // The first search still opens the log after two more, so later searches must not overwrite
    // it. The file is read without text translation, which keeps the \r\n line ends as written.
    EXPECT_TRUE(Text.startsWith(QStringLiteral("Search term: \"Fear\"\r\n\r\n"))) << Text.toStdString();
    EXPECT_TRUE(Text.contains(QStringLiteral("Search term: \"Grief\"\r\n\r\n"))) << Text.toStdString();
}

TEST_F(SearchCommandTest, MissingWordListEndsTheSearchWithAnError)
{
    S.Open();
    ASSERT_TRUE(QFile::remove(S.Engine->WordIndex().WordListPath()));
    const TSearchRun Run = S.Search(QStringLiteral("fear"));
    // The page is made before the word list is loaded, so it exists even though the search failed.
    // Completed is what tells the two apart.
    ASSERT_TRUE(Run.Page);
    EXPECT_FALSE(Run.Completed);
    ASSERT_EQ(S.UI.Errors.size(), 1);
    EXPECT_TRUE(S.UI.Errors[0].contains(QStringLiteral("mmwindex.idx"))) << S.UI.Errors[0].toStdString();
    // The wait window has to be closed on the error path too.
    EXPECT_EQ(S.UI.WaitDepth, 0);
    // An empty status marks a search that broke off; one that ran and found nothing says " 0
    // records".
    EXPECT_TRUE(Run.Page->StatusRecords.isEmpty());
    EXPECT_TRUE(S.History.isEmpty());
}

}  // namespace
