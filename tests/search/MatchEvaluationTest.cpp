// Evaluation of parsed queries over hand-built sentence and paragraph images.
#include "SearchTestSupport.h"
#include "search/QueryText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

using TFrags = std::vector<int>;

class MatchEvaluationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FillWordList(F.WordList, {"fever", "chill", "cough", "thirst", "pain", "night", "fear", "anxiety"});
    }
    TIndexBuilder Builder() const { return TIndexBuilder(F.WordList); }
    TSearchFixture F;
};

TEST_F(MatchEvaluationTest, SentenceParagraphAndWholeTextScope)
{
    auto Sentences = Builder()
                         .Record(1, 1).Unit(1, "fever night").Unit(2, "chill")
                         .Record(1, 2).Unit(1, "fever chill").Unit(2, "chill fever thirst").Unit(3, "cough")
                         .Image();
    auto Paragraphs = Builder()
                          .Record(1, 1).Unit(1, "fever night").Unit(2, "chill")
                          .Record(1, 2).Unit(1, "fever chill chill fever thirst cough")
                          .Image();
    F.SetPackage(1, Sentences, Paragraphs);
    EXPECT_EQ(F.Frags("fever chill", SearchInSentences), TFrags({2}));
    EXPECT_EQ(F.Frags("fever chill", SearchInParagraphs), TFrags({2}));
    EXPECT_EQ(F.Frags("fever chill", SearchInWholeText), TFrags({1, 2}));

    // Fragment 2 is counted once although two of its sentences match; the unit list names both.
    TParsedQuery Data;
    ASSERT_TRUE(F.Parse(Data, "fever chill"));
    TIntList Units;
    EXPECT_EQ(EvaluateSearch(Data, F.Settings, F.Index(), 1, 1, 2, Units), 2);
    ASSERT_EQ(Units.Count(), 2);
    EXPECT_EQ(Units[0], 1);
    EXPECT_EQ(Units[1], 2);
}

