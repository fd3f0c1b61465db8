// The evaluation tree built by ParseSearchQuery.
#include "SearchTestSupport.h"
#include "search/QueryText.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Feeds query strings to the parser and checks the tree and the side lists it fills. The root
// EvalNode has a child for each batch (the parts between plus signs), a batch has its terms as
// children, and a term has the matched words of the list as leaves. Queries go through F, which
// supplies word list, settings and environment, and the outcome is read from Data. A parse
// replaces the outcome of the one before, so assertions must stand between their own Parse and the
// next.
QStringList Texts(const TMatchNodeList& ANodes)
{
    QStringList Result;
    for (const TMatchNode* Node : ANodes)
        Result << Node->Data.Text;
    return Result;
}

class QueryParserTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // IDs follow this order (fear 1, grief 2, up to fever 8), while the list itself is then
        // sorted by text.
        FillWordList(F.WordList, {"fear", "grief", "anxiety", "head", "headache", "heading", "forehead", "fever"});
    }
    // The term nodes of batch ABatch.
    const TMatchNodeList& Terms(int ABatch = 0) const { return Data.EvalNode->Children.at(static_cast<size_t>(ABatch))->Children; }
    TSearchFixture F;
    TParsedQuery Data;
};

TEST_F(QueryParserTest, BatchesTermsAndIgnoredKeywords)
{
    // The empty batch between the two plus signs gets no node, so grief lands in batch 1, not 2.
    EXPECT_TRUE(F.Parse(Data, "fear + + grief"));
    EXPECT_EQ(Data.EvalNode->Data.Text, "Main evaluation node");
    EXPECT_EQ(Texts(Data.EvalNode->Children), QStringList({"BatchNode 0", "BatchNode 1"}));

    EXPECT_TRUE(F.Parse(Data, "a fear"));
    EXPECT_EQ(Texts(Terms()), QStringList({"fear"}));
    // The dropped "a" must not count as required, or no record could satisfy the batch.
    EXPECT_EQ(Data.EvalNode->Children[0]->Data.Required, 1);

    // A NEAR keyword first in its batch is an ordinary keyword.
    F.Parse(Data, "/3 fear");
    EXPECT_EQ(Texts(Terms()), QStringList({"/3", "fear"}));
    EXPECT_FALSE(Data.UsesNearFunction);

    // The level prefix keeps the single letter that was dropped above; level 2 is bit 1, hence
    // mask 2.
    F.Parse(Data, "[2]a");
    ASSERT_EQ(Terms().size(), 1u);
    EXPECT_EQ(Terms()[0]->Data.Text, "a");
    EXPECT_EQ(Terms()[0]->Data.LevelMask, 2);
}

TEST_F(QueryParserTest, LevelPrefixes)
{
    // Level N is bit N - 1: [13] gives 1 + 4 = 5, a repeated digit counts once, and 3: means
    // levels 1 to 3, so 1 + 2 + 4 = 7. No prefix gives -1, all bits set. A minus before the
    // bracket clears the mask, but one after it stays in the text.
    const struct {
        const char* Keyword;
        const char* Text;
        int32_t Mask;
        bool Skip;
    } Cases[] = {
        {"[13]fear", "fear", 5, false}, {"3:fear", "fear", 7, false},  {"*fear", "fear", 0, false},
        {"fear", "fear", -1, false},    {"hom*", "", 0, true},          {"[1]", "", 1, true},
        {"[11]fear", "fear", 1, false}, {"[0]fear", "fear", 0, false},  {"2*fear", "fear", 3, false},
        {"[9]x", "x", 256, false},      {"-[1]fear", "fear", 0, false}, {"[1]-fear", "-fear", 1, false},
    };
    for (const auto& Case : Cases) {
        const TLevelPrefix Prefix = ParseLevelPrefix(QString::fromUtf8(Case.Keyword));
        EXPECT_EQ(Prefix.Text, QString::fromUtf8(Case.Text)) << Case.Keyword;
        EXPECT_EQ(Prefix.LevelMask, Case.Mask) << Case.Keyword;
        EXPECT_EQ(Prefix.Skip, Case.Skip || Prefix.Text.isEmpty()) << Case.Keyword;
    }
}

