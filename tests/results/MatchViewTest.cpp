// The match view: unit cutting, paragraph tags, headings, highlighting, and whole pages of
// hits from a real search.
#include "ResultTestSupport.h"

#include "results/MatchView.h"
#include "results/ResultDisplay.h"
#include "results/ResultPageActions.h"
#include "text/TextLists.h"

#include <gtest/gtest.h>

namespace {

// ---- Unit bounds ------------------------------------------------------------------------

struct TBoundsCase {
    // Each string carries all three marks exactly once, in the order "|", "[", "]". The test
    // strips them in that order, so a mark placed earlier than its turn would shift an index that
    // was already taken.
    const char* Text;    // "|" marks the limit b, "[" the marker start, "]" the end t
    const char* Unit;    // the unit after adjusting
};

class AdjustUnitBoundsTest : public ::testing::TestWithParam<TBoundsCase> {};

TEST_P(AdjustUnitBoundsTest, CutsTheUnit)
{
    // Each mark is removed before the next one is looked up, so every index counts in the text as
    // it will be without marks. For "<body>|x [<!--^s2-->A.]" this gives Limit 6, Start 8 and End
    // 20, where 20 is one past the last character of the unit.
    QString Text = QString::fromUtf8(GetParam().Text);
    const qsizetype Limit = Text.indexOf(QLatin1Char('|'));
    Text.remove(Limit, 1);
    qsizetype Start = Text.indexOf(QLatin1Char('['));
    Text.remove(Start, 1);
    qsizetype End = Text.indexOf(QLatin1Char(']'));
    Text.remove(End, 1);
    --End;  // t is the character before the next marker
    // Start and End are changed in place. The limit passed is the last character before the "|"
    // mark, so with Limit 6 it is 5, the ">" of <body>, and the widening to the left must stop
    // after it.
    AdjustUnitBounds(Text, Start, End, Limit - 1);
    // End is inclusive, hence the + 1. In the example above Start 8 and End 19 cover 12
    // characters: the ten of the marker and "A.".
    EXPECT_EQ(Text.mid(Start, End - Start + 1), QString::fromUtf8(GetParam().Unit));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AdjustUnitBoundsTest,
    ::testing::Values(
        // Opening tags and blanks before the marker are taken in; a closing tag is not.
        TBoundsCase{"<body>|<p> <b>[<!--^s1-->A.</b>]</p>", "<p> <b><!--^s1-->A.</b>"},
        TBoundsCase{"<body>|</h2><p>[<!--^s2-->A.]", "<p><!--^s2-->A."},
        TBoundsCase{"<body>|x [<!--^s2-->A.]", "<!--^s2-->A."},
        // Trailing blanks, line ends, line breaks, opening tags and markers are cut off.
        TBoundsCase{"<body>|[<!--^s1-->A. \r\n<br />\n<br><p><!--^p2-->]<!--^s2-->", "<!--^s1-->A."},
        TBoundsCase{"<body>|[<!--^s1-->A.</p> <p>]<!--^s2-->", "<!--^s1-->A.</p>"},
        // The limit stops the widening.
        TBoundsCase{"<body><p>|[<!--^s1-->A.]", "<!--^s1-->A."}));

TEST(EnsureParagraphTagsTest, AddsMissingTags)
{
    // The tags are added independently of each other. A unit that begins in the middle of a
    // paragraph gets its opening tag, and one whose last paragraph is already preceded by a
    // closing tag is left open at the end, as in "A.</p><p>B.". A bare heading gets no paragraph
    // around it, but a stray </p> after the heading still gets its opening partner.
    const std::pair<const char*, const char*> Cases[] = {
        {"A.", "<p>A.</p>"},
        {"<p>A.", "<p>A.</p>"},
        {"A.</p>", "<p>A.</p>"},
        {"<p>A.</p>", "<p>A.</p>"},
        {"A.</p><p>B.", "<p>A.</p><p>B."},
        {"<h2>Mind</h2>", "<h2>Mind</h2>"},
        {"<h2>Mind</h2></p>", "<p><h2>Mind</h2></p>"},
    };
    for (const auto& [Unit, Expected] : Cases)
        EXPECT_EQ(EnsureParagraphTags(QString::fromUtf8(Unit)), QString::fromUtf8(Expected)) << Unit;
}

TEST(HeadingTagTest, RecognisesNumberedAndPlainHeadings)
{
    // The digit is optional, case does not matter, and attributes or a blank may stand before the
    // closing bracket.
    for (const char* Tag : {"<h1>", "<H2>", "<h3 class=\"x\">", "<h>", "<h6 >"})
        EXPECT_TRUE(IsHeadingStartTag(QString::fromUtf8(Tag))) << Tag;
    // These share the leading "<h" or look like a heading, so testing the first two characters is
    // not enough. An unfinished tag such as "<h" must be refused too, without reading past its
    // end.
    for (const char* Tag : {"<hr>", "<head>", "<html>", "<p>", "</h2>", "<h", "h1>"})
        EXPECT_FALSE(IsHeadingStartTag(QString::fromUtf8(Tag))) << Tag;
    for (const char* Tag : {"</h1>", "</H6>", "</h>"})
        EXPECT_TRUE(IsHeadingEndTag(QString::fromUtf8(Tag))) << Tag;
    // A start tag is not an end tag even when its name fits, and "</h" without its bracket does
    // not count.
    for (const char* Tag : {"</hr>", "</head>", "<h1>", "</p>", "</h"})
        EXPECT_FALSE(IsHeadingEndTag(QString::fromUtf8(Tag))) << Tag;
}

TEST(FindPrecedingHeadingTest, FindsEachHeadingOnce)
{
    // The first heading holds three markers and a <b> pair inside its text, all of which have to
    // vanish from the result, while the class attribute of the tag has to stay.
    const QString Text = QStringLiteral(
        "<body><h2 class=\"a\"><!--^h1--><!--^p1--><!--^s1-->Mi<b>n</b>d</h2><p><!--^p2--><!--^s2-->A.</p>"
        "<p><!--^p3--><!--^s3-->B.</p><h3> </h3><p><!--^p4--><!--^s4-->C.</p>");
    // Heading is both input and output: the search starts there and the call moves it on, which is
    // what keeps a heading from being returned twice. The first value, 5, is the ">" of <body>.
    qsizetype Heading = 5;
    EXPECT_EQ(FindPrecedingHeading(Text, Heading, Text.indexOf(QLatin1String("<!--^s2"))),
              QStringLiteral("<hr><h2 class=\"a\">Mind</h2>"));
    // After a find the position stands directly behind </h2>, not at the limit that was passed in.
    EXPECT_EQ(Heading, Text.indexOf(QLatin1String("<p><!--^p2")));
    // Between the end of the first heading and sentence 3 there is no other heading, so the result
    // is empty and the position moves up to the limit. The next call therefore starts at sentence
    // 3 and meets just the <h3>.
    EXPECT_EQ(FindPrecedingHeading(Text, Heading, Text.indexOf(QLatin1String("<!--^s3"))), QString());
    EXPECT_EQ(Heading, Text.indexOf(QLatin1String("<!--^s3")));
    // A blank heading gives nothing.
    EXPECT_EQ(FindPrecedingHeading(Text, Heading, Text.indexOf(QLatin1String("<!--^s4"))), QString());
}

// ---- Highlighting -----------------------------------------------------------------------

class HighlightWordsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // "night" gets a number in the word list but is not put into HighlightWIDList below. It
        // stands for a word that is known to the index and was not searched, and it must stay
        // unmarked.
        Words.SetSorted(true);
        Words.AddInt(QStringLiteral("fear"), 1);
        Words.AddInt(QStringLiteral("mude"), 2);
        Words.AddInt(QStringLiteral("night"), 3);
        // The query holds just a pointer to the word list. Both are members of the fixture, so the
        // list lives as long as the query that points to it.
        Data.CurrentWordList = &Words;
        Data.HighlightWIDList.SetSorted(true);
        Data.HighlightWIDList.Add(1);
        Data.HighlightWIDList.Add(2);
    }
    QString Highlight(const char* AText, bool ANODC = false)
    {
        return HighlightWords(QString::fromUtf8(AText), ANODC, Data, Lists.GlobalHTMLEntityList);
    }
    // Builds the expected text from the same markup constants the code uses, so the tests below do
    // not depend on how the markup is spelled.
    static QString Marked(const char* AWord)
    {
        return HighlightStartMarkup + QString::fromUtf8(AWord) + HighlightEndMarkup;
    }

    TTextLists Lists;
    TSimpleSortStringList Words;
    TParsedQuery Data;
};