TEST_F(MatchEvaluationTest, NearDistanceAndDirection)
{
    auto Image = Builder()
                     .Record(1, 1).Unit(1, "fever chill")
                     .Record(1, 2).Unit(1, "chill fever")
                     .Record(1, 3).Unit(1, "fever pain chill")
                     .Record(1, 4).Unit(1, "fever pain pain pain chill")
                     .Record(1, 5).Unit(1, "chill pain pain fever")
                     .Record(1, 6).Unit(1, "fever").Unit(2, "chill")
                     .Image();
    F.SetPackage(1, Image, Image);
    F.Environment.DefaultNearSearchValue = 1;
    const struct {
        const char* Query;
        TFrags Expected;
    } Cases[] = {
        {"fever /0 chill", {1, 2}},
        {"fever />2 chill", {1, 3}},
        {"fever /<2 chill", {2, 5}},
        {"fever /2 chill", {1, 2, 3, 5}},
        {"fever /3 chill", {1, 2, 3, 4, 5}},
        {"fever / chill", {1, 2, 3}},
        {"fever /99999999999999999999 chill", {1, 2, 3, 4, 5}},
        {"chill /0 fever", {1, 2}},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(F.Frags(QString::fromUtf8(Case.Query)), Case.Expected) << Case.Query;
    // As typed in the search box: the direction may stand before or after the slash.
    for (const char* Query : {"fever/>2 chill", "fever >/2 chill", "fever/<2 chill", "fever</2 chill"}) {
        const TFrags Expected = QByteArray(Query).contains('>') ? TFrags{1, 3} : TFrags{2, 5};
        EXPECT_EQ(F.Frags(CleanSearchQuery(QString::fromUtf8(Query))), Expected) << Query;
    }
}

// NEAR chains of plain terms, negated ones among them, are decided from the positions table
// alone (whole-text positions shifted by the earlier units' pairs, negated terms decided over
// the whole fragment); a second batch that never matches ("night" is in the word list, in no
// unit) sends the same chain through the general walk over the units, and both must find the
// same fragments in every scope, and name the same units of each.
TEST_F(MatchEvaluationTest, NearChainsAgreeWithTheGeneralWalk)
{
    const QStringList Vocabulary = {"fever", "chill", "cough", "thirst", "pain"};
    TIndexBuilder Images = Builder();
    uint32_t Seed = 7;
    auto Next = [&Seed](uint32_t AMod) {
        Seed = Seed * 1103515245u + 12345u;
        return static_cast<int>((Seed >> 16) % AMod);
    };
    for (int Frag = 1; Frag <= 400; ++Frag) {
        Images.Record(1, Frag);
        for (int Unit = 1 + Next(3); Unit > 0; --Unit) {
            QStringList Words;
            for (int W = Next(9); W > 0; --W)
                Words << Vocabulary[Next(5)];
            Images.Unit(Unit, Words.join(QLatin1Char(' ')));
        }
    }
    const auto Image = Images.Image();
    F.SetPackage(1, Image, Image);
    const char* Chains[] = {"fever /1 chill",        "fever />2 chill",          "chill /<1 fever",
                            "fever /0 fever",        "fever /2 chill /1 cough",  "fever /1 chill /0 cough /1 thirst",
                            "pain />3 cough /<2 pain", "fever /3 chill /3 thirst", "cough /0 pain /5 fever /0 chill"};
    // The negated word on either side of the positive one, in each direction; chains with a
    // negated term inside, at an end, beside another negated term; the positive word negated;
    // a negated word no unit holds and one outside the word list.
    const char* NegatedChains[] = {"fever /1 -chill",          "-chill /1 fever",          "fever />2 -cough",
                                   "-cough />2 fever",         "fever /<1 -thirst",        "-thirst /<1 fever",
                                   "pain /0 -pain",            "fever /2 -fever",          "fever /3 -night",
                                   "-zzyzx /1 chill",          "fever /1 -chill /2 cough", "-pain /0 fever /1 chill",
                                   "chill />1 cough /<2 -fever", "fever /1 -chill /0 -cough", "-cough /<2 -pain /1 thirst"};
    size_t Found = 0;
    size_t NegatedFound = 0;
    const auto FragmentCount = static_cast<size_t>(F.Frags(QStringLiteral("fever + chill + cough + thirst + pain"),
                                                           SearchInWholeText).size());
    auto Compare = [this](const char* AChain, int32_t AScope) {
        const QString Query = QString::fromUtf8(AChain);
        const QString General = Query + QStringLiteral(" + night");
        const std::vector<int> Fast = F.Frags(Query, AScope);
        EXPECT_EQ(Fast, F.Frags(General, AScope)) << AChain << " scope " << AScope;
        TParsedQuery FastData, GeneralData;
        if (!F.Parse(FastData, Query, AScope) || !F.Parse(GeneralData, General, AScope))
            return Fast.size();
        TIntList FastUnits, GeneralUnits;
        for (const int Frag : Fast) {
            EvaluateSearch(FastData, F.Settings, F.Index(), 1, 1, Frag, FastUnits);
            EvaluateSearch(GeneralData, F.Settings, F.Index(), 1, 1, Frag, GeneralUnits);
            EXPECT_GT(FastUnits.Count(), 0) << AChain << " scope " << AScope << " fragment " << Frag;
            EXPECT_TRUE(std::equal(FastUnits.Data(), FastUnits.Data() + FastUnits.Count(), GeneralUnits.Data(),
                                   GeneralUnits.Data() + GeneralUnits.Count()))
                << AChain << " scope " << AScope << " fragment " << Frag;
        }
        return Fast.size();
    };
    for (const int32_t Scope : {SearchInSentences, SearchInParagraphs, SearchInWholeText}) {
        for (const char* Chain : Chains)
            Found += Compare(Chain, Scope);
        for (const char* Chain : NegatedChains)
            NegatedFound += Compare(Chain, Scope);
    }
    EXPECT_GT(Found, 600u);  // the cases find fragments, not only none
    // ... and the negated forms neither none nor every fragment holding a word.
    EXPECT_GT(NegatedFound, 1000u);
    EXPECT_LT(NegatedFound, FragmentCount * 3 * std::size(NegatedChains) / 2);
}

TEST_F(MatchEvaluationTest, NearInWholeTextCountsPositionsAcrossParagraphs)
{
    auto Image = Builder().Record(1, 1).Unit(1, "fever pain").Unit(2, "chill thirst").Image();
    F.SetPackage(1, Image, Image);
    EXPECT_EQ(F.Frags("fever /1 chill", SearchInWholeText), TFrags({1}));
    EXPECT_EQ(F.Frags("fever /0 chill", SearchInWholeText), TFrags());
    EXPECT_EQ(F.Frags("fever /1 chill", SearchInParagraphs), TFrags());
}

TEST_F(MatchEvaluationTest, NegatedTerms)
{
    auto Image = Builder()
                     .Record(1, 1).Unit(1, "fever chill")
                     .Record(1, 2).Unit(1, "fever")
                     .Record(1, 3).Unit(1, "chill cough")
                     .Record(1, 4).Unit(1, "")
                     .Record(1, 5).Unit(1, "thirst")
                     .Record(1, 6).Unit(1, "fever chill cough")
                     .Image();
    F.SetPackage(1, Image, Image);
    EXPECT_EQ(F.Frags("fever -chill"), TFrags({2}));
    EXPECT_EQ(F.Frags("-chill"), TFrags({2, 4, 5}));
    EXPECT_EQ(F.Frags("fever -chill + cough -thirst"), TFrags({2, 3, 6}));
}

TEST_F(MatchEvaluationTest, AbsentNegatedTermCountsOnceInWholeText)
{
    // Neither word anywhere: two paragraphs must not add up to "fever" being present.
    auto Image = Builder()
                     .Record(1, 1).Unit(1, "thirst").Unit(2, "night")
                     .Record(1, 2).Unit(1, "thirst").Unit(2, "fever")
                     .Image();
    F.SetPackage(1, Image, Image);
    EXPECT_EQ(F.Frags("fever -chill", SearchInWholeText), TFrags({2}));
}

// In whole-text scope a negated word anywhere in the fragment excludes it, in whichever
// paragraph it stands; the unit list then names the fragment's last unit.
TEST_F(MatchEvaluationTest, NegatedWordAnywhereExcludesTheWholeText)
{
    auto Image = Builder()
                     .Record(1, 1).Unit(1, "fever").Unit(2, "thirst").Unit(3, "chill")
                     .Record(1, 2).Unit(1, "chill").Unit(2, "fever")
                     .Record(1, 3).Unit(1, "fever").Unit(2, "thirst")
                     .Record(1, 4).Unit(1, "thirst chill").Unit(2, "cough")
                     .Image();
    F.SetPackage(1, Image, Image);
    EXPECT_EQ(F.Frags("fever -chill", SearchInWholeText), TFrags({3}));
    EXPECT_EQ(F.Frags("-chill", SearchInWholeText), TFrags({3}));
    EXPECT_EQ(F.Frags("fever -chill + cough -fever", SearchInWholeText), TFrags({3, 4}));
    EXPECT_EQ(F.Frags("fever -chill", SearchInParagraphs), TFrags({1, 2, 3}));
    TParsedQuery Data;
    ASSERT_TRUE(F.Parse(Data, "fever -chill", SearchInWholeText));
    TIntList Units;
    EXPECT_EQ(EvaluateSearch(Data, F.Settings, F.Index(), 1, 1, 3, Units), 1);
    EXPECT_EQ(Units[0], 2);
    EXPECT_EQ(EvaluateSearch(Data, F.Settings, F.Index(), 1, 1, 1, Units), 0);
}

TEST_F(MatchEvaluationTest, NegatedNearTerms)
{
    auto Image = Builder()
                     .Record(1, 1).Unit(1, "anxiety")
                     .Record(1, 2).Unit(1, "fear anxiety")
                     .Record(1, 3).Unit(1, "thirst")
                     .Record(1, 4).Unit(1, "fear pain pain pain pain pain pain anxiety")
                     .Record(1, 5).Unit(1, "fear")
                     .Image();
    F.SetPackage(1, Image, Image);
    EXPECT_EQ(F.Frags("-fear /5 anxiety"), TFrags({1, 4}));
    EXPECT_EQ(F.Frags("fear /5 -anxiety"), TFrags({4, 5}));

    TParsedQuery Data;
    F.Parse(Data, "-fear /5 anxiety");
    EXPECT_TRUE(Data.NegativeMatchNodeList.empty());
}

// In whole-text scope a negated word joined by NEAR is decided over the whole fragment, as a
// plain negated word is: "fever /2 -cough" holds when fever occurs and no cough stands within
// the distance of any fever, in whichever paragraph. Every form of the rule (negated word
// left or right, either word negated, each direction) is compared with that rule computed
// from the fragment's words; on a fragment holding both words "fever /2 -cough" and
// "cough /2 -fever" then agree.
TEST_F(MatchEvaluationTest, NegatedNearInWholeTextIsDecidedOverTheWholeText)
{
    const QStringList Vocabulary = {"fever", "cough", "pain", "thirst"};
    TIndexBuilder Images = Builder();
    std::vector<QStringList> Texts;  // per fragment: its words in order, paragraphs joined
    uint32_t Seed = 11;
    auto Next = [&Seed](uint32_t AMod) {
        Seed = Seed * 1103515245u + 12345u;
        return static_cast<int>((Seed >> 16) % AMod);
    };
    for (int Frag = 1; Frag <= 300; ++Frag) {
        Images.Record(1, Frag);
        Texts.emplace_back();
        for (int Unit = 1 + Next(3); Unit > 0; --Unit) {
            QStringList Words;
            for (int W = Next(6); W > 0; --W)
                Words << Vocabulary[Next(4)];
            Images.Unit(Unit, Words.join(QLatin1Char(' ')));
            Texts.back() << Words;
        }
    }
    const auto Image = Images.Image();
    F.SetPackage(1, Image, Image);

    // Whether APositive occurs and no ALeft at p, ARight at q lie within the distance (up
    // to ADistance words between) in the direction of the operator (">": q after p).
    auto Rule = [&Texts](int AFrag, const QString& ALeft, const QString& ARight, const QString& APositive,
                         int ADistance, QChar ADirection) {
        const QStringList& Words = Texts[static_cast<size_t>(AFrag) - 1];
        if (!Words.contains(APositive))
            return false;
        for (int P = 0; P < Words.size(); ++P)
            for (int Q = 0; Q < Words.size(); ++Q) {
                if (Words[P] != ALeft || Words[Q] != ARight)
                    continue;
                const int D = Q - P;
                if ((ADirection == u'>' ? D >= 0 && D <= ADistance + 1
                                        : ADirection == u'<' ? D <= 0 && -D <= ADistance + 1
                                                             : std::abs(D) <= ADistance + 1))
                    return false;
            }
        return true;
    };
    size_t Found = 0;
    for (const QString& Operator : {QStringLiteral("/2"), QStringLiteral("/>1"), QStringLiteral("/<3")})
        for (const auto& [A, B] : {std::pair{QStringLiteral("fever"), QStringLiteral("cough")},
                                   std::pair{QStringLiteral("cough"), QStringLiteral("fever")}}) {
            const int Distance = Operator.back().digitValue();
            const QChar Direction = Operator.size() > 2 ? Operator[1] : QChar(u' ');
            // "A op -B" and "-B op A": the positive word A, B negated, on either side.
            for (const bool NegatedLeft : {false, true}) {
                const QString Left = NegatedLeft ? B : A;
                const QString Right = NegatedLeft ? A : B;
                const QString Query = (NegatedLeft ? QStringLiteral("-") : QString()) + Left + u' ' + Operator + u' ' +
                                      (NegatedLeft ? QString() : QStringLiteral("-")) + Right;
                std::vector<int> Expected;
                for (int Frag = 1; Frag <= static_cast<int>(Texts.size()); ++Frag)
                    if (Rule(Frag, Left, Right, A, Distance, Direction))
                        Expected.push_back(Frag);
                EXPECT_EQ(F.Frags(Query, SearchInWholeText), Expected) << Query.toStdString();
                Found += Expected.size();
            }
        }
    EXPECT_GT(Found, 300u);

    // Fragments holding both words: the two negated forms of a symmetric distance agree.
    const std::vector<int> FeverFirst = F.Frags(QStringLiteral("fever /2 -cough"), SearchInWholeText);
    const std::vector<int> CoughFirst = F.Frags(QStringLiteral("cough /2 -fever"), SearchInWholeText);
    const std::vector<int> Both = F.Frags(QStringLiteral("fever cough"), SearchInWholeText);
    std::vector<int> FeverFirstBoth, CoughFirstBoth;
    std::set_intersection(FeverFirst.begin(), FeverFirst.end(), Both.begin(), Both.end(),
                          std::back_inserter(FeverFirstBoth));
    std::set_intersection(CoughFirst.begin(), CoughFirst.end(), Both.begin(), Both.end(),
                          std::back_inserter(CoughFirstBoth));
    EXPECT_EQ(FeverFirstBoth, CoughFirstBoth);
    EXPECT_FALSE(FeverFirstBoth.empty());

    // A cough in the next paragraph, right after the fever, excludes the fragment; the same
    // words in paragraph scope do not.
    auto Split = Builder().Record(1, 1).Unit(1, "pain fever").Unit(2, "cough thirst").Image();
    F.SetPackage(1, Split, Split);
    EXPECT_EQ(F.Frags("fever /1 -cough", SearchInWholeText), TFrags());
    EXPECT_EQ(F.Frags("cough /1 -fever", SearchInWholeText), TFrags());
    EXPECT_EQ(F.Frags("fever /1 -cough", SearchInParagraphs), TFrags({1}));
    TParsedQuery Data;
    ASSERT_TRUE(F.Parse(Data, "fever /3 -thirst", SearchInWholeText));
    TIntList Units;
    EXPECT_EQ(EvaluateSearch(Data, F.Settings, F.Index(), 1, 1, 1, Units), 0);
}

TEST_F(MatchEvaluationTest, DisabledLibrariesAndMissingImages)
{
    auto Image1 = Builder().Record(1, 1).Unit(1, "fever").Record(2, 2).Unit(4, "fever").Image();
    auto Image3 = Builder().Record(1, 7).Unit(1, "fever").Image();
    F.SetPackage(1, Image1, Image1);
    F.SetPackage(2, nullptr, nullptr);
    F.SetPackage(3, Image3, Image3);
    TSearchIndex Index = F.Index();
    Index.LibraryEnabled = [](int AMMId, int ALibId) { return !(AMMId == 1 && ALibId == 2); };

    TParsedQuery Data;
    ASSERT_TRUE(F.Parse(Data, "fever"));
    TRecordingSink Sink;
    EXPECT_EQ(EvaluateSearch(Data, F.Settings, Index, Sink), 2);
    EXPECT_EQ(Sink.Hits, (std::vector<THit>{{1, 1, 1}, {3, 1, 7}}));

    // The unit list of a fragment of a disabled library is still computed.
    TIntList Units;
    EXPECT_EQ(EvaluateSearch(Data, F.Settings, Index, 1, 2, 2, Units), 1);
    EXPECT_EQ(Units[0], 4);
    EXPECT_EQ(EvaluateSearch(Data, F.Settings, Index, 2, 1, 1, Units), 0);
}

TEST_F(MatchEvaluationTest, UnitListInWholeTextNamesTheUnitThatCompletedTheQuery)
{
    auto Image = Builder()
                     .Record(1, 1).Unit(1, "fever").Unit(2, "thirst").Unit(3, "chill").Unit(4, "chill fever")
                     .Image();
    F.SetPackage(1, Image, Image);
    TParsedQuery Data;
    ASSERT_TRUE(F.Parse(Data, "fever chill", SearchInWholeText));
    TIntList Units;
    EXPECT_EQ(EvaluateSearch(Data, F.Settings, F.Index(), 1, 1, 1, Units), 1);
    EXPECT_EQ(Units[0], 3);
}

TEST_F(MatchEvaluationTest, MergeFindsWordsWhicheverSideIsShorter)
{
    // A long unit against a short query, and a query of many word IDs against short units.
    QStringList Long;
    for (int I = 0; I < 200; ++I)
        Long << (I % 2 ? QStringLiteral("night") : QStringLiteral("pain"));
    Long << QStringLiteral("thirst");
    auto Image = Builder()
                     .Record(1, 1).Unit(1, Long.join(QLatin1Char(' ')))
                     .Record(1, 2).Unit(1, "thirst fever")
                     .Record(1, 3).Unit(1, "cough")
                     .Image();
    F.SetPackage(1, Image, Image);
    EXPECT_EQ(F.Frags("thirst"), TFrags({1, 2}));
    // The substring "i" (no synonym levels) matches chill, thirst, pain, night and anxiety.
    EXPECT_EQ(F.Frags("*i"), TFrags({1, 2}));
    EXPECT_EQ(F.Frags("*i -fever"), TFrags({1}));
}

}  // namespace
