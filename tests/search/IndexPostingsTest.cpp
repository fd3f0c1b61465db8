// Postings of index images and the search's skipping of records that cannot match: every
// query class must find exactly the fragments a full walk of the units finds.
#include "search/IndexPositions.h"
#include "search/IndexPostings.h"
#include "search/IndexSideTable.h"
#include "search/SearchTestSupport.h"
#include "search/StoreSynonymLookup.h"
#include "synonyms/SynonymFileParser.h"

#include "support/ScriptedUI.h"

#include <QDateTime>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>
#include <map>
#include <numeric>
#include <set>

namespace {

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
    const int32_t Several[] = {1, 2, 2, 3};
    Postings->RecordsWithAnyOf(Several, 4, Records);
    EXPECT_EQ(Records, (std::vector<uint32_t>{0, 15, 22}));
    const int32_t Absent[] = {0, 4, 99};
    Postings->RecordsWithAnyOf(Absent, 3, Records);
    EXPECT_TRUE(Records.empty());
    for (const uint32_t Offset : std::vector<uint32_t>{0, 15, 22})
        EXPECT_GT(Image->Data()[Offset + 2], 0);

    // Units: offsets of their numbers (3 and 9 in the first record, 18, then 25 and 29).
    Postings->UnitsWithAnyOf(Fever, 1, Records);
    EXPECT_EQ(Records, (std::vector<uint32_t>{3, 9}));
    const int32_t ChillThirst[] = {2, 3};
    Postings->UnitsWithAnyOf(ChillThirst, 2, Records);
    EXPECT_EQ(Records, (std::vector<uint32_t>{9, 18, 25}));
    EXPECT_EQ(Postings->RecordOf(9), 0u);
    EXPECT_EQ(Postings->RecordOf(18), 15u);
    EXPECT_EQ(Postings->RecordOf(29), 22u);
    // Walking forward gives the same records, also when an offset goes back.
    TIndexPostings::TRecordWalk Walk(*Postings);
    for (const uint32_t Unit : {3u, 9u, 18u, 25u, 29u, 9u, 29u, 3u, 18u})
        EXPECT_EQ(Walk.RecordOf(Unit), Postings->RecordOf(Unit)) << Unit;

    // Fragments to records and back, without walking the image.
    EXPECT_EQ(Postings->FindRecord(*Image, 1, 10), 0);
    EXPECT_EQ(Postings->FindRecord(*Image, 1, 11), 15);
    EXPECT_EQ(Postings->FindRecord(*Image, 2, 12), 22);
    EXPECT_EQ(Postings->FindRecord(*Image, 2, 10), -1);
    EXPECT_EQ(Postings->FindRecord(*Image, 1, 12), -1);
    int32_t LibId = 0;
    int32_t FragId = 0;
    ASSERT_TRUE(Postings->RecordIds(22, LibId, FragId));
    EXPECT_EQ(std::pair(LibId, FragId), std::pair(2, 12));
    EXPECT_FALSE(Postings->RecordIds(18, LibId, FragId));  // a unit, not a record
    // In one walk: units and offsets past the end are skipped.
    std::vector<std::pair<int32_t, int32_t>> Ids;
    Postings->RecordIdsOf({0, 9, 15, 18, 22, 40}, Ids);
    EXPECT_EQ(Ids, (std::vector<std::pair<int32_t, int32_t>>{{1, 10}, {1, 11}, {2, 12}}));
    Postings->RecordIdsOf({22}, Ids);
    EXPECT_EQ(Ids, (std::vector<std::pair<int32_t, int32_t>>{{2, 12}}));
}

// Records and units holding any of several words: one ascending list without repeats, when
// few offsets lie far apart (merged by sorting) and when many lie close (merged by a bitmap).
TEST(IndexPostingsTest, AnyOfManyWordsSparseAndDense)
{
    TSimpleSortStringList Words;
    QStringList Vocabulary;
    for (int I = 0; I < 40; ++I)
        Vocabulary << QStringLiteral("w%1x").arg(QChar(u'a' + I % 26)) + QString(I / 26 + 1, u'y');
    FillWordList(Words, Vocabulary);  // IDs 1..40
    QRandomGenerator Random(9);
    TIndexBuilder Builder(Words);
    std::vector<std::vector<int>> UnitWords;  // per unit: its word IDs
    for (int Frag = 1; Frag <= 3000; ++Frag) {
        Builder.Record(1, Frag);
        for (int U = 1 + Random.bounded(0, 3); U > 0; --U) {
            QStringList Unit;
            UnitWords.emplace_back();
            // Words 1..4 are rare, the others common.
            for (int W = Random.bounded(0, 5); W > 0; --W) {
                const int Id = Random.bounded(0, 100) < 2 ? 1 + Random.bounded(0, 4) : 5 + Random.bounded(0, 36);
                Unit << Vocabulary[Id - 1];
                UnitWords.back().push_back(Id);
            }
            Builder.Unit(U, Unit.join(QLatin1Char(' ')));
        }
    }
    const TIndexImageRef Image = Builder.Image();
    const auto Postings = PostingsOf(Image);
    ASSERT_TRUE(Postings);
    // The expected records and units by a walk of the image.
    auto Walk = [&](const std::vector<int32_t>& AIds, bool AUnits) {
        return OffsetsHoldingAnyOf(*Image, AIds, AUnits);
    };
    std::vector<int32_t> Rare = {1, 2, 3, 4};
    std::vector<int32_t> Common;
    for (int32_t Id = 5; Id <= 40; ++Id)
        Common.push_back(Id);
    for (const auto* Ids : {&Rare, &Common}) {
        std::vector<uint32_t> Found;
        Postings->RecordsWithAnyOf(Ids->data(), static_cast<int>(Ids->size()), Found);
        EXPECT_EQ(Found, Walk(*Ids, false));
        Postings->UnitsWithAnyOf(Ids->data(), static_cast<int>(Ids->size()), Found);
        EXPECT_EQ(Found, Walk(*Ids, true));
        EXPECT_FALSE(Found.empty());
    }
}

