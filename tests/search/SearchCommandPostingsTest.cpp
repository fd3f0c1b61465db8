// Postings of index images and the search's skipping of records that cannot match: every
// query class must find exactly the fragments a full walk of the units finds.
#include "search/IndexPostings.h"
#include "search/SearchTestSupport.h"
#include "search/StoreSynonymLookup.h"
#include "synonyms/SynonymFileParser.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

// Checks the posting lists of an index image at two levels. A small hand-built image pins the
// exact offsets returned for records and units, and the mapping from a unit back to its record.
// Then random packages are searched with many kinds of query, and the hits of the whole-index
// EvaluateSearch are compared with those of the overload that evaluates one fragment at a time.
// Both run on the same parsed data, so a difference comes from evaluation, not from parsing.
TEST(IndexPostingsTest, EachRecordOnceInImageOrder)
{
    TSimpleSortStringList Words;
    FillWordList(Words, {"fever", "chill", "thirst"});  // IDs 1, 2, 3
    const TIndexImageRef Image = TIndexBuilder(Words)
                                     .Record(1, 10).Unit(1, "fever fever").Unit(2, "chill fever")
                                     .Record(1, 11).Unit(1, "thirst")
                                     .Record(2, 12).Unit(1, "chill").Unit(2, "")
                                     .Image();
    const auto Postings = PostingsOf(Image);
    ASSERT_TRUE(Postings);
    EXPECT_EQ(PostingsOf(Image), Postings);  // built once per image
    // Record offsets: 0, then 3 + (2 + 4) + (2 + 4) = 15, then 15 + 3 + (2 + 2) = 22.
    std::vector<uint32_t> Records;
    const int32_t Fever[] = {1};
    Postings->RecordsWithAnyOf(Fever, 1, Records);
    EXPECT_EQ(Records, (std::vector<uint32_t>{0}));
    // A repeated ID, or several words in one record, must not list that record twice.
    const int32_t Several[] = {1, 2, 2, 3};
    Postings->RecordsWithAnyOf(Several, 4, Records);
    EXPECT_EQ(Records, (std::vector<uint32_t>{0, 15, 22}));
    // IDs outside 1 to 3 have no postings. Records still holds three offsets here, so the call
    // must also empty its output.
    const int32_t Absent[] = {0, 4, 99};
    Postings->RecordsWithAnyOf(Absent, 3, Records);
    EXPECT_TRUE(Records.empty());
    // The third value of a record is its length in bytes (60 for the first, 15 values), so a
    // positive one fits a record start.
    for (const uint32_t Offset : std::vector<uint32_t>{0, 15, 22})
        EXPECT_GT(Image->Data()[Offset + 2], 0);

    // Units: offsets of their numbers (3 and 9 in the first record, 18, then 25 and 29).
    Postings->UnitsWithAnyOf(Fever, 1, Records);
    // Fever stands twice in the unit at 3, which is still listed once.
    EXPECT_EQ(Records, (std::vector<uint32_t>{3, 9}));
    const int32_t ChillThirst[] = {2, 3};
    Postings->UnitsWithAnyOf(ChillThirst, 2, Records);
    EXPECT_EQ(Records, (std::vector<uint32_t>{9, 18, 25}));
    EXPECT_EQ(Postings->RecordOf(9), 0u);
    EXPECT_EQ(Postings->RecordOf(18), 15u);
    // The unit at 29 has no words and so is in no posting list, yet its record is found.
    EXPECT_EQ(Postings->RecordOf(29), 22u);
}