TEST_F(HighlightWordsTest, WrapsSearchedWordsOutsideTags)
{
    // Pins the combined length of the two markup strings; changing either one so that the sum is
    // no longer 48 fails here.
    EXPECT_EQ(HighlightStartMarkup.size() + HighlightEndMarkup.size(), 48);
    // Words are compared whole and without regard to case: "Fear" and "FEAR" are marked as
    // written, while "fearful" is another word although it begins with the searched one.
    EXPECT_EQ(Highlight("Fear, fearful FEAR at night."),
              Marked("Fear") + QStringLiteral(", fearful ") + Marked("FEAR") + QStringLiteral(" at night."));
    // The same word inside an attribute value must stay as it is, since markup inserted there
    // would break the tag.
    EXPECT_EQ(Highlight("<a title=\"fear\">x</a>fear"), QStringLiteral("<a title=\"fear\">x</a>") + Marked("fear"));
    EXPECT_EQ(Highlight("fear<b>fear</b>"), Marked("fear") + QStringLiteral("<b>") + Marked("fear") + QStringLiteral("</b>"));
    // A reference that stands for no letter ends the word before it, and an unknown one is passed
    // through unchanged. Neither may swallow the word next to it.
    EXPECT_EQ(Highlight("fear&amp;fear"), Marked("fear") + QStringLiteral("&amp;") + Marked("fear"));
    EXPECT_EQ(Highlight("fear &nonsense; fear"), Marked("fear") + QStringLiteral(" &nonsense; ") + Marked("fear"));
}