// Units holding every one of several words (and the records with such a unit and without
// some words in it), found by intersecting the words' records first: what a walk of the
// image finds, for rare words (reached by skip entries), common ones, repeats and absent ones.
TEST(IndexPostingsTest, AllOfWordsByRecordsFirst)
{
    TSimpleSortStringList Words;
    QStringList Vocabulary;
    for (int I = 0; I < 12; ++I)
        Vocabulary << QStringLiteral("w%1x").arg(QChar(u'a' + I));
    FillWordList(Words, Vocabulary);  // IDs 1..12
    QRandomGenerator Random(31);
    TIndexBuilder Builder(Words);
    for (int Frag = 1; Frag <= 4000; ++Frag) {
        Builder.Record(1 + Frag % 3, Frag);
        for (int U = 1 + Random.bounded(0, 4); U > 0; --U) {
            QStringList Unit;
            // Words 1 and 2 are rare, 3..6 common, 7..12 in most units.
            for (int W = Random.bounded(0, 6); W > 0; --W) {
                const int Pick = Random.bounded(0, 1000);
                Unit << Vocabulary[Pick < 8 ? Pick % 2 : Pick < 400 ? 2 + Pick % 4 : 6 + Pick % 6];
            }
            Builder.Unit(U, Unit.join(QLatin1Char(' ')));
        }
    }
    const TIndexImageRef Image = Builder.Image();
    const auto Postings = PostingsOf(Image);
    ASSERT_TRUE(Postings);
    // Per unit offset its words, and per unit its record's offset, by a walk of the image.
    std::map<uint32_t, std::set<int32_t>> UnitWords;
    std::map<uint32_t, uint32_t> RecordOfUnit;
    VisitImageUnits(
        *Image, [](const int32_t*, uint32_t) {},
        [&](int32_t AId, int32_t, uint32_t, uint32_t ARecordOffset, uint32_t AUnitOffset) {
            UnitWords[AUnitOffset].insert(AId);
            RecordOfUnit[AUnitOffset] = ARecordOffset;
            return true;
        });
    struct TCase {
        std::vector<int32_t> All, None;
    };
    const TCase Cases[] = {{{1, 7}, {}},  {{3, 4}, {}},      {{7, 8, 9}, {}}, {{1, 2}, {}},     {{2, 2}, {}},
                           {{5}, {}},     {{4}, {8}},        {{7}, {3, 1}},   {{3, 9}, {10}},   {{1}, {99}},
                           {{99, 3}, {}}, {{6, 11}, {6}},    {{12}, {7, 8}}};
    for (const TCase& Case : Cases) {
        std::vector<uint32_t> ExpectedUnits, ExpectedRecords;
        for (const auto& Entry : UnitWords) {
            const uint32_t Unit = Entry.first;
            const auto& Ids = Entry.second;
            const auto Has = [&Ids](int32_t AId) { return Ids.count(AId) > 0; };
            if (!std::all_of(Case.All.begin(), Case.All.end(), Has))
                continue;
            if (Case.None.empty())
                ExpectedUnits.push_back(Unit);
            if (std::none_of(Case.None.begin(), Case.None.end(), Has) &&
                (ExpectedRecords.empty() || ExpectedRecords.back() != RecordOfUnit[Unit]))
                ExpectedRecords.push_back(RecordOfUnit[Unit]);
        }
        std::vector<uint32_t> Found;
        if (Case.None.empty()) {
            Postings->UnitsWithAll(Case.All.data(), int(Case.All.size()), Found);
            EXPECT_EQ(Found, ExpectedUnits) << Case.All.front();
        }
        Postings->RecordsWithUnitOf(Case.All.data(), int(Case.All.size()), Case.None.data(), int(Case.None.size()), Found);
        EXPECT_EQ(Found, ExpectedRecords) << Case.All.front();
    }
}

// Lists of flagged values (a unit list, a unit's positions) passed over eight bytes at a
// time: every list ends where it was written and counts its values, for values of one to
// five bytes, lists that cross eight-byte boundaries and streams that end inside a list.
TEST(IndexPostingsTest, FlaggedListsArePassedWhereTheyEnd)
{
    QRandomGenerator Random(5);
    std::vector<uint8_t> Stream;
    std::vector<std::pair<size_t, uint32_t>> Lists;  // per list: where it ends, its values
    for (int L = 0; L < 3000; ++L) {
        const uint32_t Count = 1 + Random.bounded(0u, L % 7 == 0 ? 30u : 4u);
        for (uint32_t V = 0; V < Count; ++V) {
            // Mostly small steps, some of every longer size.
            const int Bits = Random.bounded(0, 10) < 6 ? 6 : Random.bounded(1, 32);
            const uint64_t Value = Random.generate64() & ((uint64_t(1) << Bits) - 1);
            AppendVarint(Stream, (Value << 1) | (V + 1 < Count ? 1 : 0));
        }
        Lists.emplace_back(Stream.size(), Count);
    }
    const uint8_t* At = Stream.data();
    const uint8_t* End = Stream.data() + Stream.size();
    for (const auto& [ListEnd, Count] : Lists) {
        uint32_t Values = 0;
        ASSERT_TRUE(PassFlaggedList(At, End, Values));
        ASSERT_EQ(size_t(At - Stream.data()), ListEnd);
        ASSERT_EQ(Values, Count);
    }
    uint32_t Values = 0;
    EXPECT_FALSE(PassFlaggedList(At, End, Values));
    // A stream cut inside its last list, anywhere in its last value or before it.
    for (size_t Cut = 1; Cut <= 9; ++Cut) {
        const size_t LastStart = Lists[Lists.size() - 2].first;
        if (Stream.size() - Cut <= LastStart)
            break;
        const uint8_t* From = Stream.data() + LastStart;
        Values = 0;
        EXPECT_FALSE(PassFlaggedList(From, End - Cut, Values)) << Cut;
    }
}

