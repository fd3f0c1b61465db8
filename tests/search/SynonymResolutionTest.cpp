// Terms widened by synonyms from a compiled synonym text, then evaluated.
#include "SearchTestSupport.h"
#include "search/StoreSynonymLookup.h"
#include "synonyms/SynonymFileParser.h"

#include <gtest/gtest.h>

namespace {

using TFrags = std::vector<int>;

// The lookup is built with pointers to Params, Log and Depth, and the search environment in F
// points to the lookup and to the same Log and Depth. Members are built in the order declared and
// destroyed in reverse, so F has to stay last and Lookup after the three it points to.
class SynonymResolutionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FillWordList(F.WordList, {"fear", "dread", "panic", "attack", "night", "sore", "throat", "pharyngitis", "ache",
                                  "burning", "pain"});
        CompileSynonymLines(Params, QStringList{"|fear; dread; panic attack", "|sore throat; pharyngitis",
                                                "|ache; burning /0 pain"});
        F.Environment.Synonyms = &Lookup;
        F.Environment.SynonymLog = &Log;
        F.Environment.SynonymDeepLevelIndex = &Depth;
        // The texts come in near pairs. Fragment 2 has both words of "panic attack" with "night"
        // between them, while fragment 3 has just "panic". Fragment 5 has "burning pain" side by
        // side, while fragment 6 has "night" in between.
        auto Image = TIndexBuilder(F.WordList)
                         .Record(1, 1).Unit(1, "dread")
                         .Record(1, 2).Unit(1, "panic night attack")
                         .Record(1, 3).Unit(1, "panic")
                         .Record(1, 4).Unit(1, "pharyngitis")
                         .Record(1, 5).Unit(1, "burning pain")
                         .Record(1, 6).Unit(1, "burning night pain")
                         .Image();
        F.SetPackage(1, Image, Image);
    }
    // Returns the fragment numbers in the order in which the sink received the hits. A query that
    // does not parse gives an empty list, the same as a query without hits. ALevels stays in
    // F.Settings afterwards, so tests that parse directly set it again first.
    std::vector<int> Frags(const QString& AQuery, uint8_t ALevels)
    {
        TParsedQuery Data;
        F.Settings.SynonymTriggerLevels = ALevels;
        TRecordingSink Sink;
        std::vector<int> Result;
        if (F.Parse(Data, AQuery))
            EvaluateSearch(Data, F.Settings, F.Index(), Sink);
        for (const THit& Hit : Sink.Hits)
            Result.push_back(Hit.FragId);
        return Result;
    }
    TAdvMMSynonymParams Params;
    QString Log;
    int Depth = 0;
    TStoreSynonymLookup Lookup{&Params, &Log, &Depth};
    TSearchFixture F;
};

TEST_F(SynonymResolutionTest, WordsAndPhrases)
{
    // No text contains "fear" itself, so these hits come from its synonyms: "dread" in fragment 1
    // and the two words of "panic attack" in fragment 2. Fragment 3 lacks "attack" and stays out.
    EXPECT_EQ(Frags("fear", 3), TFrags({1, 2}));
    EXPECT_EQ(Frags("fear", 0), TFrags());
    // A negated term and a term with mask 0 get no synonyms.
    EXPECT_EQ(Frags("*fear", 3), TFrags());
    // Had the negated term been widened, fragments 1 and 2 would be missing here.
    EXPECT_EQ(Frags("-fear", 3), TFrags({1, 2, 3, 4, 5, 6}));

    TParsedQuery Data;
    F.Settings.SynonymTriggerLevels = 3;
    ASSERT_TRUE(F.Parse(Data, "fear"));
    const TMatchNode* Term = Data.EvalNode->Children[0]->Children[0];
    EXPECT_TRUE(Term->Data.HasPhrase);
    QStringList Children;
    for (const TMatchNode* Child : Term->Children)
        Children << Child->Data.Text;
    EXPECT_EQ(Children, QStringList({"dread", "fear", "panic attack", "fear"}));
    // The phrase at index 2 has two words and requires both, which is why "panic" alone does not
    // match.
    EXPECT_EQ(Term->Children[2]->Data.Required, 2);
}

