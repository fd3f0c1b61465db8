#include "search/WordMatching.h"

#include "core/SortStringLists.h"
#include "text/TextNormalisation.h"

TWordMatchRule WordMatchRule(bool AFirstUpper, bool ALastUpper)
{
    if (AFirstUpper)
        return ALastUpper ? TWordMatchRule::Exact : TWordMatchRule::Prefix;
    return ALastUpper ? TWordMatchRule::Suffix : TWordMatchRule::Substring;
}

TWordMatchRule WordMatchRuleOf(const QString& AText)
{
    return WordMatchRule(HasFirstUpperCase(AText), HasLastUpperCase(AText));
}

int FindFirstPrefixMatch(const TSortStringList& AList, const QString& AText)
{
    // The entries that begin with AText form one block in code-unit order, starting at the
    // first entry not below AText.
    int Low = 0;
    int High = AList.Count();
    while (Low < High) {
        const int Mid = Low + (High - Low) / 2;
        if (QStringView(AList.Strings(Mid)).compare(AText) < 0)
            Low = Mid + 1;
        else
            High = Mid;
    }
    if (Low < AList.Count() && AList.Strings(Low).startsWith(AText))
        return Low;
    return -1;
}

int FindNextWordMatch(const TSortStringList& AList, const QString& AText, int AStart, TWordMatchRule ARule)
{
    if (AText.isEmpty() || AStart < 0 || AStart >= AList.Count())
        return -1;
    switch (ARule) {
    case TWordMatchRule::Prefix:
    case TWordMatchRule::Exact: {
        const int Index = AStart == 0 ? FindFirstPrefixMatch(AList, AText) : AStart;
        if (Index < 0)
            return -1;
        const QString& Word = AList.Strings(Index);
        if (!Word.startsWith(AText))
            return -1;
        // The whole word for the exact rule, from the first entry on: the entry found by
        // the prefix search may be a longer word when the word itself is not in the list.
        if (ARule == TWordMatchRule::Exact && Word.size() != AText.size())
            return -1;
        return Index;
    }
    case TWordMatchRule::Substring:
        for (int I = AStart; I < AList.Count(); ++I)
            if (AList.Strings(I).contains(AText))
                return I;
        return -1;
    case TWordMatchRule::Suffix:
        for (int I = AStart; I < AList.Count(); ++I) {
            const QString& Word = AList.Strings(I);
            const qsizetype At = Word.indexOf(AText);
            if (At >= 0 && At + AText.size() == Word.size())
                return I;
        }
        return -1;
    }
    return -1;
}
