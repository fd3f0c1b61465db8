// Word stock of the large demo collection, built from per-language syllable and suffix
// rules; strings are UTF-8.
#include "DemoVocabulary.h"

#include <QSet>
#include <algorithm>
#include <cctype>

namespace {

// Builds a stock of invented words for three languages, plus two-part Latin names, from random
// syllables, and then writes runs of them with Zipf-distributed frequencies. The constructor does
// the building: fixed function words take the first ranks, generated words follow roughly by
// length, and weights and misspellings are derived from the finished ranking, so these steps must
// keep their order. One set of lower-cased words, shared by the three languages, decides what may
// enter a stock. AppendWords only reads the finished stocks and draws from the caller's generator.
struct TWordRules {
    std::vector<const char*> Function;  // the most frequent words, in rank order
    std::vector<const char*> Onsets, Nuclei, Codas, Suffixes;
    // The rule tables are filled by position, so their trailing numbers follow this field order.
    // English's 1, 4, 45, 0, 0 means one to four syllables, 45 percent suffixes, no compounds and
    // no capitals.
    int MinSyllables, MaxSyllables;
    int SuffixPercent;     // words that end with a suffix
    int CompoundPercent;   // words made of two stems (German compounds)
    int CapitalPercent;    // words written with a capital (German nouns)
};

// Pick draws entries uniformly, so a repeated entry acts as a weight: "a" fills two of the 18
// nuclei and comes up twice as often as "u".
const TWordRules EnglishRules = {
    {"the", "of", "and", "in", "to", "is", "with", "as", "by", "for", "on", "at", "it", "from", "or", "be", "this",
     "which", "are", "not", "was", "an", "all", "when", "but", "has", "have", "there", "its", "one"},
    {"", "", "b", "bl", "br", "c", "ch", "cl", "cr", "d", "dr", "f", "fl", "fr", "g", "gl", "gr", "h", "j", "k",
     "l", "m", "n", "p", "ph", "pl", "pr", "qu", "r", "s", "sc", "sh", "sl", "sp", "st", "str", "sw", "t", "th", "tr",
     "v", "w", "wh", "wr", "y"},
    {"a", "a", "e", "e", "i", "i", "o", "o", "u", "ai", "ea", "ee", "oo", "ou", "ow", "oi", "ie", "y"},
    {"", "", "", "b", "ck", "d", "ff", "ft", "g", "ld", "ll", "lt", "m", "mp", "n", "nd", "ng", "nk", "nt", "p", "r",
     "rd", "rk", "rm", "rn", "rt", "s", "sh", "ss", "st", "t", "th", "x"},
    {"ness", "ing", "ed", "ly", "ity", "ation", "ous", "ful", "less", "ment", "ism", "ic", "al", "er", "es", "ive",
     "ish", "ency", "able"},
    1, 4, 45, 0, 0,
};

// Words that English has already taken, such as "in" and "an", are skipped when this stock is
// built, and the words after them move up: "den" gets the rank that "in" has here.
const TWordRules GermanRules = {
    {"der", "die", "und", "in", "den", "von", "zu", "das", "mit", "sich", "des", "auf", "f\xC3\xBCr", "ist", "im",
     "dem", "nicht", "ein", "eine", "als", "auch", "es", "an", "bei", "nach", "wird", "oder", "sind", "durch", "wie"},
    {"", "b", "bl", "br", "d", "dr", "f", "fl", "fr", "g", "gl", "gr", "h", "k", "kl", "kn", "kr", "l", "m", "n", "p",
     "pf", "r", "s", "sch", "schl", "schm", "schw", "sp", "spr", "st", "str", "t", "tr", "w", "z", "zw"},
    {"a", "a", "e", "e", "e", "i", "o", "u", "\xC3\xA4", "\xC3\xB6", "\xC3\xBC", "ei", "au", "eu", "ie", "\xC3\xA4u"},
    {"", "", "ch", "cht", "ck", "f", "ft", "g", "k", "l", "ld", "lt", "m", "n", "nd", "ng", "nk", "nt", "r", "rb",
     "rt", "s", "ss", "st", "t", "tz", "\xC3\x9F"},
    {"ung", "heit", "keit", "lich", "ig", "en", "er", "schaft", "isch", "chen", "nis", "bar", "los", "sam", "ern"},
    1, 3, 50, 35, 45,
};

// The suffix "ée" is written as two adjacent literals because a hex escape swallows any hex digits
// after it, and the final "e" is one.
const TWordRules FrenchRules = {
    {"de", "la", "le", "et", "les", "des", "en", "un", "du", "une", "que", "est", "dans", "qui", "par", "pour", "au",
     "avec", "sur", "pas", "plus", "ne", "se", "ou", "sont", "aux", "il", "elle", "son", "mais"},
    {"", "", "b", "br", "c", "ch", "cl", "cr", "d", "dr", "f", "fl", "fr", "g", "gr", "j", "l", "m", "n", "p", "pl",
     "pr", "qu", "r", "s", "t", "tr", "v"},
    {"a", "a", "e", "\xC3\xA9", "\xC3\xA9", "\xC3\xA8", "\xC3\xAA", "i", "o", "ou", "u", "eau", "ai", "au", "oi",
     "an", "en", "on", "in", "\xC3\xA2", "\xC3\xB4", "\xC3\xAE"},
    {"", "", "", "r", "l", "s", "t", "x", "n", "nt", "rt", "c"},
    {"ment", "tion", "it\xC3\xA9", "eux", "euse", "\xC3\xA9""e", "\xC3\xA8re", "ique", "age", "oir", "ience",
     "\xC3\xA7on", "ance", "esse", "\xC3\xA2tre"},
    1, 4, 50, 0, 0,
};

// Latin remedy names: genus x epithet, both built from syllables.
const char* const LatinOnsets[] = {"", "b", "c", "ch", "cl", "d", "f", "g", "gl", "h", "l", "m", "n", "p", "ph",
                                   "pl", "r", "s", "sc", "st", "t", "th", "tr", "v", "x"};
const char* const LatinNuclei[] = {"a", "e", "i", "o", "u", "ae", "y", "au"};
const char* const GenusEndings[] = {"ia", "us", "um", "a", "is", "ium", "aria", "inum", "ella", "odes"};
const char* const EpithetEndings[] = {"ensis", "alis", "ata", "osa", "ica", "ina", "ifolia", "iflora", "oides",
                                      "atum", "icum", "ans", "ens", "aris"};

// Words per language at scale 1: enough that the collection uses well over 80,000 distinct
// words once the rarest ranks of each stock are met only now and then.
constexpr int EnglishWords = 56000;
constexpr int GermanWords = 26000;
constexpr int FrenchWords = 20000;
constexpr int LatinNames = 3000;
constexpr int MisspeltPercent = 2;   // words written with a misspelling
constexpr int LatinPercent = 3;      // words that are a Latin remedy name (two words)

// The list must have at least one entry, otherwise there is no valid index to draw.
template <class T>
const T& Pick(QRandomGenerator& ARandom, const std::vector<T>& AList)
{
    return AList[ARandom.bounded(static_cast<quint32>(AList.size()))];
}

template <size_t N>
const char* Pick(QRandomGenerator& ARandom, const char* const (&AList)[N])
{
    return AList[ARandom.bounded(static_cast<quint32>(N))];
}

// The number of random draws depends on the syllables chosen, so changing a rule list or a draw
// here changes the later words for the same seed.
QByteArray Stem(QRandomGenerator& ARandom, const TWordRules& ARules)
{
    QByteArray Word;
    const int Syllables = ARules.MinSyllables +
                          static_cast<int>(ARandom.bounded(static_cast<quint32>(ARules.MaxSyllables - ARules.MinSyllables + 1)));
    for (int S = 0; S < Syllables; ++S) {
        Word.append(Pick(ARandom, ARules.Onsets)).append(Pick(ARandom, ARules.Nuclei));
        // Inner syllables close less often, so the word stays pronounceable.
        if (S == Syllables - 1 || ARandom.bounded(3) == 0)
            Word.append(Pick(ARandom, ARules.Codas));
    }
    return Word;
}

QByteArray MakeWord(QRandomGenerator& ARandom, const TWordRules& ARules)
{
    QByteArray Word = Stem(ARandom, ARules);
    // The second stem goes on before the suffix, so a compound gets at most one suffix, at its
    // very end. A percentage of 0 never matches, but its roll is still drawn.
    if (static_cast<int>(ARandom.bounded(100)) < ARules.CompoundPercent)
        Word.append(Stem(ARandom, ARules));
    if (static_cast<int>(ARandom.bounded(100)) < ARules.SuffixPercent)
        Word.append(Pick(ARandom, ARules.Suffixes));
    // The detour through QString capitalises a whole letter, not a byte: "ä" takes two bytes in
    // UTF-8.
    if (static_cast<int>(ARandom.bounded(100)) < ARules.CapitalPercent)
        Word = QString::fromUtf8(Word).left(1).toUpper().toUtf8() + QString::fromUtf8(Word).mid(1).toUtf8();
    return Word;
}

QByteArray LatinWord(QRandomGenerator& ARandom, const char* const* AEndings, size_t AEndingCount)
{
    QByteArray Word;
    const int Syllables = 1 + static_cast<int>(ARandom.bounded(3));
    for (int S = 0; S < Syllables; ++S)
        Word.append(Pick(ARandom, LatinOnsets)).append(Pick(ARandom, LatinNuclei));
    Word.append(AEndings[ARandom.bounded(static_cast<quint32>(AEndingCount))]);
    return Word;
}

// Letters (not bytes) of a UTF-8 word.
qsizetype Letters(const QByteArray& AWord)
{
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so "für" with its four
    // bytes counts as three letters.
    return std::count_if(AWord.begin(), AWord.end(), [](char C) { return (static_cast<unsigned char>(C) & 0xC0) != 0x80; });
}

// A misspelling of a word: two neighbouring letters swapped, a letter dropped or doubled.
QByteArray Misspell(QRandomGenerator& ARandom, const QByteArray& AWord)
{
    QString Word = QString::fromUtf8(AWord);
    if (Word.size() < 4)
        return AWord;
    // The position runs from 1 to size - 2, so the first letter stays in place and At + 1 is still
    // inside the word. For "with" at position 1 the results are "wtih", "wth" or "wiith".
    const auto At = static_cast<qsizetype>(1 + ARandom.bounded(static_cast<quint32>(Word.size() - 2)));
    switch (ARandom.bounded(3)) {
    case 0:
        std::swap(Word[At], Word[At + 1]);
        break;
    case 1:
        Word.remove(At, 1);
        break;
    default:
        Word.insert(At, Word[At]);
        break;
    }
    return Word.toUtf8();
}

// Cumulative Zipf weights (1 / rank) of ACount ranks.
std::vector<double> ZipfWeights(size_t ACount)
{
    // Three ranks give the sums 1, 1.5 and about 1.833. The sums rise strictly, which the binary
    // search in DrawRank relies on.
    std::vector<double> Sums(ACount);
    double Sum = 0;
    for (size_t R = 0; R < ACount; ++R) {
        Sum += 1.0 / static_cast<double>(R + 1);
        Sums[R] = Sum;
    }
    return Sums;
}

}  // namespace

