// Unit lists of a hit in sentence and paragraph scope come from the units the postings name
// for the query's words: on random texts they must be the units that match on their own
// (each unit put in a record of its own and searched).
#include "SearchTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

TEST(UnitListCandidates, UnitListsAreTheUnitsThatMatchOnTheirOwn)
{
    TSearchFixture F;
    const QStringList Vocabulary = {"fever", "chill", "cough", "thirst", "pain", "fear"};
    FillWordList(F.WordList, {"fever", "chill", "cough", "thirst", "pain", "fear", "night"});
    TIndexBuilder Whole(F.WordList);
    TIndexBuilder Single(F.WordList);  // every unit a record: FragId = fragment * 100 + unit
    uint32_t Seed = 11;
    auto Next = [&Seed](uint32_t AMod) {
        Seed = Seed * 1103515245u + 12345u;
        return static_cast<int>((Seed >> 16) % AMod);
    };
    std::map<int, int> UnitsOf;
    for (int Frag = 1; Frag <= 300; ++Frag) {
        Whole.Record(1, Frag);
        UnitsOf[Frag] = 1 + Next(6);
        for (int Unit = 1; Unit <= UnitsOf[Frag]; ++Unit) {
            QStringList Words;
            for (int W = Next(8); W > 0; --W)
                Words << Vocabulary[Next(6)];
            const QString Text = Words.join(QLatin1Char(' '));
            Whole.Unit(Unit, Text);
            Single.Record(1, Frag * 100 + Unit).Unit(Unit, Text);
        }
    }
    const auto WholeImage = Whole.Image();
    const auto SingleImage = Single.Image();
    const char* Queries[] = {"fever",          "fever chill",       "fever + cough",      "fever -chill",
                             "fever chill -pain + thirst -cough", "Fev", "hill","fever /1 chill",     "fever /2 chill -cough",
                             "pain /0 pain",   "fever night",       "fear + night",       "chill fever cough thirst"};
    size_t Listed = 0;
    for (const int32_t Scope : {SearchInSentences, SearchInParagraphs}) {
        for (const char* QueryText : Queries) {
            const QString Query = QString::fromUtf8(QueryText);
            SCOPED_TRACE(QueryText);
            F.SetPackage(1, SingleImage, SingleImage);
            std::map<int, std::vector<int>> Expected;
            for (const int Key : F.Frags(Query, Scope))
                Expected[Key / 100].push_back(Key % 100);
            F.SetPackage(1, WholeImage, WholeImage);
            for (const auto& [Frag, Count] : UnitsOf) {
                TParsedQuery Data;
                ASSERT_TRUE(F.Parse(Data, Query, Scope));
                TIntList Units;
                const int Found = EvaluateSearch(Data, F.Settings, F.Index(), 1, 1, Frag, Units);
                std::vector<int> Got;
                for (int I = 0; I < Units.Count(); ++I)
                    Got.push_back(Units[I]);
                const auto It = Expected.find(Frag);
                EXPECT_EQ(Got, It == Expected.end() ? std::vector<int>() : It->second) << "fragment " << Frag;
                EXPECT_EQ(Found, static_cast<int>(Got.size()));
                Listed += Got.size();
            }
        }
    }
    EXPECT_GT(Listed, 1000u);  // the cases list units, not only none
}