// A fragment stored twice: its unit list is that of the first record, as a walk finds it.
TEST(IndexPostingsTest, UnitListOfARepeatedFragmentIsThatOfItsFirstRecord)
{
    TSearchFixture F;
    FillWordList(F.WordList, {"fever", "chill"});
    const TIndexImageRef Image = TIndexBuilder(F.WordList)
                                     .Record(3, 7).Unit(1, "chill").Unit(2, "fever")
                                     .Record(1, 1).Unit(1, "fever")
                                     .Record(3, 7).Unit(5, "fever").Unit(6, "fever chill")
                                     .Image();
    F.SetPackage(1, Image, Image);
    TParsedQuery Data;
    ASSERT_TRUE(F.Parse(Data, "fever"));
    TIntList Units;
    EXPECT_EQ(EvaluateSearch(Data, F.Settings, F.Index(), 1, 3, 7, Units), 1);
    EXPECT_EQ(Units[0], 2);
    EXPECT_EQ(EvaluateSearch(Data, F.Settings, F.Index(), 1, 3, 8, Units), 0);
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
        F.Environment.SynonymDeepLevelIndex = &Depth;
        F.Environment.DefaultNearSearchValue = 2;
        QRandomGenerator Random(7);
        for (int MMId = 1; MMId <= 2; ++MMId) {
            TIndexBuilder Sentences(F.WordList);
            TIndexBuilder Paragraphs(F.WordList);
            for (int32_t Frag = 1; Frag <= FragmentsPerPackage; ++Frag) {
                Sentences.Record(1, Frag);
                Paragraphs.Record(1, Frag);
                Fragments.push_back({MMId, 1, Frag});
                const int UnitCount = Random.bounded(1, 5);
                QStringList All;
                for (int U = 1; U <= UnitCount; ++U) {
                    QStringList Unit;
                    // Mostly rare words: many records hold no query word at all.
                    for (int W = Random.bounded(0, 6); W > 0; --W)
                        Unit << Vocabulary[Random.bounded(0, 100) < 70 ? 8 : Random.bounded(0, 8)];
                    Sentences.Unit(U, Unit.join(QLatin1Char(' ')));
                    Paragraphs.Unit(U, Unit.join(QLatin1Char(' ')));
                    All << Unit;
                }
            }
            F.SetPackage(MMId, Sentences.Image(), Paragraphs.Image());
            Bytes.push_back({Sentences.Bytes(), Paragraphs.Bytes()});
        }
    }

    // Every query in every scope: the hits of the fixture's images.
    std::vector<std::vector<THit>> SearchAll(const TSearchIndex& AIndex, const QStringList& AQueries)
    {
        std::vector<std::vector<THit>> Result;
        for (const QString& Query : AQueries) {
            for (const int32_t Scope : {SearchInSentences, SearchInParagraphs, SearchInWholeText}) {
                TParsedQuery Data;
                TRecordingSink Sink;
                if (F.Parse(Data, Query, Scope))
                    EvaluateSearch(Data, F.Settings, AIndex, Sink);
                Result.push_back(Sink.Hits);
            }
        }
        return Result;
    }

    // Writes the fixture's index files into ADir (sentence and paragraph file per package).
    void WriteFiles(const QTemporaryDir& ADir)
    {
        for (size_t P = 0; P < Bytes.size(); ++P) {
            for (const bool Sentences : {true, false}) {
                QFile File(Sentences ? SentenceIndexFileName(ADir.path(), int(P) + 1)
                                     : ParagraphIndexFileName(ADir.path(), int(P) + 1));
                ASSERT_TRUE(File.open(QIODevice::WriteOnly));
                File.write(Sentences ? Bytes[P].first : Bytes[P].second);
            }
        }
    }

    // The images of ADir as the search loads them; their postings saved (true) or built.
    // The fixture's files written into ADir and mapped into ALoaded; CutPackageOne then cuts
    // package 1's files to nothing underneath the mappings.
    void WriteAndMap(const QTemporaryDir& ADir, TSearchFixture& ALoaded)
    {
        WriteFiles(ADir);
        ALoaded.Compiled = F.Compiled;
        std::vector<bool> SavedFlags;
        LoadFiles(ADir, true, ALoaded.Sentences, ALoaded.Paragraphs, SavedFlags);
    }
    static void CutPackageOne(const QTemporaryDir& ADir)
    {
        ASSERT_TRUE(QFile::resize(SentenceIndexFileName(ADir.path(), 1), 0));
        ASSERT_TRUE(QFile::resize(ParagraphIndexFileName(ADir.path(), 1), 0));
    }
    void LoadFiles(const QTemporaryDir& ADir, bool AMap, std::vector<TIndexImageRef>& ASentences,
                   std::vector<TIndexImageRef>& AParagraphs, std::vector<bool>& ASaved)
    {
        TScriptedUI UI;
        TIndexLimits Limits;
        Limits.MaxWordId = F.WordList.Count();
        ASaved.clear();
        for (int MMId = 1; MMId <= int(Bytes.size()); ++MMId) {
            ASSERT_TRUE(LoadSearchIndexImage(ASentences, MMId, SentenceIndexFileName(ADir.path(), MMId), Limits, UI, AMap));
            ASSERT_TRUE(LoadSearchIndexImage(AParagraphs, MMId, ParagraphIndexFileName(ADir.path(), MMId), Limits, UI, AMap));
            for (const auto* Images : {&ASentences, &AParagraphs}) {
                const TIndexImageRef& Image = (*Images)[size_t(MMId) - 1];
                EXPECT_EQ(Image->MappedFile() != nullptr, AMap);
                ASaved.push_back(PostingsOf(Image)->Saved());
            }
        }
        EXPECT_TRUE(UI.Errors.isEmpty()) << UI.Errors.join("; ").toStdString();
    }

    // A saved table's header (AHeaderSize bytes) and body (after the seal and the chunk
    // checksums).
    static std::pair<QByteArray, QByteArray> ReadTable(const QString& AFileName, qsizetype AHeaderSize)
    {
        QFile File(AFileName);
        EXPECT_TRUE(File.open(QIODevice::ReadOnly));
        const QByteArray Bytes = File.readAll();
        TSideTableSeal Seal{};
        if (Bytes.size() >= AHeaderSize + qsizetype(sizeof Seal))
            std::memcpy(&Seal, Bytes.constData() + AHeaderSize, sizeof Seal);
        EXPECT_LE(qsizetype(Seal.BodyBytes), Bytes.size());
        return {Bytes.left(AHeaderSize), Bytes.right(qsizetype(Seal.BodyBytes))};
    }
    static void Replace(const QString& AFileName, const QByteArray& ABytes)
    {
        QFile File(AFileName);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
        File.write(ABytes);
    }
    static QByteArray ReadFile(const QString& AFileName)
    {
        QFile File(AFileName);
        EXPECT_TRUE(File.open(QIODevice::ReadOnly));
        return File.readAll();
    }
    // Random 32-bit values into ABytes from AValues up to AStream, random bytes from AStream.
    static void Scramble(QByteArray& ABytes, qsizetype AValues, qsizetype AStream, QRandomGenerator& ARandom)
    {
        for (qsizetype I = AValues; I + 4 <= AStream; I += 4) {
            const uint32_t Value = ARandom.bounded(0, 4) == 0 ? ARandom.generate() : ARandom.bounded(0u, 3000u);
            std::memcpy(ABytes.data() + I, &Value, 4);
        }
        for (qsizetype I = AStream; I < ABytes.size(); ++I)
            ABytes[I] = char(ARandom.bounded(0, 256));
    }
    // Writes a table with its checksums made anew: garbage that the checksums let pass.
    static void WriteSealed(const QString& AFileName, const QByteArray& AHeader, const QByteArray& ABody)
    {
        WriteSideTable(AFileName, AHeader.constData(), size_t(AHeader.size()), ABody.constData(), size_t(ABody.size()));
    }

    std::vector<THit> Reference(TParsedQuery& AData)
    {
        std::vector<THit> Hits;
        TIntList Units;
        for (const THit& Hit : Fragments)
            if (EvaluateSearch(AData, F.Settings, F.Index(), Hit.MMId, Hit.LibId, Hit.FragId, Units) > 0)
                Hits.push_back(Hit);
        return Hits;
    }

    int FragmentsPerPackage = 150;
    TSearchFixture F;
    std::vector<std::pair<QByteArray, QByteArray>> Bytes;  // per package: sentence and paragraph file
    TAdvMMSynonymParams Params;
    int Depth = 0;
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
            for (const uint8_t Levels : {uint8_t(0), uint8_t(1)}) {
                SCOPED_TRACE(testing::Message() << Query << " scope " << Scope << " levels " << int(Levels));
                TParsedQuery Data;
                F.Settings.SynonymTriggerLevels = Levels;
                TRecordingSink Sink;
                if (F.Parse(Data, QString::fromUtf8(Query), Scope))
                    EvaluateSearch(Data, F.Settings, F.Index(), Sink);
                const std::vector<THit> Expected = Reference(Data);
                EXPECT_EQ(Sink.Hits, Expected);
                Matched += Expected.empty() ? 0 : 1;
            }
        }
    }
    EXPECT_GT(Matched, 80);  // the fixture gives most queries something to find
}

