// The open vocabulary of the large demo collection: its size, its words as the indexer reads
// them, its Zipf frequencies and its dependence on the seed alone.
#include "DemoVocabulary.h"
#include "text/TextNormalisation.h"

#include <QHash>
#include <QRandomGenerator>
#include <QString>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Words of a drawn text, split at blanks, with their counts (lower-cased, as the word list
// ignores case).
QHash<QString, int> CountWords(const QByteArray& AText)
{
    QHash<QString, int> Counts;
    for (const QByteArray& Word : AText.split(' '))
        if (!Word.isEmpty())
            ++Counts[QString::fromUtf8(Word).toLower()];
    return Counts;
}

QByteArray Draw(const TDemoVocabulary& AVocabulary, quint32 ASeed, TDemoLanguage ALanguage, int AWords)
{
    QRandomGenerator Random(ASeed);
    QByteArray Text;
    AVocabulary.AppendWords(Text, Random, ALanguage, AWords);
    return Text;
}

const TDemoVocabulary& Vocabulary()
{
    static const TDemoVocabulary Shared(1);
    return Shared;
}

}  // namespace

TEST(DemoVocabulary, HoldsOver80000DistinctWords)
{
    EXPECT_GE(Vocabulary().DistinctWords(), 80000);
}

TEST(DemoVocabulary, EveryDrawnWordIsOneIndexedWordOfAtLeastTwoLetters)
{
    const struct {
        TDemoLanguage Language;
        const char16_t* Letters;  // letters with diacritics the language's words must show
    } Cases[] = {
        {TDemoLanguage::English, u""},
        {TDemoLanguage::German, u"äöüß"},
        {TDemoLanguage::French, u"éèêâôîç"},
    };
    for (const auto& Case : Cases) {
        const QHash<QString, int> Counts = CountWords(Draw(Vocabulary(), 7, Case.Language, 200000));
        QString AllLetters;
        for (auto It = Counts.begin(); It != Counts.end(); ++It) {
            const QString& Word = It.key();
            ASSERT_GE(Word.size(), 2) << Word.toStdString();
            for (const QChar C : Word)
                ASSERT_TRUE(IsWordChar(C.unicode())) << Word.toStdString();
            AllLetters += Word;
        }
        for (const char16_t* L = Case.Letters; *L; ++L)
            EXPECT_TRUE(AllLetters.contains(QChar(*L))) << int(Case.Language) << " lacks " << int(*L);
        // A long tail: most words of a sample are met only a few times.
        EXPECT_GT(Counts.size(), 10000) << int(Case.Language);
    }
}

TEST(DemoVocabulary, FrequenciesFollowZipf)
{
    const QHash<QString, int> Counts = CountWords(Draw(Vocabulary(), 3, TDemoLanguage::English, 400000));
    std::vector<int> Sorted;
    for (const int Count : Counts)
        Sorted.push_back(Count);
    std::sort(Sorted.rbegin(), Sorted.rend());
    ASSERT_GT(Sorted.size(), 100u);
    // Weight 1/rank: the first word about ten times as frequent as the tenth, a hundred times
    // as the hundredth (wide bounds: a sample, and Latin names and misspellings mixed in).
    const double Tenth = double(Sorted[0]) / Sorted[9];
    const double Hundredth = double(Sorted[0]) / Sorted[99];
    EXPECT_GT(Tenth, 6.0);
    EXPECT_LT(Tenth, 16.0);
    EXPECT_GT(Hundredth, 60.0);
    EXPECT_LT(Hundredth, 160.0);
}

TEST(DemoVocabulary, TheSeedAloneDecidesTheWords)
{
    const TDemoVocabulary Again(1);
    const TDemoVocabulary Other(2);
    const QByteArray Text = Draw(Vocabulary(), 11, TDemoLanguage::French, 5000);
    EXPECT_EQ(Draw(Again, 11, TDemoLanguage::French, 5000), Text);
    EXPECT_NE(Draw(Other, 11, TDemoLanguage::French, 5000), Text);
}