// Random texts over a small vocabulary; the reference is the unit-list walk of every
// fragment, which visits every unit and skips nothing.
class SkippingRecordsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QStringList Vocabulary = {"fever", "chill", "thirst", "sore", "throat", "pharyngitis", "heat", "head",
                                        "headache"};
        FillWordList(F.WordList, Vocabulary);
        CompileSynonymLines(Params, QStringList{"|sore throat; pharyngitis", "|heat; fever"});
        F.Environment.Synonyms = &Lookup;
        // The lookup and the environment share the same int.
        F.Environment.SynonymDeepLevelIndex = &Depth;
        F.Environment.DefaultNearSearchValue = 2;
        QRandomGenerator Random(7);
        for (int MMId = 1; MMId <= 2; ++MMId) {
            TIndexBuilder Sentences(F.WordList);
            TIndexBuilder Paragraphs(F.WordList);
            for (int32_t Frag = 1; Frag <= 150; ++Frag) {
                Sentences.Record(1, Frag);
                Paragraphs.Record(1, Frag);
                // Added by package, then fragment: the order in which hits are expected.
                Fragments.push_back({MMId, 1, Frag});
                // The upper bound is exclusive: 1 to 4 units, each of 0 to 5 words.
                const int UnitCount = Random.bounded(1, 5);
                QStringList All;
                for (int U = 1; U <= UnitCount; ++U) {
                    QStringList Unit;
                    // Mostly rare words: many records hold no query word at all.
                    for (int W = Random.bounded(0, 6); W > 0; --W)
                        Unit << Vocabulary[Random.bounded(0, 100) < 70 ? 8 : Random.bounded(0, 8)];
                    // Both scopes get the same units, so each image list is exercised with equal
                    // content.
                    Sentences.Unit(U, Unit.join(QLatin1Char(' ')));
                    Paragraphs.Unit(U, Unit.join(QLatin1Char(' ')));
                    All << Unit;
                }
            }
            F.SetPackage(MMId, Sentences.Image(), Paragraphs.Image());
        }
    }

    // Must get the data that was just parsed; it evaluates every fragment built in SetUp, whatever
    // the postings say.
    std::vector<THit> Reference(TMMSearchData& AData)
    {
        std::vector<THit> Hits;
        TIntList Units;
        for (const THit& Hit : Fragments)
            if (EvaluateSearch(AData, F.Index(), Hit.MMId, Hit.LibId, Hit.FragId, Units) > 0)
                Hits.push_back(Hit);
        return Hits;
    }

    TSearchFixture F;
    TAdvMMSynonymParams Params;
    int Depth = 0;
    // Params and Depth are declared first and so outlive the lookup that is given their addresses.
    TStoreSynonymLookup Lookup{&Params, nullptr, &Depth};
    std::vector<THit> Fragments;
};

TEST_F(SkippingRecordsTest, EveryQueryClassFindsWhatAFullWalkFinds)
{
    const char* const Queries[] = {
        "fever", "FEVER", "fever chill", "fever + thirst", "fever -chill", "-chill", "-chill + thirst",
        "-fever -chill", "fever /1 chill", "fever />0 chill", "-fever /2 chill", "fever /2 -chill", "Hea",
        "ead", "eaD", "sore throat", "heat", "fever chill -thirst + head -sore", "chill / thirst",
    };
    int Matched = 0;
    for (const char* Query : Queries) {
        for (const int32_t Scope : {SearchInSentences, SearchInParagraphs, SearchInWholeText}) {
            // Level value 0 runs the query without synonyms, 1 with a synonym level switched on.
            for (const uint8_t Levels : {uint8_t(0), uint8_t(1)}) {
                // Levels is cast because a uint8_t would be printed as a character.
                SCOPED_TRACE(testing::Message() << Query << " scope " << Scope << " levels " << int(Levels));
                TMMSearchData Data;
                Data.SynonymTriggerLevels = Levels;
                TRecordingSink Sink;
                // A failed parse leaves the sink empty, and the reference must then find nothing
                // either.
                if (F.Parse(Data, QString::fromUtf8(Query), Scope))
                    EvaluateSearch(Data, F.Index(), Sink);
                const std::vector<THit> Expected = Reference(Data);
                // Compares order as well as content, so a fragment reported twice or out of turn
                // fails.
                EXPECT_EQ(Sink.Hits, Expected);
                Matched += Expected.empty() ? 0 : 1;
            }
        }
    }
    // 19 queries in 3 scopes at 2 level settings make 114 runs; comparing mostly empty lists would
    // prove little.
    EXPECT_GT(Matched, 80);  // the fixture gives most queries something to find
}

}  // namespace
