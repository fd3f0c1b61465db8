#pragma once
// What the engine-side benchmark programs share: a user interface that asks nothing and ends
// the run on an error, and the picking of words by their occurrence counts.
#include "app/LexoraEngine.h"
#include "core/Errors.h"
#include "text/WordIndex.h"

#include <QString>
#include <algorithm>
#include <utility>
#include <vector>

namespace bench {

// Nothing to ask; errors end the benchmark; the excluded-word notice is not an error.
class TBenchUI : public TUnattendedUserInterface {
public:
    void ShowError(const QString& AMessage) override { throw EMMError(AMessage); }
    void ShowInfo(const QString&) override {}
};

// Words of the list of ASCII letters only, at least AMinLength long, with their occurrence
// counts, in ascending count order.
inline std::vector<std::pair<int, QString>> CountedWords(TWordIndex& AWords, int AMinLength)
{
    std::vector<std::pair<int, QString>> Result;
    const TSimpleSortStringList& List = AWords.GlobalWordListDC;
    if (!AWords.CountersUsable())
        return Result;
    for (int I = 0; I < List.Count(); ++I) {
        const QString& Word = List.Strings(I);
        if (Word.size() >= AMinLength &&
            std::all_of(Word.begin(), Word.end(), [](QChar C) { return C >= u'a' && C <= u'z'; }))
            Result.emplace_back(AWords.GlobalWordListCounter.Items(static_cast<int>(List.IntObject(I)) - 1), Word);
    }
    std::stable_sort(Result.begin(), Result.end(), [](const auto& A, const auto& B) { return A.first < B.first; });
    return Result;
}

// A word of at least AMinLength letters that occurs AMin to AMax times ("fever" when none).
inline QString WordWithCount(TWordIndex& AWords, int AMin, int AMax, int AMinLength = 5)
{
    for (const auto& [Count, Word] : CountedWords(AWords, AMinLength))
        if (Count >= AMin && Count <= AMax)
            return Word;
    return QStringLiteral("fever");
}

}  // namespace bench