// Plain AND / OR / NOT queries are answered from the postings alone; random ones over the
// fixture's words and word forms must find exactly what the walk of every unit finds.
TEST_F(SkippingRecordsTest, PlainQueriesFromPostingsFindWhatAFullWalkFinds)
{
    const QStringList Terms = {"fever", "chill", "thirst", "sore", "throat", "heat", "head", "Hea", "ead", "eaD", "nothing"};
    QRandomGenerator Random(11);
    int Matched = 0;
    for (int Q = 0; Q < 150; ++Q) {
        QStringList Batches;
        for (int B = Random.bounded(1, 4); B > 0; --B) {
            QStringList Batch;
            for (int T = Random.bounded(1, 4); T > 0; --T)
                Batch << (Random.bounded(0, 3) == 0 ? QStringLiteral("-") : QString()) + Terms[Random.bounded(0, int(Terms.size()))];
            Batches << Batch.join(QLatin1Char(' '));
        }
        const QString Query = Batches.join(QStringLiteral(" + "));
        for (const int32_t Scope : {SearchInSentences, SearchInParagraphs, SearchInWholeText}) {
            SCOPED_TRACE(testing::Message() << Query.toStdString() << " scope " << Scope);
            TParsedQuery Data;
            TRecordingSink Sink;
            if (!F.Parse(Data, Query, Scope))
                continue;  // no query word in the word list: nothing is searched
            EvaluateSearch(Data, F.Settings, F.Index(), Sink);
            const std::vector<THit> Expected = Reference(Data);
            EXPECT_EQ(Sink.Hits, Expected);
            Matched += Expected.empty() ? 0 : 1;
        }
    }
    EXPECT_GT(Matched, 150);
}

// The same hits from images read into memory, mapped, with postings built on loading and
// with the postings table saved by an earlier load.
TEST_F(SkippingRecordsTest, MappedReadSavedAndRebuiltGiveTheSameHits)
{
    const QStringList Queries = {"fever", "fever chill", "fever -chill", "-chill + thirst", "fever /1 chill",
                                 "Hea", "sore throat", "heat", "fever chill -thirst + head -sore", "fever + -heat"};
    const std::vector<std::vector<THit>> Expected = SearchAll(F.Index(), Queries);
    QTemporaryDir Dir;
    WriteFiles(Dir);
    for (const bool Map : {true, false}) {
        for (const bool Saved : {false, true}) {
            SCOPED_TRACE(testing::Message() << "mapped " << Map << " saved " << Saved);
            if (!Saved) {
                for (int MMId = 1; MMId <= 2; ++MMId) {
                    QFile::remove(TIndexPostings::TableFileName(SentenceIndexFileName(Dir.path(), MMId)));
                    QFile::remove(TIndexPostings::TableFileName(ParagraphIndexFileName(Dir.path(), MMId)));
                }
            }
            TSearchFixture Loaded;
            Loaded.Compiled = F.Compiled;
            std::vector<bool> SavedFlags;
            LoadFiles(Dir, Map, Loaded.Sentences, Loaded.Paragraphs, SavedFlags);
            EXPECT_EQ(SavedFlags, std::vector<bool>(4, Saved));
            EXPECT_EQ(SearchAll(Loaded.Index(), Queries), Expected);
        }
    }
}