TEST_F(SynonymResolutionTest, NearInsideAPhrase)
{
    // The distance /0 from the synonym line still counts inside the widened term: fragment 5
    // matches, but the word between "burning" and "pain" keeps fragment 6 out.
    EXPECT_EQ(Frags("ache", 1), TFrags({5}));
}

TEST_F(SynonymResolutionTest, MultiWordTriggerLinksTheFollowingTerm)
{
    // Fragment 4 contains neither "sore" nor "throat", so its single word "pharyngitis" has to
    // satisfy both terms of the query.
    EXPECT_EQ(Frags("sore throat", 1), TFrags({4}));
    EXPECT_EQ(Frags("sore throat", 0), TFrags());
    EXPECT_TRUE(Log.contains(QStringLiteral(" resolving term:\"throat\"")));

    TParsedQuery Data;
    F.Settings.SynonymTriggerLevels = 1;
    ASSERT_TRUE(F.Parse(Data, "sore throat"));
    const TMatchNode* Sore = Data.EvalNode->Children[0]->Children[0];
    const TMatchNode* Group = Sore->Children.at(1);
    EXPECT_EQ(Group->Data.Text, "pharyngitis");
    // Stops the test before the pointer is used when no link was made.
    ASSERT_TRUE(Group->Data.LinkedNodes);
    ASSERT_EQ(Group->Data.LinkedNodes->size(), 1u);
    const TMatchNode* Throat = Group->Data.LinkedNodes->at(0);
    EXPECT_EQ(Throat->Data.Text, "throat");
    // The link shows on both sides: the synonym under "sore" lists the "throat" term, and "throat"
    // has a child that names the synonym it is linked from.
    EXPECT_EQ(Throat->Children.at(1)->Data.Text, "linked from \"pharyngitis\"");
}

}  // namespace

namespace {

// The three lines form a chain: "fear" leads to "panic", "panic" to "terror" and "terror" to
// "horror". The query is parsed but not evaluated, so no package is set.
TEST(SynonymPartFollowTest, PartFollowsResolveOneLevelDeep)
{
    TAdvMMSynonymParams Params;
    CompileSynonymLines(Params, QStringList{"|fear; panic~ attack", "|Panic; terror~ fit", "|Terror; horror"});
    QString Log;
    int Depth = 0;
    TStoreSynonymLookup Lookup(&Params, &Log, &Depth);
    TSearchFixture F;
    // "horror" is in the word list too, so its absence below cannot be put down to an unknown
    // word.
    FillWordList(F.WordList, {"fear", "panic", "attack", "terror", "fit", "horror"});
    F.Environment.Synonyms = &Lookup;
    F.Environment.SynonymLog = &Log;
    F.Environment.SynonymDeepLevelIndex = &Depth;

    TParsedQuery Data;
    F.Settings.SynonymTriggerLevels = 63;
    ASSERT_TRUE(F.Parse(Data, "fear"));
    // The environment and the lookup share this counter, and it has to be back at 0 once parsing
    // is done.
    EXPECT_EQ(Depth, 0);
    EXPECT_TRUE(Log.contains(QStringLiteral("resolving term:\"panic attack\", part \"panic\""))) << Log.toStdString();
    EXPECT_TRUE(Log.contains(QStringLiteral(" - I am not following this further\r\n"))) << Log.toStdString();

    // "panic" inside the phrase gained the synonyms of its own trigger, but "terror" inside
    // those did not gain "horror".
    QStringList Leaves;
    for (const TMatchNode* Leaf : Data.MatchWordsList)
        Leaves << Leaf->Data.Text;
    EXPECT_TRUE(Leaves.contains("terror"));
    EXPECT_FALSE(Leaves.contains("horror"));
}

}  // namespace