TEST_F(HighlightWordsTest, WrapsCharacterReferencesWholeWithoutDiacritics)
{
    // The named, decimal and hexadecimal references all stand for ü (252 is hexadecimal FC), so
    // each word compares as "mude" once diacritics are dropped. The markup goes around the source
    // text as written, which keeps the references intact.
    EXPECT_EQ(Highlight("M&uuml;de, m&#252;de, M&#xFC;DE, müde", true),
              Marked("M&uuml;de") + QStringLiteral(", ") + Marked("m&#252;de") + QStringLiteral(", ") +
                  Marked("M&#xFC;DE") + QStringLiteral(", ") + Marked("müde"));
    // With diacritics "müde" is another word than "mude".
    EXPECT_EQ(Highlight("M&uuml;de mude", false), QStringLiteral("M&uuml;de ") + Marked("mude"));
}

// ---- Whole pages ------------------------------------------------------------------------

class MatchViewPageTest : public ::testing::Test {
protected:
    void SetUp() override { Fixture.Open(); }

    // Focuses the hit and returns its page. The focus matters beyond the display: HideMatchedUnit
    // takes just the page and works on the hit that is focused there.
    QString Show(TAdvMMSRData& APage, int AMMId, int ALibId, int AFragId)
    {
        TMMTreeNode* Hit = TResultInstallation::FindHit(APage, AMMId, ALibId, AFragId);
        // ASSERT macros need a function returning void, so a missing hit is thrown instead.
        // GoogleTest turns the exception into a failure of the running test.
        if (!Hit)
            throw std::runtime_error("no such hit");
        APage.FocusedNode = Hit;
        return ShowSearchResult(Fixture.Engine->SearchParts(), APage, *Hit);
    }