// A table that does not belong to the index file as it is now is never read: the postings
// are built again from the file (and saved anew), and the hits stay those of the file.
TEST_F(SkippingRecordsTest, TablesThatDoNotBelongToTheFileAreRebuilt)
{
    const QStringList Queries = {"fever", "fever chill", "fever -chill + thirst", "Hea"};
    const std::vector<std::vector<THit>> Expected = SearchAll(F.Index(), Queries);
    QTemporaryDir Dir;
    WriteFiles(Dir);
    {
        TSearchFixture Loaded;
        std::vector<bool> SavedFlags;
        LoadFiles(Dir, true, Loaded.Sentences, Loaded.Paragraphs, SavedFlags);  // saves the tables
    }
    const QString Index = SentenceIndexFileName(Dir.path(), 1);
    const QString Table = TIndexPostings::TableFileName(Index);
    QFile TableFile(Table);
    ASSERT_TRUE(TableFile.open(QIODevice::ReadOnly));
    const QByteArray Good = TableFile.readAll();
    TableFile.close();
    QFile OtherFile(TIndexPostings::TableFileName(SentenceIndexFileName(Dir.path(), 2)));
    ASSERT_TRUE(OtherFile.open(QIODevice::ReadOnly));
    const QByteArray Other = OtherFile.readAll();

    const struct {
        const char* Why;
        std::function<void()> Damage;
    } Cases[] = {
        {"truncated table", [&] { Replace(Table, Good.left(Good.size() / 2)); }},
        {"header only", [&] { Replace(Table, Good.left(64)); }},
        {"empty table", [&] { Replace(Table, QByteArray()); }},
        {"foreign table (another index file's)", [&] { Replace(Table, Other); }},
        {"not a table", [&] { Replace(Table, QByteArray(Good.size(), 'x')); }},
        {"index file written anew after the table", [&] {
             Replace(Table, Good);
             Replace(Index, Bytes[0].first);
         }},
        {"index file changed in place after the table", [&] {
             Replace(Table, Good);
             QFile File(Index);
             ASSERT_TRUE(File.open(QIODevice::ReadWrite));
             const QDateTime Modified = File.fileTime(QFileDevice::FileModificationTime);
             File.write(Bytes[0].first.left(4));
             File.flush();
             ASSERT_TRUE(File.setFileTime(Modified.addSecs(10), QFileDevice::FileModificationTime));
         }},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Why);
        Case.Damage();
        TSearchFixture Loaded;
        Loaded.Compiled = F.Compiled;
        std::vector<bool> SavedFlags;
        LoadFiles(Dir, true, Loaded.Sentences, Loaded.Paragraphs, SavedFlags);
        EXPECT_FALSE(SavedFlags[0]);  // the sentence table of package 1 was built, not read
        EXPECT_EQ(SearchAll(Loaded.Index(), Queries), Expected);
        QFile Rewritten(Table);
        ASSERT_TRUE(Rewritten.open(QIODevice::ReadOnly));
        EXPECT_EQ(Rewritten.size(), Good.size());  // saved again for the next process
    }
}