TEST_F(QueryParserTest, NearOperators)
{
    EXPECT_TRUE(F.Parse(Data, "fear /5>3 grief"));
    EXPECT_TRUE(Data.UsesNearFunction);
    // The digits on both sides of the arrow are read as one number, 53, and NearValue is one more
    // than the number written.
    EXPECT_EQ(Terms()[0]->Data.NearValue, 54);
    EXPECT_TRUE(Terms()[0]->Data.NearForward);
    EXPECT_FALSE(Terms()[0]->Data.NearBackward);
    EXPECT_EQ(Texts(Data.NearValuesNodesList), QStringList({"fear", "grief"}));
    EXPECT_TRUE(Terms()[1]->Data.CollectPositions);

    // Without digits the default distance applies, and both arrows together restrict neither
    // direction.
    F.Parse(Data, "fear <>\\ grief");
    EXPECT_EQ(Terms()[0]->Data.NearValue, F.Environment.DefaultNearSearchValue + 1);
    EXPECT_FALSE(Terms()[0]->Data.NearForward || Terms()[0]->Data.NearBackward);

    // Digits beyond 32 bits are clamped to the largest distance.
    F.Parse(Data, "fear /4294967296000 grief");
    // 4294967296000 is 1000 times 2^32, so plain truncation to 32 bits would have given 0.
    EXPECT_EQ(Terms()[0]->Data.NearValue, std::numeric_limits<int32_t>::max());

    // A negated term linked by NEAR is no absent-word test of its own.
    F.Parse(Data, "-fear /5 anxiety");
    EXPECT_TRUE(Terms()[0]->Data.Negated);
    EXPECT_EQ(Terms()[0]->Data.Text, "fear");
    EXPECT_TRUE(Data.NegativeMatchNodeList.empty());
    // With no operator between the terms, the same negation does become an absent-word test.
    F.Parse(Data, "anxiety -fear");
    EXPECT_EQ(Texts(Data.NegativeMatchNodeList), QStringList({"fear"}));
}

TEST_F(QueryParserTest, MatchingRulesAndWordIDs)
{
    // The case of the query picks the rule: a capital first letter matches word beginnings, all
    // capitals the whole word, all lower case any part, and a capital last letter word endings. So
    // HEA finds nothing although three words begin with it.
    const struct {
        const char* Query;
        QStringList Leaves;
    } Cases[] = {
        {"Head", {"head", "headache", "heading"}},
        {"HEAD", {"head"}},
        {"head", {"forehead", "head", "headache", "heading"}},
        {"heaD", {"forehead", "head"}},
        {"Fever2", {}},
        {"HEA", {}},
    };
    for (const auto& Case : Cases) {
        F.Parse(Data, QString::fromUtf8(Case.Query));
        QStringList Leaves;
        for (const TMatchNode* Leaf : Terms()[0]->Children)
            Leaves << Leaf->Data.Text;
        // Sorted so that the comparison does not depend on the order of the leaves in the tree.
        Leaves.sort();
        EXPECT_EQ(Leaves, Case.Leaves) << Case.Query;
    }
    // WIDList ascends and follows the sorted leaves; the highlight list is sorted too.
    EXPECT_TRUE(F.Parse(Data, "grief head Fear"));
    // One word for grief, four containing head, one for Fear: IDs 1, 2, 4, 5, 6, 7.
    ASSERT_EQ(Data.WIDList.Count(), 6);
    for (int I = 0; I < Data.WIDList.Count(); ++I) {
        EXPECT_EQ(Data.WIDList[I], Data.MatchWordsList[static_cast<size_t>(I)]->Data.WordID);
        if (I > 0) {
            EXPECT_LE(Data.WIDList[I - 1], Data.WIDList[I]);
        }
    }
    EXPECT_TRUE(Data.HighlightWIDList.Sorted());
    EXPECT_EQ(Data.HighlightWIDList.Count(), 6);
}

TEST_F(QueryParserTest, UnmatchedTermsGetSuggestions)
{
    EXPECT_FALSE(F.Parse(Data, "headahce"));
    EXPECT_EQ(Data.SuggestionsKeywordsListOrig, QStringList({"headahce"}));
    EXPECT_EQ(Data.SuggestionsKeywordsListNew, QStringList({"headache"}));
    // A batch with a missing term fails, another batch can still succeed.
    EXPECT_TRUE(F.Parse(Data, "fear zzzz + grief"));
    // Also shows that the suggestion of the previous parse is not carried over.
    EXPECT_TRUE(Data.SuggestionsKeywordsListNew.isEmpty());
}

TEST_F(QueryParserTest, NoDiacriticsFoldsTheQuery)
{
    // Replaces the fixture's words; duplicates are accepted, so both equal texts stay, each with
    // its own ID.
    FillWordList(F.WordList, {"cafe", "cafe"});  // the NODC list of café (1) and cafe (2)
    F.Settings.NODC = true;
    EXPECT_TRUE(F.Parse(Data, QString::fromUtf8("CAFÉ")));
    ASSERT_EQ(Data.WIDList.Count(), 2);
    EXPECT_EQ(Data.WIDList[0], 1);
    EXPECT_EQ(Data.WIDList[1], 2);
}

