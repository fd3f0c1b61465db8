// Records and units holding any of several words: the groups of offsets merged (in pairs
// when the offsets are sparse, by a bitmap when dense) give what a walk of the image gives,
// for any number of words, rare or common.
#include "SearchTestSupport.h"

#include "search/IndexPostings.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <algorithm>

TEST(PostingMerge, AnyOfEveryNumberOfWordsEqualsAWalk)
{
    TSimpleSortStringList Words;
    QStringList Vocabulary;
    for (int I = 0; I < 30; ++I)
        Vocabulary << QStringLiteral("m%1q").arg(QChar(u'a' + I % 26)) + QString(I / 26 + 1, u'z');
    FillWordList(Words, Vocabulary);  // IDs 1..30; 1..12 rare
    QRandomGenerator Random(17);
    TIndexBuilder Builder(Words);
    for (int Frag = 1; Frag <= 4000; ++Frag) {
        Builder.Record(1 + Frag % 3, Frag);
        for (int U = 1 + Random.bounded(0, 3); U > 0; --U) {
            QStringList Unit;
            for (int W = Random.bounded(0, 5); W > 0; --W)
                Unit << Vocabulary[Random.bounded(0, 100) < 3 ? Random.bounded(0, 12) : 12 + Random.bounded(0, 18)];
            Builder.Unit(U, Unit.join(QLatin1Char(' ')));
        }
    }
    const TIndexImageRef Image = Builder.Image();
    const auto Postings = PostingsOf(Image);
    ASSERT_TRUE(Postings);
    const auto Walk = [&](const std::vector<int32_t>& AIds, bool AUnits) {
        return OffsetsHoldingAnyOf(*Image, AIds, AUnits);
    };
    size_t Found = 0;
    for (int Round = 0; Round < 60; ++Round) {
        // 1 to 12 words (repeats allowed), rare ones in even rounds, any in odd ones.
        std::vector<int32_t> Ids;
        for (int N = 1 + Round % 12; N > 0; --N)
            Ids.push_back(Round % 2 == 0 ? 1 + Random.bounded(0, 12) : 1 + Random.bounded(0, 30));
        std::sort(Ids.begin(), Ids.end());
        SCOPED_TRACE(Round);
        std::vector<uint32_t> Got;
        Postings->RecordsWithAnyOf(Ids.data(), static_cast<int>(Ids.size()), Got);
        EXPECT_EQ(Got, Walk(Ids, false));
        Postings->UnitsWithAnyOf(Ids.data(), static_cast<int>(Ids.size()), Got);
        EXPECT_EQ(Got, Walk(Ids, true));
        Found += Got.size();
    }
    EXPECT_GT(Found, 1000u);
}