// NEAR chains of plain terms read the word-positions table saved beside each index file: a
// saved table gives the hits a built one gives; one that does not belong to the file as it
// is now (cut, foreign, the index written anew) is built again; one whose header belongs but
// whose body is garbage never leads the search outside the image.
TEST_F(SkippingRecordsTest, PositionsTablesSavedStaleOrGarbage)
{
    const QStringList Queries = {"fever /1 chill", "chill />2 fever /0 thirst", "head /<3 fever", "fever /0 fever",
                                 "fever /1 -chill", "-head /<3 fever"};
    const std::vector<std::vector<THit>> Expected = SearchAll(F.Index(), Queries);
    size_t Found = 0;
    for (const auto& Hits : Expected)
        Found += Hits.size();
    EXPECT_GT(Found, 20u);
    QTemporaryDir Dir;
    WriteFiles(Dir);
    const QString Index = SentenceIndexFileName(Dir.path(), 1);
    const QString Table = TIndexPositions::TableFileName(Index);
    auto Search = [&] {
        TSearchFixture Loaded;
        Loaded.Compiled = F.Compiled;
        std::vector<bool> SavedFlags;
        LoadFiles(Dir, true, Loaded.Sentences, Loaded.Paragraphs, SavedFlags);
        return SearchAll(Loaded.Index(), Queries);
    };
    EXPECT_EQ(Search(), Expected);  // builds and saves the tables
    ASSERT_TRUE(QFile::exists(Table));
    EXPECT_EQ(Search(), Expected);  // reads them
    QFile TableFile(Table);
    ASSERT_TRUE(TableFile.open(QIODevice::ReadOnly));
    const QByteArray Good = TableFile.readAll();
    TableFile.close();
    QFile OtherFile(TIndexPositions::TableFileName(SentenceIndexFileName(Dir.path(), 2)));
    ASSERT_TRUE(OtherFile.open(QIODevice::ReadOnly));
    const QByteArray Other = OtherFile.readAll();
    const struct {
        const char* Why;
        std::function<void()> Damage;
    } Cases[] = {
        {"truncated table", [&] { Replace(Table, Good.left(Good.size() / 2)); }},
        {"header only", [&] { Replace(Table, Good.left(56)); }},
        {"foreign table (another index file's)", [&] { Replace(Table, Other); }},
        {"index file written anew after the table", [&] {
             Replace(Table, Good);
             Replace(Index, Bytes[0].first);
         }},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Why);
        Case.Damage();
        EXPECT_EQ(Search(), Expected);
    }
    // Garbage in the skip offsets and the positions stream of a table whose header belongs,
    // sealed with checksums that match (a table damaged before it was written): the search stays
    // inside the table and the image (the sanitizer build checks every read) and reports only
    // fragments the image holds.
    EXPECT_EQ(Search(), Expected);  // a good table again
    uint32_t WordSlots = 0;
    qsizetype StreamSize = 0;
    {
        auto [Header, Bytes] = ReadTable(Table, 56);
        uint32_t Counts[3];  // word slots, skip entries, stream bytes
        std::memcpy(Counts, Header.constData() + 40, sizeof Counts);
        const auto [W, S, P] = Counts;
        WordSlots = W;
        StreamSize = P;
        const qsizetype Skips = 4 * (qsizetype(W) + 1);
        const qsizetype Stream = Skips + 4 * qsizetype(S);
        ASSERT_EQ((Stream + P + 3) / 4 * 4, Bytes.size());
        QRandomGenerator Random(3);
        Scramble(Bytes, Skips, Stream, Random);
        WriteSealed(Table, Header, Bytes);
    }
    TSearchFixture Garbage;
    Garbage.Compiled = F.Compiled;
    std::vector<bool> SavedFlags;
    LoadFiles(Dir, true, Garbage.Sentences, Garbage.Paragraphs, SavedFlags);
    for (const auto& Hits : SearchAll(Garbage.Index(), Queries))
        for (const THit& Hit : Hits)
            EXPECT_NE(std::find(Fragments.begin(), Fragments.end(), Hit), Fragments.end());
    // Every word's walk to its end over the damaged table stays inside it: no more positions
    // than the stream has bytes, each position read (the sanitizer build checks the reads).
    const std::shared_ptr<const TIndexPositions> Damaged =
        TIndexPositions::OpenSaved(Garbage.Sentences[0], PostingsOf(Garbage.Sentences[0]));
    ASSERT_TRUE(Damaged);
    uint64_t Sum = 0;
    for (int32_t Word = 0; Word <= static_cast<int32_t>(WordSlots); ++Word) {
        TIndexPositions::TWordWalk Walk(*Damaged, Word);
        qsizetype Positions = 0;
        for (bool On = Walk.SeekTo(0); On; On = Walk.Unit() != UINT32_MAX && Walk.SeekTo(Walk.Unit() + 1)) {
            Positions += Walk.Positions().size();
            Sum = std::accumulate(Walk.Positions().begin(), Walk.Positions().end(), Sum + Walk.Shift());
        }
        EXPECT_LE(Positions, StreamSize) << "word " << Word;  // a byte at least for each
    }
    RecordProperty("damaged table, sum of positions read", std::to_string(Sum));
}

// Damage to a saved table (a flipped bit in its body or header, a zeroed 4 KiB block, a cut,
// another index's table copied over it) is found by its checksums: every search, in search
// and unit-list mode, gives the answers of the fixture's images, and the table is built and
// saved again once the damage was read.
// Tables of several 4 KiB chunks each.
class LargerSkippingRecordsTest : public SkippingRecordsTest {
protected:
    void SetUp() override
    {
        FragmentsPerPackage = 1500;
        SkippingRecordsTest::SetUp();
    }
};

