// The side tables beside an index file, the posting table "<index>.pst" and the word positions
// "<index>.wps", as the search opens and reads them: a fixed index file (300 fragments over 24
// words) with its tables as built, damaged as the input says, then loaded as the search loads
// it and searched in every scope, in search and unit-list mode, and every word's postings and
// positions read.
// Input: one byte of settings (bit 0: damage the posting table, bit 1: the positions table,
// bit 2: seal the damaged bytes again, with checksums that match them), then edits of 6 bytes
// each: an operation (0: xor the byte at the offset with the value, 1: zero 4096 bytes from the
// offset, 2: cut the file at the offset), a little-endian uint32 offset (modulo the size) and
// the value.
// Property checked beside the sanitizers: damage that is not sealed again never changes an
// answer (the checksums find it and the tables are built again).
#include "FuzzSupport.h"
#include "search/IndexPositions.h"
#include "search/IndexPostings.h"
#include "search/IndexSideTable.h"
#include "search/SearchTestSupport.h"
#include "support/ScriptedUI.h"

#include <QFile>
#include <QRandomGenerator>
#include <cstring>

namespace {

const char* const Queries[] = {"w1", "w2 w3 + -w4", "w5 /2 w6", "w7 /> w8 -w9", "w1 w2", "w3 /1 w3", "-w10 /2 w11"};
constexpr int32_t Scopes[] = {SearchInSentences, SearchInParagraphs, SearchInWholeText};

TSearchFixture* Search = nullptr;
QString IndexFile;
QByteArray GoodPostings;
QByteArray GoodPositions;
std::vector<std::vector<THit>>* Expected = nullptr;
std::vector<std::vector<int>>* ExpectedUnits = nullptr;

QByteArray ReadAll(const QString& AFileName)
{
    QFile File(AFileName);
    if (!File.open(QIODevice::ReadOnly))
        Fuzz::Fail("cannot read a table", AFileName);
    return File.readAll();
}

// The answers of every query in every scope over the loaded image, and the unit lists of
// their hits.
void Answers(const TIndexImageRef& AImage, std::vector<std::vector<THit>>& AHits, std::vector<std::vector<int>>& AUnits)
{
    Search->SetPackage(1, AImage, AImage);
    for (const char* Query : Queries) {
        for (const int32_t Scope : Scopes) {
            TParsedQuery Data;
            TRecordingSink Sink;
            if (Search->Parse(Data, QString::fromLatin1(Query), Scope))
                EvaluateSearch(Data, Search->Settings, Search->Index(), Sink);
            for (const THit& Hit : Sink.Hits) {
                TIntList Units;
                EvaluateSearch(Data, Search->Settings, Search->Index(), Hit.MMId, Hit.LibId, Hit.FragId, Units);
                AUnits.emplace_back();
                for (int I = 0; I < Units.Count(); ++I)
                    AUnits.back().push_back(Units[I]);
            }
            AHits.push_back(std::move(Sink.Hits));
        }
    }
    Search->SetPackage(1, nullptr, nullptr);
}

// Every reader of both tables over every word, the record walks and look-ups.
void ReadEverything(const TIndexImageRef& AImage)
{
    const std::shared_ptr<const TIndexPostings> Postings = PostingsOf(AImage);
    if (!Postings)
        return;
    std::vector<int32_t> Words;
    for (int32_t Id = -1; Id <= Search->WordList.Count() + 1; ++Id)
        Words.push_back(Id);
    std::vector<uint32_t> Found, Units;
    Postings->RecordsWithAnyOf(Words.data(), int(Words.size()), Found);
    Postings->UnitsWithAnyOf(Words.data(), int(Words.size()), Units);
    TIndexPostings::TRecordWalk Walk(*Postings);
    for (const uint32_t Unit : Units) {
        const uint32_t Record = Walk.RecordOf(Unit);
        int32_t LibId = 0, FragId = 0;
        if (Walk.RecordIds(LibId, FragId))
            Postings->FindRecord(*AImage, LibId, FragId);
        std::vector<uint32_t> InRecord;
        Postings->UnitsWithAnyOfIn(Words.data(), int(Words.size()), Record + 3,
                                   Walk.RecordEnd(static_cast<uint32_t>(AImage->IntCount())), InRecord);
    }
    std::vector<std::pair<int32_t, int32_t>> Ids;
    Postings->RecordIdsOf(Found, Ids);
    if (const std::shared_ptr<const TIndexPositions> Positions = PositionsOf(AImage)) {
        for (const int32_t Word : Words) {
            TIndexPositions::TWordWalk WordWalk(*Positions, Word);
            for (bool On = WordWalk.SeekTo(0); On; On = WordWalk.SeekTo(WordWalk.Unit() + 1))
                if (WordWalk.Unit() == UINT32_MAX)
                    break;
        }
    }
}

// AGood damaged by the edits; with ASeal its checksums made anew for the damaged bytes.
QByteArray Damaged(const QByteArray& AGood, const uint8_t* AEdits, size_t ASize)
{
    QByteArray Bytes = AGood;
    for (size_t At = 0; At + 6 <= ASize && !Bytes.isEmpty(); At += 6) {
        uint32_t Offset = 0;
        std::memcpy(&Offset, AEdits + At + 1, 4);
        Offset %= uint32_t(Bytes.size());
        const uint8_t Value = AEdits[At + 5];
        switch (AEdits[At] % 3) {
        case 0:
            Bytes[Offset] = char(Bytes[Offset] ^ char(Value));
            break;
        case 1:
            std::memset(Bytes.data() + Offset, 0, size_t(std::min<qsizetype>(4096, Bytes.size() - Offset)));
            break;
        default:
            Bytes.truncate(Offset);
            break;
        }
    }
    return Bytes;
}

void WriteTable(const QString& AFileName, const QByteArray& ABytes, qsizetype AHeaderSize, bool ASeal)
{
    if (!ASeal || ABytes.size() < AHeaderSize + qsizetype(sizeof(TSideTableSeal))) {
        Fuzz::WriteFile(AFileName, ABytes);
        return;
    }
    TSideTableSeal Seal;
    std::memcpy(&Seal, ABytes.constData() + AHeaderSize, sizeof Seal);
    const qsizetype Body = std::min<qsizetype>(qsizetype(std::min<uint64_t>(Seal.BodyBytes, uint64_t(ABytes.size()))),
                                               ABytes.size() - AHeaderSize - qsizetype(sizeof Seal));
    WriteSideTable(AFileName, ABytes.constData(), size_t(AHeaderSize), ABytes.constData() + ABytes.size() - Body,
                   size_t(Body));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* AArgc, char*** AArgv)
{
    Fuzz::InitQt(AArgc, AArgv);
    Search = new TSearchFixture;
    const QStringList Words = NumberedWords(24);
    FillWordList(Search->WordList, Words);
    Search->Environment.DefaultNearSearchValue = 2;
    // Common and rare words, in enough records that the common ones have skip entries.
    QRandomGenerator Random(17);
    TIndexBuilder Builder(Search->WordList);
    for (int32_t Frag = 1; Frag <= 300; ++Frag) {
        Builder.Record(Frag % 3, Frag);
        for (int U = Random.bounded(1, 5); U > 0; --U) {
            QStringList Unit;
            for (int W = Random.bounded(0, 8); W > 0; --W)
                Unit << Words[Random.bounded(0, 100) < 60 ? Random.bounded(0, 4) : Random.bounded(0, 24)];
            Builder.Unit(U, Unit.join(QLatin1Char(' ')));
        }
    }
    IndexFile = Fuzz::ScratchFile(QStringLiteral("mmsindex.idx"));
    Fuzz::WriteFile(IndexFile, Builder.Bytes());
    const TIndexImageRef Image = TIndexImage::LoadFromFile(IndexFile);
    WriteSideTables(IndexFile);
    GoodPostings = ReadAll(TIndexPostings::TableFileName(IndexFile));
    GoodPositions = ReadAll(TIndexPositions::TableFileName(IndexFile));
    Expected = new std::vector<std::vector<THit>>;
    ExpectedUnits = new std::vector<std::vector<int>>;
    Answers(Image, *Expected, *ExpectedUnits);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize)
{
    if (ASize < 1)
        return 0;
    const uint8_t Settings = AData[0];
    const bool Seal = Settings & 4;
    const QString PostingsFile = TIndexPostings::TableFileName(IndexFile);
    const QString PositionsFile = TIndexPositions::TableFileName(IndexFile);
    WriteTable(PostingsFile, Settings & 1 ? Damaged(GoodPostings, AData + 1, ASize - 1) : GoodPostings, 72, Seal);
    WriteTable(PositionsFile, Settings & 2 ? Damaged(GoodPositions, AData + 1, ASize - 1) : GoodPositions, 56, Seal);

    TScriptedUI UI;
    TIndexLimits Limits;
    Limits.MaxWordId = Search->WordList.Count();
    std::vector<TIndexImageRef> Images;
    if (!LoadSearchIndexImage(Images, 1, IndexFile, Limits, UI))
        Fuzz::Fail("the index file did not load", UI.Errors.join(QStringLiteral("; ")));
    std::vector<std::vector<THit>> Hits;
    std::vector<std::vector<int>> Units;
    Answers(Images[0], Hits, Units);
    if (!Seal && (Hits != *Expected || Units != *ExpectedUnits))
        Fuzz::Fail("damage that the checksums should find changed an answer");
    ReadEverything(Images[0]);
    return 0;
}