    TResultInstallation Fixture;
};

TEST_F(MatchViewPageTest, PartialViewShowsEachHeadingOnceAndLeavesHeadingUnitsOut)
{
    auto Page = Fixture.Search(QStringLiteral("Fear"));
    const QString Html = Show(*Page, 1, 1, 1);
    // The link put before each unit; %1 becomes the unit's number, so "$#3" in the output shows
    // that unit 3 is on the page.
    const QString Link = QStringLiteral("<a href=\"$#%1\"><img src=\"") + Fixture.Inst.Path() +
                         QStringLiteral("/pic/delete.jpg\" />&nbsp;</a>");
    const QString Fear = HighlightStartMarkup + QStringLiteral("Fear") + HighlightEndMarkup;
    const QString LowFear = HighlightStartMarkup + QStringLiteral("fear") + HighlightEndMarkup;
    // One unbroken string is compared, which also proves that nothing comes between the units.
    // Units 3 and 4 both lie under "Mind", so the heading stands before 3 alone; unit 7 lies under
    // the next heading and brings it along. Unit 4 starts in the middle of a paragraph and gets
    // <p> tags of its own.
    EXPECT_TRUE(Html.contains(QStringLiteral("<hr><h2>Mind</h2>") + Link.arg(3) + QStringLiteral("<p><!--^p3--><!--^s3-->") +
                              Fear + QStringLiteral(" of death.</p>") + Link.arg(4) +
                              QStringLiteral("<p><!--^s4-->Anxiety with ") + LowFear + QStringLiteral(".</p>") +
                              QStringLiteral("<hr><h2>Head</h2>") + Link.arg(7)))
        << qPrintable(Html);
    EXPECT_EQ(Html.count(QLatin1String("<h2>Mind</h2>")), 1);
    EXPECT_TRUE(Html.contains(QStringLiteral("Search results for \"Fear (S12)\" &ndash; Aconitum napellus &ndash; "
                                             "Hering: Guiding Symptoms (sentence matching)</h1>")));
    EXPECT_TRUE(Html.endsWith(QStringLiteral("</body></html>")));

    // The heading "Aconitum napellus" is a unit of its own: searched for, it is left out.
    auto Heading = Fixture.Search(QStringLiteral("Aconitum"));
    EXPECT_FALSE(Show(*Heading, 1, 1, 1).contains(QLatin1String("$#1")));
    TSearchSettings NoHeadings;
    // With headings switched off there is nothing to put above the units, so no <hr> appears, and
    // the heading that was matched is shown like an ordinary unit with its link.
    NoHeadings.DisplayHeadings = false;
    auto Plain = Fixture.Search(QStringLiteral("Aconitum"), NoHeadings);
    const QString PlainHtml = Show(*Plain, 1, 1, 1);
    EXPECT_TRUE(PlainHtml.contains(QLatin1String("$#1")));
    EXPECT_FALSE(PlainHtml.contains(QLatin1String("<hr>")));
}

TEST_F(MatchViewPageTest, FullViewHighlightsTheWholeBodyAndTitleIsEscaped)
{
    auto Page = Fixture.Search(QStringLiteral("Fear"));
    // Changed after the search, so it affects the title and not the words to highlight, which come
    // from the query of the "Fear" search.
    Page->SearchStr = QStringLiteral("fear <b> & co");
    TMMTreeNode* Hit = TResultInstallation::FindHit(*Page, 1, 1, 1);
    ASSERT_NE(Hit, nullptr);
    Hit->Data.Owned = std::make_unique<TIntList>();
    Hit->Data.Owned->Add(3);  // the full view highlights beyond the matched units
    // The last argument asks for the full view. Only unit 3 is left in the list of matched units,
    // yet three words are marked, one of them after "Headache from", because this view highlights
    // the whole body.
    const QString Html = BuildHitDocument(Fixture.Engine->SearchParts(), *Page, *Hit, true);
    EXPECT_TRUE(Html.contains(QLatin1String("Search results for \"fear &lt;b&gt; &amp; co\"")));
    EXPECT_EQ(Html.count(HighlightStartMarkup), 3);
    EXPECT_TRUE(Html.contains(QLatin1String("Headache from <font")));
    // The full view has no links for single units, and it keeps the <h1> of the text.
    EXPECT_FALSE(Html.contains(QLatin1String("$#")));
    EXPECT_TRUE(Html.contains(QLatin1String("<h1>")));
}

