#pragma once
// The open vocabulary of the large demo collection: tens of thousands of made-up English,
// German and French words built from syllable and suffix rules of each language, Latin
// remedy names, and misspelt variants. Words are drawn with Zipf frequencies (rank r with
// weight 1/r), the language's function words and then short words holding the low ranks, as
// in real text. The word stock depends only on the seed.
#include "DemoTexts.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <vector>

class TDemoVocabulary {
public:
    // Builds the stock of every language; AScale multiplies the number of words per language.
    explicit TDemoVocabulary(quint32 ASeed, double AScale = 1.0);

    // Appends AWords words of ALanguage drawn from ARandom, separated by blanks; now and
    // then a Latin remedy name or a misspelt word.
    void AppendWords(QByteArray& AOut, QRandomGenerator& ARandom, TDemoLanguage ALanguage, int AWords) const;

    // Distinct words of the stock (all languages, Latin names and misspellings).
    qsizetype DistinctWords() const;

private:
    struct TStock {
        std::vector<QByteArray> Words;     // by rank, rank 0 the most frequent
        std::vector<double> Cumulative;    // Zipf weights summed up to each rank
        std::vector<QByteArray> Misspelt;  // a misspelling of the word of each of the first ranks
    };
    size_t DrawRank(const TStock& AStock, QRandomGenerator& ARandom) const;
    TStock FLanguages[3];  // in TDemoLanguage order
    TStock FLatin;
    qsizetype FDistinct = 0;
};