TEST_F(LargerSkippingRecordsTest, DamagedTablesAreRebuiltWithTheSameAnswers)
{
    const QStringList Queries = {"fever", "fever chill", "fever -chill + thirst", "Hea", "fever /1 chill",
                                 "chill />2 fever /0 thirst", "head /<3 fever", "fever /1 -chill", "sore throat"};
    const std::vector<std::vector<THit>> Expected = SearchAll(F.Index(), Queries);
    // The unit lists of every hit of every query, in every scope.
    auto UnitLists = [&](const TSearchIndex& AIndex) {
        std::vector<std::vector<int>> Lists;
        size_t Search = 0;
        for (const QString& Query : Queries) {
            for (const int32_t Scope : {SearchInSentences, SearchInParagraphs, SearchInWholeText}) {
                TParsedQuery Data;
                const std::vector<THit>& Hits = Expected[Search++];
                if (!F.Parse(Data, Query, Scope))
                    continue;
                for (const THit& Hit : Hits) {
                    TIntList Units;
                    EvaluateSearch(Data, F.Settings, AIndex, Hit.MMId, Hit.LibId, Hit.FragId, Units);
                    Lists.emplace_back();
                    for (int I = 0; I < Units.Count(); ++I)
                        Lists.back().push_back(Units[I]);
                }
            }
        }
        return Lists;
    };
    const std::vector<std::vector<int>> ExpectedUnits = UnitLists(F.Index());
    QTemporaryDir Dir;
    WriteFiles(Dir);
    {
        TSearchFixture Loaded;
        Loaded.Compiled = F.Compiled;
        std::vector<bool> SavedFlags;
        LoadFiles(Dir, true, Loaded.Sentences, Loaded.Paragraphs, SavedFlags);
        SearchAll(Loaded.Index(), Queries);  // saves the positions tables too
    }
    const struct {
        const char* Why;
        std::function<QByteArray(const QByteArray& AGood, const QByteArray& AOther)> Damage;
    } Damages[] = {
        {"a bit flipped in the body", [](QByteArray ABytes, const QByteArray&) {
             ABytes[ABytes.size() * 2 / 3] = char(ABytes[ABytes.size() * 2 / 3] ^ 0x10);
             return ABytes;
         }},
        {"a bit flipped in the header", [](QByteArray ABytes, const QByteArray&) {
             ABytes[44] = char(ABytes[44] ^ 0x01);
             return ABytes;
         }},
        {"a 4 KiB block zeroed", [](QByteArray ABytes, const QByteArray&) {
             const qsizetype From = std::min<qsizetype>(ABytes.size() / 3, ABytes.size() - 4096);
             std::memset(ABytes.data() + From, 0, 4096);
             return ABytes;
         }},
        {"cut", [](const QByteArray& ABytes, const QByteArray&) { return ABytes.left(ABytes.size() * 3 / 4); }},
        {"another index's table", [](const QByteArray&, const QByteArray& AOther) { return AOther; }},
    };
    for (const bool Positions : {false, true}) {
        for (const bool Sentences : {true, false}) {
            const auto TableOf = [&](int AMMId) {
                const QString Index =
                    Sentences ? SentenceIndexFileName(Dir.path(), AMMId) : ParagraphIndexFileName(Dir.path(), AMMId);
                return Positions ? TIndexPositions::TableFileName(Index) : TIndexPostings::TableFileName(Index);
            };
            const QString Table = TableOf(1);
            const QByteArray Good = ReadFile(Table);
            ASSERT_GT(Good.size(), 2 * 4096) << "the fixture's tables span several chunks";
            const QByteArray Other = ReadFile(TableOf(2));
            for (const auto& Damage : Damages) {
                SCOPED_TRACE(testing::Message() << Damage.Why << " in " << Table.toStdString());
                Replace(Table, Damage.Damage(Good, Other));
                TSearchFixture Loaded;
                Loaded.Compiled = F.Compiled;
                std::vector<bool> SavedFlags;
                LoadFiles(Dir, true, Loaded.Sentences, Loaded.Paragraphs, SavedFlags);
                EXPECT_EQ(SearchAll(Loaded.Index(), Queries), Expected);
                EXPECT_EQ(UnitLists(Loaded.Index()), ExpectedUnits);
                // Damage that the queries did not read is found by reading every word.
                const TIndexImageRef& Image = (Sentences ? Loaded.Sentences : Loaded.Paragraphs)[0];
                std::vector<int32_t> AllWords(size_t(F.WordList.Count()) + 1);
                std::iota(AllWords.begin(), AllWords.end(), 0);
                std::vector<uint32_t> Found;
                PostingsOf(Image)->UnitsWithAnyOf(AllWords.data(), int(AllWords.size()), Found);
                PostingsOf(Image)->RecordsWithAnyOf(AllWords.data(), int(AllWords.size()), Found);
                for (const int32_t Word : AllWords)
                    TIndexPositions::TWordWalk(*PositionsOf(Image), Word);
                RebuildDamagedPostings(Image);
                RebuildDamagedPositions(Image);
                EXPECT_EQ(ReadFile(Table), Good);  // built and saved again
            }
        }
    }
}

// A mapped index file cut underneath a running program: the search goes on without a crash,
// and the hits read from that package (zeros in place of its records) are left out. (Plain
// queries, answered from the postings table alone, do not read the image.)
TEST_F(SkippingRecordsTest, FileCutWhileMappedLeavesItsPackageOut)
{
    const QStringList Queries = {"fever /1 chill", "-chill", "thirst /2 head", "-chill /1 fever"};
    QTemporaryDir Dir;
    TSearchFixture Loaded;
    WriteAndMap(Dir, Loaded);
    const std::vector<std::vector<THit>> Before = SearchAll(Loaded.Index(), Queries);
    CutPackageOne(Dir);
    const std::vector<std::vector<THit>> After = SearchAll(Loaded.Index(), Queries);
    EXPECT_GT(Loaded.Sentences[0]->Faults() + Loaded.Paragraphs[0]->Faults(), 0);
    EXPECT_EQ(Loaded.Sentences[1]->Faults() + Loaded.Paragraphs[1]->Faults(), 0);
    ASSERT_EQ(After.size(), Before.size());
    for (size_t I = 0; I < Before.size(); ++I) {
        std::vector<THit> Package2;
        std::copy_if(Before[I].begin(), Before[I].end(), std::back_inserter(Package2),
                     [](const THit& AHit) { return AHit.MMId == 2; });
        EXPECT_EQ(After[I], Package2) << I;
    }
}

// A prefix that brings many words into a NEAR chain (decided on the candidate units rather
// than by a walk per word of the positions table), and the forms met while typing it that
// leave a NEAR term without a partner (answered at once): each finds what the unit-list walk
// of every fragment finds, in every scope.
TEST(NearChainOfManyWordsTest, FindsWhatTheUnitWalkOfEveryFragmentFinds)
{
    TSearchFixture F;
    QStringList Vocabulary = {"fever", "thirst"};
    for (const QChar A : QStringLiteral("abcdef"))
        for (const QChar B : QStringLiteral("abcdefgh"))
            Vocabulary << QStringLiteral("ch") + A + B;
    FillWordList(F.WordList, Vocabulary);
    QRandomGenerator Random(17);
    TIndexBuilder Sentences(F.WordList);
    TIndexBuilder Paragraphs(F.WordList);
    std::vector<THit> Fragments;
    for (int32_t Frag = 1; Frag <= 200; ++Frag) {
        Sentences.Record(1, Frag);
        Paragraphs.Record(1, Frag);
        Fragments.push_back({1, 1, Frag});
        for (int U = Random.bounded(1, 4); U > 0; --U) {
            QStringList Unit;
            for (int W = Random.bounded(1, 7); W > 0; --W)
                Unit << Vocabulary[Random.bounded(0, 100) < 40 ? Random.bounded(0, 2) : Random.bounded(0, int(Vocabulary.size()))];
            Sentences.Unit(U, Unit.join(QLatin1Char(' ')));
            Paragraphs.Unit(U, Unit.join(QLatin1Char(' ')));
        }
    }
    F.SetPackage(1, Sentences.Image(), Paragraphs.Image());
    QStringList Queries = {"Ch /1 THIRST", "-FEVER /2 Cha", "Chb /2 FEVER /2 THIRST"};
    for (const QString& Typed : {QStringLiteral("FEVER /3 Ch"), QStringLiteral("THIRST /2 -Cha")})
        for (qsizetype K = 1; K <= Typed.size(); ++K)
            Queries << Typed.left(K);
    int Matched = 0;
    int Unmatchable = 0;
    for (const QString& Query : Queries)
        for (const int32_t Scope : {SearchInSentences, SearchInParagraphs, SearchInWholeText}) {
            SCOPED_TRACE(testing::Message() << Query.toStdString() << " scope " << Scope);
            TParsedQuery Data;
            TRecordingSink Sink;
            if (!F.Parse(Data, Query, Scope))
                continue;
            Unmatchable += QueryCannotMatch(Data) ? 1 : 0;
            EvaluateSearch(Data, F.Settings, F.Index(), Sink);
            std::vector<THit> Expected;
            TIntList Units;
            for (const THit& Hit : Fragments)
                if (EvaluateSearch(Data, F.Settings, F.Index(), Hit.MMId, Hit.LibId, Hit.FragId, Units) > 0)
                    Expected.push_back(Hit);
            EXPECT_EQ(Sink.Hits, Expected);
            Matched += Expected.empty() ? 0 : 1;
        }
    EXPECT_GT(Matched, 20);
    EXPECT_GT(Unmatchable, 3);
    TParsedQuery Wide;
    ASSERT_TRUE(F.Parse(Wide, QStringLiteral("FEVER /3 Ch")));
    EXPECT_GT(Wide.WIDList.Count(), 40);  // past the words a chain walks in the positions table
}