TEST_F(MatchViewPageTest, HiddenUnitsLeaveThePageAndNoDiacriticsHighlightsReferences)
{
    auto Page = Fixture.Search(QStringLiteral("Fear"));
    // Needed before hiding, because it focuses the hit whose units are hidden below.
    Show(*Page, 1, 1, 1);
    // Hiding turns the unit's number negative in the hit's list, so 4 becomes -4. A second call no
    // longer finds 4 and returns false, as does a number that was never in the list.
    EXPECT_TRUE(HideMatchedUnit(Page.get(), 4));
    EXPECT_FALSE(HideMatchedUnit(Page.get(), 4));  // already hidden
    EXPECT_FALSE(HideMatchedUnit(Page.get(), 2));  // not a matched unit
    const QString Html = Show(*Page, 1, 1, 1);
    EXPECT_FALSE(Html.contains(QLatin1String("Anxiety")));
    EXPECT_TRUE(Html.contains(QLatin1String("$#3")) && Html.contains(QLatin1String("$#7")));

    TSearchSettings NoDiacritics;
    NoDiacritics.NODC = true;
    auto Mude = Fixture.Search(QStringLiteral("mude"), NoDiacritics);
    const QString MudeHtml = Show(*Mude, 1, 2, 3);
    for (const char* Word : {"M&uuml;de", "m&#252;de", "M&#xFC;DE"})
        EXPECT_TRUE(MudeHtml.contains(HighlightStartMarkup + QString::fromUtf8(Word) + HighlightEndMarkup)) << Word;
    // "Heat" belongs to the same text but not to a unit that "mude" matches, so the partial view
    // leaves it out.
    EXPECT_FALSE(MudeHtml.contains(QLatin1String("Heat")));
}

TEST_F(MatchViewPageTest, BrokenTextsAndMissingMarkers)
{
    auto Page = Fixture.Search(QStringLiteral("Fear"));
    TMMTreeNode* Hit = TResultInstallation::FindHit(*Page, 1, 1, 1);
    ASSERT_NE(Hit, nullptr);
    Hit->Data.Owned = std::make_unique<TIntList>();
    // The text below has no marker for 42. It is put before 3 to show that a unit that cannot be
    // found is reported and skipped, and that the units after it are still shown.
    Hit->Data.Owned->Add(42);
    Hit->Data.Owned->Add(3);
    const TMatchViewEnvironment Env = MatchViewEnvironment(Fixture.Engine->SearchParts());
    const QString Text = QStringLiteral("<html><body><p><!--^p1--><!--^s3-->Fear.</p></body></html>");
    const QString Html = BuildMatchView(Env, *Page, Text, false, Hit->Data);
    EXPECT_EQ(Fixture.UI.Infos, QStringList{QStringLiteral("Error locating matching ID:  42")});
    EXPECT_TRUE(Html.contains(QLatin1String("$#3")));
    EXPECT_FALSE(Html.contains(QLatin1String("$#42")));

    for (const auto& [Broken, Message] :
         {std::pair{"<html><p>x</p></body>", "Missing <body> tag"}, std::pair{"<html><body><p>x</p>", "Missing </body> tag"}}) {
        try {
            BuildMatchView(Env, *Page, QString::fromUtf8(Broken), false, Hit->Data);
            // Reached only when no exception came. An exception of another type is not caught here
            // and fails the test by itself.
            ADD_FAILURE() << Broken;
        } catch (const EMMError& E) {
            EXPECT_EQ(E.Message(), QString::fromUtf8(Message));
        }
    }
}

}  // namespace
