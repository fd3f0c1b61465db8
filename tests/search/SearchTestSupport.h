#pragma once
// Fixtures of the search tests: a word list written as words, index images built from
// fragments whose units are given as text, and a sink that records every hit.
#include "search/MatchEvaluation.h"
#include "search/QueryParser.h"

#include <QByteArray>
#include <QStringList>
#include <algorithm>
#include <tuple>
#include <vector>

// A sorted DC word list; word IDs in the order given (1, 2, ...).
// The record offsets (AUnits false) or unit offsets (true) of the image that hold any of
// AIds, in image order, found by a plain walk of the image: what the posting lists must give.
inline std::vector<uint32_t> OffsetsHoldingAnyOf(const TIndexImage& AImage, const std::vector<int32_t>& AIds, bool AUnits)
{
    std::vector<uint32_t> Result;
    const int32_t* Data = AImage.Data();
    for (const int32_t* Record = Data; Record[0] != -1; Record += Record[2] / 4)
        for (const int32_t* Unit = Record + 3; Unit < Record + Record[2] / 4; Unit += 2 + 2 * Unit[1])
            for (int32_t K = 0; K < Unit[1]; ++K)
                if (std::find(AIds.begin(), AIds.end(), Unit[2 + 2 * K]) != AIds.end()) {
                    const auto Offset = static_cast<uint32_t>((AUnits ? Unit : Record) - Data);
                    if (Result.empty() || Result.back() != Offset)
                        Result.push_back(Offset);
                    break;
                }
    return Result;
}

inline void FillWordList(TSimpleSortStringList& AList, const QStringList& AWords)
{
    AList.Clear();
    AList.SetSorted(false);
    for (int I = 0; I < AWords.size(); ++I)
        AList.AddInt(AWords[I], I + 1);
    AList.SetDuplicates(TDuplicates::Accept);
    AList.SetSorted(true);
}

// The words "w1" .. "w<ACount>" (IDs 1 .. ACount in a list filled from them).
inline QStringList NumberedWords(int ACount)
{
    QStringList Words;
    for (int I = 1; I <= ACount; ++I)
        Words << QStringLiteral("w%1").arg(I);
    return Words;
}

// Builds an index file: records of units, each unit a text of words from the word list;
// a word's position is its ordinal in the unit, pairs are sorted by word ID.
class TIndexBuilder {
public:
    explicit TIndexBuilder(const TSimpleSortStringList& AWordList) : FWordList(AWordList) {}

    TIndexBuilder& Record(int32_t ALibId, int32_t AFragId)
    {
        FRecords.push_back({ALibId, AFragId, {}});
        return *this;
    }
    TIndexBuilder& Unit(int32_t ANumber, const QString& AText)
    {
        std::vector<std::pair<int32_t, int32_t>> Pairs;
        int32_t Position = 0;
        for (const QString& Word : AText.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            int Index = -1;
            if (!FWordList.Find(Word, Index))
                throw std::runtime_error("word not in the test word list");
            Pairs.emplace_back(static_cast<int32_t>(FWordList.IntObject(Index)), ++Position);
        }
        std::stable_sort(Pairs.begin(), Pairs.end(), [](auto& A, auto& B) { return A.first < B.first; });
        std::get<2>(FRecords.back()).push_back({ANumber, Pairs});
        return *this;
    }
    QByteArray Bytes() const
    {
        std::vector<int32_t> Values;
        for (const auto& [LibId, FragId, Units] : FRecords) {
            const size_t Start = Values.size();
            Values.insert(Values.end(), {LibId, FragId, 0});
            for (const auto& [Number, Pairs] : Units) {
                Values.push_back(Number);
                Values.push_back(static_cast<int32_t>(Pairs.size()));
                for (const auto& [WordId, Position] : Pairs) {
                    Values.push_back(WordId);
                    Values.push_back(Position);
                }
            }
            Values[Start + 2] = static_cast<int32_t>((Values.size() - Start) * 4);
        }
        return QByteArray(reinterpret_cast<const char*>(Values.data()), static_cast<qsizetype>(Values.size() * 4));
    }
    TIndexImageRef Image() const { return TIndexImage::FromBytes(Bytes(), QStringLiteral("test.idx")); }

private:
    using TUnit = std::pair<int32_t, std::vector<std::pair<int32_t, int32_t>>>;
    const TSimpleSortStringList& FWordList;
    std::vector<std::tuple<int32_t, int32_t, std::vector<TUnit>>> FRecords;
};

struct THit {
    int MMId;
    int LibId;
    int FragId;
    bool operator==(const THit&) const = default;
};

class TRecordingSink : public TSearchHitSink {
public:
    std::vector<THit> Hits;
    void AddSearchResult(int AMMId, int AFragId, int ALibId) override
    {
        Hits.push_back({AMMId, ALibId, AFragId});
    }
};

// One package (MMId 1) or more, with the same images for both scopes unless given.
struct TSearchFixture {
    TSimpleSortStringList WordList;
    TIntList Compiled;
    std::vector<TIndexImageRef> Sentences;
    std::vector<TIndexImageRef> Paragraphs;
    TSearchEnvironment Environment;
    // The settings of every Parse and Evaluate: with diacritics, no synonym levels; the scope
    // is set by Parse.
    TSearchSettings Settings = NoSynonymLevels();

    static TSearchSettings NoSynonymLevels()
    {
        TSearchSettings Result;
        Result.SynonymTriggerLevels = 0;
        return Result;
    }
    void SetPackage(int AMMId, TIndexImageRef ASentences, TIndexImageRef AParagraphs)
    {
        if (Sentences.size() < static_cast<size_t>(AMMId)) {
            Sentences.resize(static_cast<size_t>(AMMId));
            Paragraphs.resize(static_cast<size_t>(AMMId));
        }
        Sentences[static_cast<size_t>(AMMId) - 1] = std::move(ASentences);
        Paragraphs[static_cast<size_t>(AMMId) - 1] = std::move(AParagraphs);
        if (Compiled.IndexOf(AMMId) < 0)
            Compiled.Add(AMMId);
    }
    TSearchIndex Index() const
    {
        TSearchIndex Result;
        Result.CompiledMMPackIDList = &Compiled;
        Result.SentenceImages = &Sentences;
        Result.ParagraphImages = &Paragraphs;
        return Result;
    }
    // Parses AQuery for AData (word list and Settings' scope set here) and returns the parse result.
    bool Parse(TParsedQuery& AData, const QString& AQuery, int32_t AScope = SearchInSentences)
    {
        AData.CurrentWordList = &WordList;
        Settings.SearchMatchType = AScope;
        return ParseSearchQuery(AData, Settings, AQuery, Environment);
    }
    // Parses and evaluates in search mode; the hits in order.
    std::vector<THit> Search(const QString& AQuery, int32_t AScope = SearchInSentences)
    {
        TParsedQuery Data;
        TRecordingSink Sink;
        if (Parse(Data, AQuery, AScope))
            EvaluateSearch(Data, Settings, Index(), Sink);
        return Sink.Hits;
    }
    // The FragIds found, in order.
    std::vector<int> Frags(const QString& AQuery, int32_t AScope = SearchInSentences)
    {
        std::vector<int> Result;
        for (const THit& Hit : Search(AQuery, AScope))
            Result.push_back(Hit.FragId);
        return Result;
    }
};