// A package whose libraries are all disabled is not read: its files cut underneath fault no
// page of it, and the other package's hits stay as they were.
TEST_F(SkippingRecordsTest, APackageWithEveryLibraryDisabledIsNotRead)
{
    const QStringList Queries = {"fever /1 chill", "-chill", "thirst /2 head", "-chill /1 fever", "fever", "heat chill"};
    QTemporaryDir Dir;
    TSearchFixture Loaded;
    WriteAndMap(Dir, Loaded);
    TSearchIndex Index = Loaded.Index();
    Index.LibraryEnabled = [](int AMMId, int) { return AMMId != 1; };
    Index.AnyLibraryEnabled = [](int AMMId) { return AMMId != 1; };
    const std::vector<std::vector<THit>> Before = SearchAll(Index, Queries);
    CutPackageOne(Dir);
    EXPECT_EQ(SearchAll(Index, Queries), Before);
    EXPECT_EQ(Loaded.Sentences[0]->Faults() + Loaded.Paragraphs[0]->Faults(), 0);
    EXPECT_FALSE(std::all_of(Before.begin(), Before.end(), [](const std::vector<THit>& AHits) { return AHits.empty(); }));
}

// A table whose header belongs to the file but whose offsets are garbage must not make the
// search read outside the image.
TEST_F(SkippingRecordsTest, GarbageOffsetsInASavedTableStayInsideTheImage)
{
    QTemporaryDir Dir;
    WriteFiles(Dir);
    {
        TSearchFixture Loaded;
        std::vector<bool> SavedFlags;
        LoadFiles(Dir, true, Loaded.Sentences, Loaded.Paragraphs, SavedFlags);
    }
    QRandomGenerator Random(5);
    for (int MMId = 1; MMId <= 2; ++MMId) {
        for (const QString& Index : {SentenceIndexFileName(Dir.path(), MMId), ParagraphIndexFileName(Dir.path(), MMId)}) {
            const QString TableName = TIndexPostings::TableFileName(Index);
            auto [Header, Bytes] = ReadTable(TableName, 72);
            // Body: LibIds[L], RecordStarts[R], (LibId, FragId, offset)[R], (LibId, FragId)[R],
            // three start lists [W + 1], skips[3 S], then the streams: the records' offsets, the
            // skips and the streams get random values, sealed with matching checksums.
            uint32_t Counts[7];
            std::memcpy(Counts, Header.constData() + 44, sizeof Counts);
            const auto [L, R, ImageEnd, W, S, RecordBytes, UnitBytes] = Counts;
            const qsizetype Keys = 4 * (qsizetype(L) + qsizetype(R));
            const qsizetype Skips = Keys + 20 * qsizetype(R) + 12 * (qsizetype(W) + 1);
            const qsizetype Streams = Skips + 12 * qsizetype(S);
            ASSERT_EQ((Streams + RecordBytes + UnitBytes + 3) / 4 * 4, Bytes.size());
            ASSERT_GT(ImageEnd, R);
            for (qsizetype I = 0; I < qsizetype(R); ++I) {
                const uint32_t Value = Random.bounded(0u, 3000u);
                std::memcpy(Bytes.data() + Keys + 12 * I + 8, &Value, 4);
            }
            Scramble(Bytes, Skips, Streams, Random);
            WriteSealed(TableName, Header, Bytes);
        }
    }
    // The scrambled tables are read (their headers belong to the files); every offset is
    // checked before it is read at, so the search stays inside the images.
    TSearchFixture Loaded;
    Loaded.Compiled = F.Compiled;
    std::vector<bool> SavedFlags;
    LoadFiles(Dir, true, Loaded.Sentences, Loaded.Paragraphs, SavedFlags);
    EXPECT_EQ(SavedFlags, std::vector<bool>(4, true));
    const auto Hits = SearchAll(Loaded.Index(), {"fever", "fever chill", "fever -chill", "-chill", "Hea", "fever /1 chill"});
    EXPECT_EQ(Hits.size(), 18u);
    TIntList Units;
    TParsedQuery Data;
    ASSERT_TRUE(F.Parse(Data, "fever", SearchInWholeText));
    for (const THit& Hit : Fragments)
        EvaluateSearch(Data, F.Settings, Loaded.Index(), Hit.MMId, Hit.LibId, Hit.FragId, Units);
}

}  // namespace