TDemoVocabulary::TDemoVocabulary(quint32 ASeed, double AScale)
{
    // A generator of its own, so the stock does not shift the texts' random sequence.
    QRandomGenerator Random(ASeed ^ 0x5A17F00Du);
    QSet<QString> Seen;  // lower-cased: the word list ignores case
    // A true result also registers the word, so call this once per candidate. Words of one letter
    // are refused.
    auto Fresh = [&Seen](const QByteArray& AWord) {
        if (Letters(AWord) < 2)
            return false;
        const QString Key = QString::fromUtf8(AWord).toLower();
        if (Seen.contains(Key))
            return false;
        Seen.insert(Key);
        return true;
    };
    // This order must match TDemoLanguage, because AppendWords uses the enum value as the index
    // into FLanguages.
    const TWordRules* Rules[] = {&EnglishRules, &GermanRules, &FrenchRules};
    const int Counts[] = {EnglishWords, GermanWords, FrenchWords};
    for (int L = 0; L < 3; ++L) {
        const auto Wanted = static_cast<size_t>(Counts[L] * AScale);
        TStock& Stock = FLanguages[L];
        for (const char* Word : Rules[L]->Function)
            if (Fresh(Word))
                Stock.Words.emplace_back(Word);
        std::vector<std::pair<double, QByteArray>> Ranked;
        // Rejected words do not count, so the loop ends only if the rules can yield enough
        // distinct words for the scale. The function words stay in even when Wanted is smaller
        // than their number.
        while (Ranked.size() + Stock.Words.size() < Wanted) {
            QByteArray Word = MakeWord(Random, *Rules[L]);
            // Short words take the low ranks: sort by length with some noise.
            if (Fresh(Word))
                Ranked.emplace_back(static_cast<double>(Letters(Word)) + 4.0 * Random.generateDouble(), Word);
        }
        // The noise is below 4, so a three-letter word has a key under 7 and always comes before a
        // seven-letter one, while it may fall behind a word of six.
        std::stable_sort(Ranked.begin(), Ranked.end(), [](const auto& A, const auto& B) { return A.first < B.first; });
        for (auto& Entry : Ranked)
            Stock.Words.push_back(std::move(Entry.second));
        Stock.Cumulative = ZipfWeights(Stock.Words.size());
        // Misspellings are frequent among frequent words, as typing errors of common words are.
        for (size_t R = 0; R < Stock.Words.size() / 4; ++R) {
            QByteArray Wrong = Misspell(Random, Stock.Words[R]);
            // Misspelt shares its index with Words, so a rejected misspelling, including one that
            // left the word unchanged, is replaced by the correct word to keep the ranks aligned.
            Stock.Misspelt.push_back(Fresh(Wrong) ? Wrong : Stock.Words[R]);
        }
    }
    const auto Names = static_cast<size_t>(LatinNames * AScale);
    while (FLatin.Words.size() < Names) {
        QByteArray Genus = LatinWord(Random, GenusEndings, std::size(GenusEndings));
        // The Latin syllables are plain ASCII, so upper-casing a single byte is enough here.
        Genus[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(Genus[0])));
        const QByteArray Epithet = LatinWord(Random, EpithetEndings, std::size(EpithetEndings));
        // Genus and epithet are each a word of the list; a repeated genus is fine.
        Fresh(Genus);
        // The results are ignored because these calls only register the words for the distinct
        // count; whole names may repeat.
        Fresh(Epithet);
        FLatin.Words.push_back(Genus + ' ' + Epithet);
    }
    FLatin.Cumulative = ZipfWeights(FLatin.Words.size());
    FDistinct = Seen.size();
}

