#include "text/FragmentScan.h"

#include "core/Errors.h"
#include "text/PairSort.h"
#include "text/SentenceEnds.h"
#include "text/TextLists.h"
#include "text/TextNormalisation.h"

#include <QCoreApplication>
#include <QtEndian>
#include <algorithm>
#include <limits>
#include <string>
#include <utility>

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "index records are written in host order and must be little-endian");

namespace {

// The simple lower-case mapping of one code unit, as SimpleLowerCase maps it; ASCII without
// a table look-up.
inline char16_t LowerUnit(char16_t AChar)
{
    if (AChar < 0x80)
        return (AChar >= u'A' && AChar <= u'Z') ? static_cast<char16_t>(AChar + (u'a' - u'A')) : AChar;
    return LowerCaseChar(AChar);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TIndexCapture

TIndexCapture::TIndexCapture(TSimpleSortStringList& AWordList, TIntList& AWordListCounter,
                             const TSimpleSortStringList& AExcludeWordList)
    : FWordList(AWordList), FCounter(AWordListCounter)
{
    FWords.Reserve(AWordList.Count() + AExcludeWordList.Count());
    for (int I = 0; I < AWordList.Count(); ++I) {
        TWordTable::TEntry& Entry = FWords.Get(AWordList.Strings(I));
        Entry.WordID = static_cast<int32_t>(AWordList.IntObject(I));
        Entry.HasID = true;
    }
    for (int I = 0; I < AExcludeWordList.Count(); ++I)
        FWords.Get(AExcludeWordList.Strings(I)).Excluded = true;
}

TIndexCapture::~TIndexCapture()
{
    try {
        Commit();
    } catch (...) {
        // Only an allocation failure can end up here; a destructor must not throw.
    }
}

bool TIndexCapture::IsExcluded(QStringView ADCWord) const
{
    const TWordTable::TEntry* Entry = FWords.Find(ADCWord);
    return Entry && Entry->Excluded;
}

int32_t TIndexCapture::AddOccurrence(QStringView ADCWord)
{
    return AddOccurrence(FWords.Get(ADCWord), ADCWord);
}

int32_t TIndexCapture::AddOccurrence(TWordTable::TEntry& AEntry, QStringView ADCWord)
{
    if (!AEntry.HasID) {
        AEntry.WordID = WordCount() + 1;
        AEntry.HasID = true;
        FNewWords.emplace_back(ADCWord.toString(), AEntry.WordID);
    }
    const int32_t WordID = AEntry.WordID;
    while (FCounter.Count() < WordID)
        FCounter.Add(0);
    FCounter.SetItem(WordID - 1, FCounter.Items(WordID - 1) + 1);
    return WordID;
}

void TIndexCapture::Commit()
{
    if (FNewWords.empty())
        return;
    // A few words go in by sorted insertion; many are appended and sorted once. New words are
    // unique and absent from the list, so both give the order of inserting each at once.
    constexpr size_t FewWords = 64;
    const bool WasSorted = FWordList.Sorted();
    if (WasSorted && FNewWords.size() > FewWords)
        FWordList.SetSorted(false);
    FWordList.Reserve(FWordList.Count() + static_cast<int>(FNewWords.size()));
    for (const auto& [Word, WordID] : FNewWords)
        FWordList.AddInt(Word, WordID);
    FNewWords.clear();
    FWordList.SetSorted(WasSorted);
}

// ---------------------------------------------------------------------------------------------
// The scanner
//
// Both modes share the boundary handling (tags, the sentence-end mark, writing markers and
// opening units); each has its own loop over the UTF-16 code units of the body. Capture mode
// builds no output text: it only follows tags and boundaries and collects words, lower-cased
// as they are read, into one reused buffer.

class TFragmentScanner {
public:
    TFragmentScanner(TTextLists& ALists, int32_t ALibId, int32_t AFragId, TIndexCapture* ACapture, const QString& AText)
        : FLists(ALists), FLibId(ALibId), FFragId(AFragId), FCapture(ACapture), FText(AText),
          FData(reinterpret_cast<const char16_t*>(AText.constData()))
    {
        if (FCapture)
            FWord.resize(64);
    }

    // Marker mode: the new text. Capture mode: fills the records and returns a null string.
    QString Run();

private:
    // A sentence or paragraph being written into its record.
    struct TUnit {
        TIndexRecord* Record = nullptr;
        bool Open = false;
        size_t CountIndex = 0;  // index of the PairCount field
        int32_t Pairs = 0;
    };
    enum TKind { Heading, Paragraph, Sentence, KindCount };
    static constexpr char16_t KindLetters[KindCount] = {u'h', u'p', u's'};
    // Only the tag names "p", "br", "h" and "!--^x" matter: longer names are only counted.
    static constexpr int MaxTagName = 5;

    QString Where() const
    {
        return QStringLiteral("\n\r") +
               QCoreApplication::translate("TFragmentScanner", "Library %1, fragment %2").arg(FLibId).arg(FFragId);
    }
    [[noreturn]] void MarkerNumberError(QStringView AMarker) const
    {
        throw EMMError(
            QCoreApplication::translate("TFragmentScanner", "Marker \"%1\" has no valid number").arg(AMarker) +
            Where());
    }
    // The value of a run of decimal digits; false when there is none or it exceeds int32.
    static bool ParseMarkerNumber(const char16_t* ADigits, qsizetype ALength, int32_t& ANumber);
    // The index of the first "</body>" after the body start (-1 if none); sets FHighest.
    qsizetype FindBodyEndAndHighestNumbers();
    // The kind-by-kind search, which raises the error of a faulty marker.
    void FindHighestNumbersByKind();
    // The index of the "-->" that closes the marker comment whose number starts at
    // ANumberStart, -1 when its first ">" is not that of a "-->".
    qsizetype MarkerCommentEnd(qsizetype ANumberStart) const;
    void ScanMarkers();
    void ScanCapture();

    void StartTag(int AIndex);
    // The length of the marker at AIndex, 0 when there is none.
    int MarkerLengthAt(int AIndex) const;
    void TagChar(char16_t AChar);
    void EndTag();
    void SentenceEnd();
    bool NewUnitPending() const { return FNew[Heading] || FNew[Paragraph] || FNew[Sentence]; }
    void WriteMarkers(char16_t AChar);
    void AppendToWord(char16_t AChar)
    {
        if (FWordLength == FWord.size())
            FWord.resize(2 * FWord.size());
        FWord[FWordLength++] = LowerUnit(AChar);
    }
    void EndWord();

    void StartRecord(TIndexRecord& ARecord);
    void FinishRecord(TIndexRecord& ARecord);
    // RecordLength is a 32-bit byte count: a larger record cannot be written.
    static constexpr size_t MaxRecordValues = std::numeric_limits<int32_t>::max() / sizeof(int32_t);
    [[noreturn]] void RecordTooLarge() const;
    void Push(TIndexRecord& ARecord, int32_t AValue);
    void OpenUnit(TUnit& AUnit, int32_t ANumber);
    void CloseUnit(TUnit& AUnit);
    void WritePair(TUnit& AUnit, int32_t AWordID);
    void WriteHeadingPairs(TUnit& AUnit);

    TTextLists& FLists;
    const int32_t FLibId;
    const int32_t FFragId;
    TIndexCapture* const FCapture;
    const QString& FText;
    const char16_t* const FData;

    int FBodyStart = 0;  // first character after "<body>"
    int FLoopEnd = 0;    // first character not scanned
    QString FOut;        // marker mode: the new body
    bool FInTag = false;
    bool FNameOpen = false;
    char16_t FTagName[MaxTagName] = {};  // the first characters of the tag name, as written
    int FTagNameLength = 0;              // its length, counted up to MaxTagName + 1
    std::u16string FTagDigits;
    bool FInOldMarker = false;  // marker mode: inside a marker comment being removed
    bool FNew[KindCount] = {false, false, false};
    bool FGiven[KindCount] = {false, false, false};
    int32_t FGivenNumber[KindCount] = {0, 0, 0};
    int32_t FHighest[KindCount] = {0, 0, 0};
    int FBrCount = 0;
    bool FTagJustEnded = false;
    // Capture mode: the current word, lower-cased (DC form), in a buffer that grows as needed.
    std::vector<char16_t> FWord;
    size_t FWordLength = 0;

    TUnit FSentence;
    TUnit FParagraph;
    bool FHeadingSentence = false;
};

bool TFragmentScanner::ParseMarkerNumber(const char16_t* ADigits, qsizetype ALength, int32_t& ANumber)
{
    if (ALength == 0)
        return false;
    int64_t Value = 0;
    for (qsizetype I = 0; I < ALength; ++I) {
        Value = Value * 10 + (ADigits[I] - u'0');
        if (Value > std::numeric_limits<int32_t>::max())
            return false;
    }
    ANumber = static_cast<int32_t>(Value);
    return true;
}

// One pass over the "<" from the body on finds the first "</body>" and the highest marker
// number of each kind. A text with a marker that stops the scan is searched again kind by
// kind, so that the error raised is the one of the first faulty marker of the first kind
// that has one.
qsizetype TFragmentScanner::FindBodyEndAndHighestNumbers()
{
    const qsizetype Size = FText.size();
    auto StartsAt = [&](qsizetype AAt, QStringView APattern) {
        return AAt + APattern.size() <= Size && QStringView(FData + AAt, APattern.size()) == APattern;
    };
    qsizetype BodyEnd = -1;
    int32_t Highest[KindCount] = {0, 0, 0};
    for (qsizetype At = QStringView(FText).indexOf(u'<', FBodyStart); At >= 0; At = QStringView(FText).indexOf(u'<', At + 1)) {
        if (BodyEnd < 0 && StartsAt(At, u"</body>")) {
            BodyEnd = At;
            continue;
        }
        if (!StartsAt(At, u"<!--^") || At + 5 >= Size)
            continue;
        int Kind = 0;
        while (Kind < KindCount && FData[At + 5] != KindLetters[Kind])
            ++Kind;
        if (Kind == KindCount)
            continue;
        const qsizetype NumberStart = At + 6;
        const qsizetype End = MarkerCommentEnd(NumberStart);
        if (End < 0)
            FindHighestNumbersByKind();  // not closed by "-->": fails there
        bool Decimal = true;
        for (qsizetype I = NumberStart; I < End; ++I)
            Decimal = Decimal && FData[I] >= u'0' && FData[I] <= u'9';
        int32_t Value = 0;
        if (!Decimal)
            continue;
        if (!ParseMarkerNumber(FData + NumberStart, End - NumberStart, Value))
            FindHighestNumbersByKind();  // no valid number: fails there
        Highest[Kind] = std::max(Highest[Kind], Value);
    }
    std::copy(std::begin(Highest), std::end(Highest), FHighest);
    return BodyEnd;
}

// A comment that starts like a marker must end with "-->" at its first ">", as the scan reads
// it as a tag up to there. Otherwise it is refused rather than closed by a later "-->": that
// one may belong to a marker that marker mode moves, and the text it writes would then be
// refused the next time.
qsizetype TFragmentScanner::MarkerCommentEnd(qsizetype ANumberStart) const
{
    const qsizetype Close = QStringView(FText).indexOf(u'>', ANumberStart);
    if (Close < ANumberStart + 2 || FData[Close - 1] != u'-' || FData[Close - 2] != u'-')
        return -1;
    return Close - 2;
}

void TFragmentScanner::FindHighestNumbersByKind()
{
    static const QString Opening = QStringLiteral("<!--^");
    static const QString Closing = QStringLiteral("-->");
    for (int Kind = 0; Kind < KindCount; ++Kind) {
        const QString Prefix = Opening + QChar(KindLetters[Kind]);
        for (qsizetype At = FText.indexOf(Prefix, FBodyStart); At >= 0; At = FText.indexOf(Prefix, At + 1)) {
            const qsizetype NumberStart = At + Prefix.size();
            const qsizetype End = MarkerCommentEnd(NumberStart);
            if (End < 0)
                throw EMMError(
                    QCoreApplication::translate("TFragmentScanner", "Unexpected error evaluating parsing data") +
                    Where());
            bool Decimal = true;
            for (qsizetype I = NumberStart; I < End; ++I)
                Decimal = Decimal && FData[I] >= u'0' && FData[I] <= u'9';
            if (!Decimal)
                continue;
            int32_t Value = 0;
            if (!ParseMarkerNumber(FData + NumberStart, End - NumberStart, Value))
                MarkerNumberError(QStringView(FText).sliced(At, End + Closing.size() - At));
            FHighest[Kind] = std::max(FHighest[Kind], Value);
        }
    }
}

QString TFragmentScanner::Run()
{
    if (FCapture) {
        FSentence.Record = &FCapture->GlobalSMemory;
        FParagraph.Record = &FCapture->GlobalPMemory;
        StartRecord(FCapture->GlobalSMemory);
        StartRecord(FCapture->GlobalPMemory);
    }
    FLists.GlobalHWordIDList.Clear();
    const qsizetype Body = FText.indexOf(QStringLiteral("<body>"));
    if (Body < 0) {
        if (FCapture) {
            FinishRecord(FCapture->GlobalSMemory);
            FinishRecord(FCapture->GlobalPMemory);
            return QString();
        }
        return FText;
    }
    FBodyStart = static_cast<int>(Body) + 6;
    const qsizetype BodyEnd = FindBodyEndAndHighestNumbers();
    // Without "</body>" the last character of the text stays outside the scan.
    FLoopEnd = BodyEnd >= 0 ? static_cast<int>(BodyEnd) : std::max(FBodyStart, static_cast<int>(FText.size()) - 1);

    if (FCapture) {
        ScanCapture();
        EndWord();
        CloseUnit(FSentence);
        CloseUnit(FParagraph);
        FinishRecord(FCapture->GlobalSMemory);
        FinishRecord(FCapture->GlobalPMemory);
        return QString();
    }
    FOut.reserve(FLoopEnd - FBodyStart + 64);
    ScanMarkers();
    return FText.left(FBodyStart) + FOut + FText.mid(FLoopEnd);
}

// Marker mode: every character is copied to the new body, except those of old markers, and
// markers are written in front of the first character of each new unit.
void TFragmentScanner::ScanMarkers()
{
    for (int I = FBodyStart; I < FLoopEnd; ++I) {
        const char16_t C = FData[I];
        if (C == u'<')
            StartTag(I);
        else if (C == u'>' && FInTag)  // a ">" outside a tag is text
            EndTag();
        else if (FInTag)
            TagChar(C);
        else if (C == SentenceEndMark)
            SentenceEnd();

        if (!FInTag && !FTagJustEnded && NewUnitPending() && C > 0x20)
            WriteMarkers(C);
        else if (!FInOldMarker)
            FOut += QChar(C);

        if (!FInTag)
            FInOldMarker = false;
        FTagJustEnded = false;
    }
}

// Capture mode: the same boundaries as marker mode; the characters outside tags, except the
// sentence-end mark, are read for words. Characters inside tags and the ">" that closes a
// tag are not, so only the tags p, br and h end a word.
void TFragmentScanner::ScanCapture()
{
    const TSimpleSortStringList& Entities = FLists.GlobalHTMLEntityList;
    qint64 Chars = 0;
    try {
        for (int I = FBodyStart; I < FLoopEnd; ++I) {
            char16_t C = FData[I];
            if (C == u'<') {
                StartTag(I);
                continue;
            }
            if (FInTag) {
                if (C == u'>')
                    EndTag();
                else
                    TagChar(C);
                continue;
            }
            if (C == SentenceEndMark) {
                SentenceEnd();
                continue;
            }
            if (C > 0x20 && NewUnitPending())
                WriteMarkers(C);
            // A character reference is read as the one character it stands for; the scan
            // goes on after its ";" (its characters can be no tag or boundary).
            TCharacterReference Reference;
            if (C == u'&' && DecodeCharacterReference(FText, I, Entities, Reference)) {
                C = Reference.Char;
                I = Reference.SemicolonIndex;
            }
            ++Chars;
            if (!IsWordChar(C)) {
                if (FWordLength > 0)
                    EndWord();
                continue;
            }
            AppendToWord(C);
            // The rest of a run of word characters in one go: none of them starts a tag, a
            // reference or a boundary, and no unit start is pending.
            if (NewUnitPending())
                continue;
            for (char16_t Next; I + 1 < FLoopEnd && IsWordChar(Next = FData[I + 1]) && Next > 0x20 && Next != u'<' &&
                                Next != u'&' && Next != SentenceEndMark;) {
                AppendToWord(Next);
                ++Chars;
                ++I;
            }
        }
    } catch (...) {
        FCapture->GlobalTempCharCount += Chars;
        throw;
    }
    FCapture->GlobalTempCharCount += Chars;
}

void TFragmentScanner::StartTag(int AIndex)
{
    // A marker that cuts into an unclosed tag stays: without it, that tag would run on over
    // the text after the marker, and a later scan would no longer read that text.
    if (!FCapture && !FInTag && MarkerLengthAt(AIndex) > 0)
        FInOldMarker = true;
    FInTag = true;
    FNameOpen = true;
    FTagNameLength = 0;
    FTagDigits.clear();
}

// Only a marker as this scan writes it ("<!--^", a kind letter, digits, "-->") is removed in
// marker mode. Anything else that starts like one stays as written: removing it up to the
// next ">" would also remove whatever tag or text comes before that ">".
int TFragmentScanner::MarkerLengthAt(int AIndex) const
{
    if (!QStringView(FText).sliced(AIndex).startsWith(u"<!--^"))
        return 0;
    int I = AIndex + 5;
    if (I >= FLoopEnd || (FData[I] != u'h' && FData[I] != u'p' && FData[I] != u's'))
        return 0;
    const int DigitsStart = ++I;
    while (I < FLoopEnd && FData[I] >= u'0' && FData[I] <= u'9')
        ++I;
    if (I == DigitsStart || I + 2 >= FLoopEnd || FData[I] != u'-' || FData[I + 1] != u'-' || FData[I + 2] != u'>')
        return 0;
    return I + 3 - AIndex;
}

void TFragmentScanner::TagChar(char16_t AChar)
{
    const bool Digit = AChar >= u'0' && AChar <= u'9';
    if (FNameOpen) {
        if (Digit || AChar == u' ' || AChar == u'\t' || AChar == u'\r' || AChar == u'\n') {
            FNameOpen = false;
        } else if (FTagNameLength <= MaxTagName) {
            if (FTagNameLength < MaxTagName)
                FTagName[FTagNameLength] = AChar;
            ++FTagNameLength;
        }
    }
    if (Digit)
        FTagDigits += AChar;
}

void TFragmentScanner::EndTag()
{
    FInTag = false;
    FTagJustEnded = true;
    if (FTagNameLength == 0 || FTagNameLength > MaxTagName)
        return;
    char16_t Name[MaxTagName];
    for (int I = 0; I < FTagNameLength; ++I)
        Name[I] = LowerUnit(FTagName[I]);
    if (FTagNameLength == 1 && Name[0] == u'p') {
        FNew[Heading] = false;
        FNew[Paragraph] = true;
        FNew[Sentence] = true;
        EndWord();
    } else if (FTagNameLength == 2 && Name[0] == u'b' && Name[1] == u'r') {
        ++FBrCount;
        FNew[Heading] = false;
        FNew[Paragraph] = false;
        FNew[Sentence] = true;
        EndWord();
    } else if (FTagNameLength == 1 && Name[0] == u'h') {
        FNew[Heading] = true;
        FNew[Paragraph] = true;
        FNew[Sentence] = true;
        EndWord();
        if (FCapture)
            FLists.GlobalHWordIDList.Clear();
    } else if (FTagNameLength == MaxTagName && Name[0] == u'!' && Name[1] == u'-' && Name[2] == u'-' && Name[3] == u'^') {
        for (int Kind = 0; Kind < KindCount; ++Kind) {
            if (Name[4] != KindLetters[Kind])
                continue;
            if (!ParseMarkerNumber(FTagDigits.data(), static_cast<qsizetype>(FTagDigits.size()), FGivenNumber[Kind]))
                MarkerNumberError(QLatin1Char('<') + QStringView(FTagName, MaxTagName).toString() +
                                  QStringView(FTagDigits.data(), static_cast<qsizetype>(FTagDigits.size())).toString() +
                                  QStringLiteral("-->"));
            FGiven[Kind] = true;
        }
    }
}

void TFragmentScanner::SentenceEnd()
{
    FTagJustEnded = true;
    FNew[Heading] = false;
    FNew[Paragraph] = false;
    FNew[Sentence] = true;
}

void TFragmentScanner::WriteMarkers(char16_t AChar)
{
    if (--FBrCount > 0)
        FNew[Paragraph] = true;
    for (int Kind = 0; Kind < KindCount; ++Kind) {
        if (!FNew[Kind])
            continue;
        const int32_t Number = FGiven[Kind] ? FGivenNumber[Kind] : ++FHighest[Kind];
        if (!FCapture) {
            FOut += u"<!--^";
            FOut += QChar(KindLetters[Kind]);
            FOut += QString::number(Number);
            FOut += u"-->";
            continue;
        }
        if (Kind == Paragraph) {
            CloseUnit(FParagraph);
            OpenUnit(FParagraph, Number);
        } else if (Kind == Sentence) {
            CloseUnit(FSentence);
            // Also for the first sentence of a fragment: a heading that opens the text puts
            // its words in front of the units after it, like every other heading.
            FHeadingSentence = FNew[Heading];
            OpenUnit(FSentence, Number);
        }
    }
    if (!FCapture)
        FOut += QChar(AChar);
    for (int Kind = 0; Kind < KindCount; ++Kind) {
        FNew[Kind] = false;
        FGiven[Kind] = false;
    }
    FBrCount = 0;
}

void TFragmentScanner::EndWord()
{
    const qsizetype Length = static_cast<qsizetype>(FWordLength);
    FWordLength = 0;
    if (Length < 2)  // single letters are never indexed
        return;
    // Words before the first boundary belong to no unit that a marker could name.
    if (!FSentence.Open && !FParagraph.Open)
        return;
    TWordTable::TEntry* Entry = FCapture->FWords.Find(FWord.data(), Length);
    if (Entry && Entry->Excluded)
        return;
    ++FCapture->GlobalTempWordCount;
    const QStringView Word(FWord.data(), Length);
    const int32_t WordID = Entry ? FCapture->AddOccurrence(*Entry, Word) : FCapture->AddOccurrence(Word);
    if (FSentence.Open) {
        if (FSentence.Pairs == 0)
            WriteHeadingPairs(FSentence);
        if (FHeadingSentence)
            FLists.GlobalHWordIDList.Add(WordID);
        WritePair(FSentence, WordID);
    }
    if (FParagraph.Open) {
        if (FParagraph.Pairs == 0)
            WriteHeadingPairs(FParagraph);
        WritePair(FParagraph, WordID);
    }
}

// ---------------------------------------------------------------------------------------------
// Records

void TFragmentScanner::StartRecord(TIndexRecord& ARecord)
{
    ARecord.FValues.clear();
    ARecord.FValues.push_back(FLibId);
    ARecord.FValues.push_back(FFragId);
    ARecord.FValues.push_back(0);  // RecordLength, filled in by FinishRecord
}

void TFragmentScanner::FinishRecord(TIndexRecord& ARecord)
{
    ARecord.FValues[2] = ARecord.ByteLength();
}

void TFragmentScanner::RecordTooLarge() const
{
    throw EMMError(QCoreApplication::translate("TFragmentScanner", "Index record too large (more than 2 GB)") +
                   Where());
}

void TFragmentScanner::Push(TIndexRecord& ARecord, int32_t AValue)
{
    if (ARecord.FValues.size() >= MaxRecordValues)
        RecordTooLarge();
    ARecord.FValues.push_back(AValue);
}

void TFragmentScanner::OpenUnit(TUnit& AUnit, int32_t ANumber)
{
    Push(*AUnit.Record, ANumber);
    AUnit.CountIndex = AUnit.Record->FValues.size();
    Push(*AUnit.Record, 0);
    AUnit.Pairs = 0;
    AUnit.Open = true;
}

void TFragmentScanner::CloseUnit(TUnit& AUnit)
{
    if (!AUnit.Open)
        return;
    std::vector<int32_t>& Values = AUnit.Record->FValues;
    Values[AUnit.CountIndex] = AUnit.Pairs;
    SortIndexPairs(Values.data() + AUnit.CountIndex + 1, AUnit.Pairs);
    AUnit.Pairs = 0;
    AUnit.Open = false;
}

void TFragmentScanner::WritePair(TUnit& AUnit, int32_t AWordID)
{
    std::vector<int32_t>& Values = AUnit.Record->FValues;
    if (Values.size() + 2 > MaxRecordValues)
        RecordTooLarge();
    Values.push_back(AWordID);
    Values.push_back(++AUnit.Pairs);
}

void TFragmentScanner::WriteHeadingPairs(TUnit& AUnit)
{
    const TIntList& Heading = FLists.GlobalHWordIDList;
    const int32_t* IDs = Heading.Data();
    for (int I = 0; I < Heading.Count(); ++I)
        WritePair(AUnit, IDs[I]);
}

void ProcessFragmentText(TTextLists& ALists, int32_t ALibId, int32_t AFragId, TIndexCapture* ACapture, QString& AText)
{
    QString Marked = TFragmentScanner(ALists, ALibId, AFragId, ACapture, AText).Run();
    if (!ACapture)
        AText = std::move(Marked);
}
