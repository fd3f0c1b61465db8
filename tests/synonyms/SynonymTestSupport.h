#pragma once
// Small helpers for the synonym tests: compile a synonym text written in the test and run a
// lookup on it.
#include "synonyms/SynonymFileParser.h"
#include "synonyms/SynonymLookup.h"

#include <QString>
#include <QStringList>
#include <memory>

inline std::unique_ptr<TAdvMMSynonymParams> CompileSynonyms(const QString& AText)
{
    auto Params = std::make_unique<TAdvMMSynonymParams>();
    CompileSynonymLines(*Params, AText.split(QLatin1Char('\n')));
    return Params;
}

inline QStringList Strings(const TSortStringList& AList)
{
    QStringList Result;
    for (int I = 0; I < AList.Count(); ++I)
        Result.append(AList.Strings(I));
    return Result;
}

// The lookup's output texts for ATerm (a fresh output list each time).
inline QStringList Lookup(TAdvMMSynonymParams& AParams, const QString& ATerm, uint8_t ALevels = 63, int AWordCount = 1,
                          bool ANoDiacritics = false)
{
    AParams.SynonymsList.Clear();
    LookupSynonyms(AParams, AParams.SynonymsList, ALevels, nullptr, AWordCount, ANoDiacritics, ATerm);
    return Strings(AParams.SynonymsList);
}