// Needs a stock with at least one rank, since back() has no value on an empty one.
size_t TDemoVocabulary::DrawRank(const TStock& AStock, QRandomGenerator& ARandom) const
{
    const double Target = ARandom.generateDouble() * AStock.Cumulative.back();
    // Finds the first sum above the target. With sums 1, 1.5 and 1.833, a target of 1.2 gives
    // index 1, and index 0 is hit in about 55 percent of draws.
    const auto It = std::upper_bound(AStock.Cumulative.begin(), AStock.Cumulative.end(), Target);
    // Guards against a target that rounding has lifted to the last sum, where the search returns
    // the end.
    return std::min(static_cast<size_t>(It - AStock.Cumulative.begin()), AStock.Words.size() - 1);
}

// Appends nothing when AWords is zero or less, and puts spaces only between entries, so the caller
// separates the run from its surroundings.
void TDemoVocabulary::AppendWords(QByteArray& AOut, QRandomGenerator& ARandom, TDemoLanguage ALanguage, int AWords) const
{
    const TStock& Stock = FLanguages[static_cast<int>(ALanguage)];
    for (int I = 0; I < AWords; ++I) {
        if (I > 0)
            AOut.append(' ');
        const auto Roll = static_cast<int>(ARandom.bounded(100));
        // Rolls 0 to 2 give a Latin name, which counts as one entry but adds two words, so the
        // output can exceed AWords.
        if (Roll < LatinPercent) {
            AOut.append(FLatin.Words[DrawRank(FLatin, ARandom)]);
            continue;
        }
        const size_t Rank = DrawRank(Stock, ARandom);
        // Rolls 3 and 4 ask for a misspelling, but only the first quarter of the ranks has one;
        // rarer words are written correctly.
        if (Roll < LatinPercent + MisspeltPercent && Rank < Stock.Misspelt.size())
            AOut.append(Stock.Misspelt[Rank]);
        else
            AOut.append(Stock.Words[Rank]);
    }
}

// Counts what the stocks can supply, ignoring case and including misspellings and Latin parts, not
// what has been written so far.
qsizetype TDemoVocabulary::DistinctWords() const
{
    return FDistinct;
}