TEST_F(QueryParserTest, HostileQueriesGiveAResult)
{
    auto Image = TIndexBuilder(F.WordList).Record(1, 1).Unit(1, "fear grief").Unit(2, "").Image();
    F.SetPackage(1, Image, Image);
    QString Long;
    // The fixed seed makes the same 10000 characters on each run, so a failure can be repeated.
    QRandomGenerator Random(7);
    const QString Alphabet = QStringLiteral("ab fear+-/\\<>[]:*0123456789 \x01\t\x7f");
    for (int I = 0; I < 10000; ++I)
        Long += Alphabet[Random.bounded(Alphabet.size())];
    const QStringList Queries = {"+",      "/3",     "+ + +",     "[[[fear", "]]]", "[",         ":::: ****",
                                 "- - --", "fear /", "/ \\ < >", "fear /<> grief", QStringLiteral("\x01\x02 fear \x7f"),
                                 Long,     QString(10000, QLatin1Char('/')), QString(5000, QLatin1Char('-')) + "fear"};
    for (const QString& Query : Queries) {
        for (int32_t Scope : {SearchInSentences, SearchInWholeText}) {
            // Hides the fixture's Data, so each query and scope starts from an empty result.
            TParsedQuery Data;
            TRecordingSink Sink;
            const QString Cleaned = CleanSearchQuery(Query);
            // Queries over the term limit must be refused by the parser, so there is nothing to
            // evaluate.
            if (CountQueryTerms(Cleaned) > MaxQueryTerms) {
                EXPECT_THROW(F.Parse(Data, Cleaned, Scope), EMMError);
                continue;
            }
            if (F.Parse(Data, Cleaned, Scope))
                EvaluateSearch(Data, F.Settings, F.Index(), Sink);
            // The index holds a single record; a second hit would mean it was reported twice.
            EXPECT_LE(Sink.Hits.size(), 1u);
        }
    }
}

// A synonym lookup that records the word count of every lookup; its longest trigger has
// two words.
class TCountingLookup : public TSynonymLookup {
public:
    // Adds no synonyms, so the terms and their leaves stay as without a lookup.
    void LookupSynonyms(TSynonymStrings&, uint8_t, const TSOIntList*, int AWordCount, bool, const QString&) override
    {
        WordCounts.push_back(AWordCount);
    }
    void StartBatch() override {}
    int LongestTriggerWordCount() const override { return 2; }
    std::vector<int> WordCounts;
};

// Each term looks up runs of the terms before it only up to the longest trigger's word
// count, so a long query costs a number of lookups linear in its terms.
TEST_F(QueryParserTest, MultiWordLookupsStopAtTheLongestTrigger)
{
    TCountingLookup Lookup;
    F.Environment.Synonyms = &Lookup;
    QStringList Words;
    for (int I = 0; I < 200; ++I)
        Words << (I % 2 ? QStringLiteral("fear") : QStringLiteral("grief"));
    F.Settings.SynonymTriggerLevels = 63;
    ASSERT_TRUE(F.Parse(Data, Words.join(QLatin1Char(' '))));
    // The environment holds a plain pointer to the local Lookup.
    F.Environment.Synonyms = nullptr;
    ASSERT_FALSE(Lookup.WordCounts.empty());
    EXPECT_EQ(*std::max_element(Lookup.WordCounts.begin(), Lookup.WordCounts.end()), 2);
    // One lookup of each term alone and one of each pair of neighbours.
    EXPECT_EQ(Lookup.WordCounts.size(), 200u + 199u);
}

TEST_F(QueryParserTest, QueriesOfMoreThanAThousandTermsAreRefused)
{
    // NEAR operators, plus signs and the ignored "a" are not counted; negated and prefixed words
    // are.
    const struct {
        const char* Query;
        int Terms;
    } Counts[] = {{"fear grief", 2}, {"fear /3 grief", 2}, {"fear + grief a", 2}, {"-fear [1]grief", 2},
                  {"fear+grief", 2}, {"", 0},                {"/ \\ /5>", 0}};
    for (const auto& Case : Counts)
        EXPECT_EQ(CountQueryTerms(QString::fromLatin1(Case.Query)), Case.Terms) << Case.Query;

    // Each term brings an operator, so 1000 terms make 2000 keywords: the limit is on terms, not
    // on keywords.
    const auto Query = [](int ATerms) {
        QStringList Words;
        for (int I = 0; I < ATerms; ++I)
            Words << QStringLiteral("fear") << QStringLiteral("/2");
        return Words.join(QLatin1Char(' '));
    };
    EXPECT_TRUE(F.Parse(Data, Query(MaxQueryTerms)));
    // Caught by hand because the message is checked too, not just the exception type.
    try {
        F.Parse(Data, Query(MaxQueryTerms + 1));
        ADD_FAILURE() << "a query of 1001 terms was parsed";
    } catch (const EMMError& E) {
        EXPECT_EQ(E.Message(), QStringLiteral("The query has 1001 terms; a query may have at most 1000."));
    }
}

}  // namespace
