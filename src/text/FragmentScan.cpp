#include "text/FragmentScan.h"

#include "core/Errors.h"
#include "text/SentenceEnds.h"
#include "text/TextLists.h"
#include "text/TextNormalisation.h"

#include <QtEndian>
#include <limits>
#include <utility>

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "index records are written in host order and must be little-endian");

// ---------------------------------------------------------------------------------------------
// TIndexCapture

TIndexCapture::TIndexCapture(TSimpleSortStringList& AWordList, TIntList& AWordListCounter,
                             const TSimpleSortStringList& AExcludeWordList)
    : FWordList(AWordList), FCounter(AWordListCounter)
{
    FIDs.reserve(AWordList.Count());
    for (int I = 0; I < AWordList.Count(); ++I)
        FIDs.insert(AWordList.Strings(I), static_cast<int32_t>(AWordList.IntObject(I)));
    for (int I = 0; I < AExcludeWordList.Count(); ++I)
        FExcluded.insert(AExcludeWordList.Strings(I));
}

TIndexCapture::~TIndexCapture()
{
    try {
        Commit();
    } catch (...) {
        // Only an allocation failure can end up here; a destructor must not throw.
    }
}

int32_t TIndexCapture::AddOccurrence(const QString& ADCWord)
{
    auto It = FIDs.constFind(ADCWord);
    int32_t WordID;
    if (It != FIDs.constEnd()) {
        WordID = It.value();
    } else {
        WordID = WordCount() + 1;
        FNewWords.emplace_back(ADCWord, WordID);
        FIDs.insert(ADCWord, WordID);
    }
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

class TFragmentScanner {
public:
    TFragmentScanner(TTextLists& ALists, int32_t ALibId, int32_t AFragId, TIndexCapture* ACapture, const QString& AText)
        : FLists(ALists), FLibId(ALibId), FFragId(AFragId), FCapture(ACapture), FText(AText)
    {
    }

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

    QString Where() const
    {
        return QStringLiteral("\n\rLibrary %1, fragment %2").arg(FLibId).arg(FFragId);
    }
    [[noreturn]] void MarkerNumberError(QStringView AMarker) const
    {
        throw EMMError(QStringLiteral("Marker \"%1\" has no valid number").arg(AMarker) + Where());
    }
    int32_t MarkerNumber(QStringView ADigits, QStringView AMarker) const;
    void FindHighestNumbers();
    void Step(int AIndex);
    void WriteMarkers(QChar AChar);
    void ScanForWords(int AIndex, QChar AChar);
    void EndWord();

    void StartRecord(TIndexRecord& ARecord);
    void FinishRecord(TIndexRecord& ARecord);
    void Push(TIndexRecord& ARecord, int32_t AValue);
    void OpenUnit(TUnit& AUnit, int32_t ANumber);
    void CloseUnit(TUnit& AUnit);
    void WritePair(TUnit& AUnit, int32_t AWordID);
    void WriteHeadingPairs(TUnit& AUnit);
    static void SortPairs(int32_t* APairs, int AL, int AR);

    TTextLists& FLists;
    const int32_t FLibId;
    const int32_t FFragId;
    TIndexCapture* const FCapture;
    const QString& FText;

    int FBodyStart = 0;  // first character after "<body>"
    int FLoopEnd = 0;    // first character not scanned
    QString FOut;
    bool FInTag = false;
    bool FNameOpen = false;
    QString FTagName;
    QString FTagDigits;
    bool FInOldMarker = false;
    bool FNew[KindCount] = {false, false, false};
    bool FGiven[KindCount] = {false, false, false};
    int32_t FGivenNumber[KindCount] = {0, 0, 0};
    int32_t FHighest[KindCount] = {0, 0, 0};
    int FBrCount = 0;
    bool FTagJustEnded = false;
    QString FWord;
    int FSkip = 0;  // capture: characters of a decoded reference end before this index

    TUnit FSentence;
    TUnit FParagraph;
    bool FHeadingSentence = false;
};

int32_t TFragmentScanner::MarkerNumber(QStringView ADigits, QStringView AMarker) const
{
    bool Ok = false;
    const qlonglong Value = ADigits.toLongLong(&Ok, 10);
    if (ADigits.isEmpty() || !Ok || Value < 0 || Value > std::numeric_limits<int32_t>::max())
        MarkerNumberError(AMarker);
    return static_cast<int32_t>(Value);
}

void TFragmentScanner::FindHighestNumbers()
{
    static const QString Opening = QStringLiteral("<!--^");
    static const QString Closing = QStringLiteral("-->");
    for (int Kind = 0; Kind < KindCount; ++Kind) {
        const QString Prefix = Opening + QChar(KindLetters[Kind]);
        for (qsizetype At = FText.indexOf(Prefix, FBodyStart); At >= 0; At = FText.indexOf(Prefix, At + 1)) {
            const qsizetype NumberStart = At + Prefix.size();
            const qsizetype End = FText.indexOf(Closing, NumberStart);
            if (End < 0)
                throw EMMError(QStringLiteral("Unexpected error evaluating parsing data") + Where());
            const QStringView Number = QStringView(FText).sliced(NumberStart, End - NumberStart);
            bool Decimal = true;
            for (const QChar C : Number)
                Decimal = Decimal && C >= u'0' && C <= u'9';
            if (!Decimal)
                continue;
            const int32_t Value = MarkerNumber(Number, QStringView(FText).sliced(At, End + Closing.size() - At));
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
        }
        return FText;
    }
    FBodyStart = static_cast<int>(Body) + 6;
    const qsizetype BodyEnd = FText.indexOf(QStringLiteral("</body>"), FBodyStart);
    // Without "</body>" the last character of the text stays outside the scan.
    FLoopEnd = BodyEnd >= 0 ? static_cast<int>(BodyEnd) : std::max(FBodyStart, static_cast<int>(FText.size()) - 1);
    FindHighestNumbers();

    FOut.reserve(FLoopEnd - FBodyStart + 64);
    for (int I = FBodyStart; I < FLoopEnd; ++I)
        Step(I);
    EndWord();
    if (FCapture) {
        CloseUnit(FSentence);
        CloseUnit(FParagraph);
        FinishRecord(FCapture->GlobalSMemory);
        FinishRecord(FCapture->GlobalPMemory);
    }
    return FText.left(FBodyStart) + FOut + FText.mid(FLoopEnd);
}

void TFragmentScanner::Step(int AIndex)
{
    const QChar C = FText[AIndex];
    if (C == u'<') {
        FInTag = true;
        FNameOpen = true;
        FTagName.clear();
        FTagDigits.clear();
        if (FLoopEnd - AIndex > 3 && QStringView(FText).sliced(AIndex).startsWith(u"<!--^"))
            FInOldMarker = true;
    } else if (C == u'>' && FInTag) {  // a ">" outside a tag is text
        FInTag = false;
        FTagJustEnded = true;
        // Only the names "p", "br", "h" and "!--^x" matter; longer ones are not lower-cased.
        const QString Name = FTagName.size() <= 5 ? SimpleLowerCase(FTagName) : QString();
        if (Name == u"p") {
            FNew[Heading] = false;
            FNew[Paragraph] = true;
            FNew[Sentence] = true;
            EndWord();
        } else if (Name == u"br") {
            ++FBrCount;
            FNew[Heading] = false;
            FNew[Paragraph] = false;
            FNew[Sentence] = true;
            EndWord();
        } else if (Name == u"h") {
            FNew[Heading] = true;
            FNew[Paragraph] = true;
            FNew[Sentence] = true;
            EndWord();
            if (FCapture)
                FLists.GlobalHWordIDList.Clear();
        } else if (Name.size() == 5 && Name.startsWith(u"!--^")) {
            for (int Kind = 0; Kind < KindCount; ++Kind)
                if (Name[4] == KindLetters[Kind]) {
                    FGivenNumber[Kind] = MarkerNumber(FTagDigits, QLatin1Char('<') + FTagName + FTagDigits + QStringLiteral("-->"));
                    FGiven[Kind] = true;
                }
        }
    } else if (FInTag) {
        const bool Digit = C >= u'0' && C <= u'9';
        if (FNameOpen) {
            if (Digit || C == u' ' || C == u'\t' || C == u'\r' || C == u'\n')
                FNameOpen = false;
            else
                FTagName += C;
        }
        if (Digit)
            FTagDigits += C;
    } else if (C == QChar(SentenceEndMark)) {
        FTagJustEnded = true;
        FNew[Heading] = false;
        FNew[Paragraph] = false;
        FNew[Sentence] = true;
    }

    if (!FInTag && !FTagJustEnded && (FNew[Heading] || FNew[Paragraph] || FNew[Sentence]) && C.unicode() > 0x20)
        WriteMarkers(C);
    else if (!FInOldMarker)
        FOut += C;

    if (FCapture && !FInTag && !FTagJustEnded)
        ScanForWords(AIndex, C);

    if (!FInTag)
        FInOldMarker = false;
    FTagJustEnded = false;
}

void TFragmentScanner::WriteMarkers(QChar AChar)
{
    if (--FBrCount > 0)
        FNew[Paragraph] = true;
    for (int Kind = 0; Kind < KindCount; ++Kind) {
        if (!FNew[Kind])
            continue;
        const int32_t Number = FGiven[Kind] ? FGivenNumber[Kind] : ++FHighest[Kind];
        FOut += u"<!--^";
        FOut += QChar(KindLetters[Kind]);
        FOut += QString::number(Number);
        FOut += u"-->";
        if (!FCapture)
            continue;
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
    FOut += AChar;
    for (int Kind = 0; Kind < KindCount; ++Kind) {
        FNew[Kind] = false;
        FGiven[Kind] = false;
    }
    FBrCount = 0;
}

void TFragmentScanner::ScanForWords(int AIndex, QChar AChar)
{
    if (AIndex < FSkip)
        return;  // inside a reference already decoded
    char16_t Ch = AChar.unicode();
    TCharacterReference Reference;
    if (Ch == u'&' && DecodeCharacterReference(FText, AIndex, FLists.GlobalHTMLEntityList, Reference)) {
        Ch = Reference.Char;
        FSkip = Reference.SemicolonIndex + 1;
    }
    ++FCapture->GlobalTempCharCount;
    if (IsWordChar(Ch))
        FWord += QChar(Ch);
    else
        EndWord();
}

void TFragmentScanner::EndWord()
{
    if (FWord.size() < 2) {  // single letters are never indexed
        FWord.clear();
        return;
    }
    const QString Word = DCForm(FWord);
    FWord.clear();
    // Words before the first boundary belong to no unit that a marker could name.
    if (!FCapture || FCapture->IsExcluded(Word) || (!FSentence.Open && !FParagraph.Open))
        return;
    ++FCapture->GlobalTempWordCount;
    const int32_t WordID = FCapture->AddOccurrence(Word);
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

void TFragmentScanner::Push(TIndexRecord& ARecord, int32_t AValue)
{
    // RecordLength is a 32-bit byte count: a larger record cannot be written.
    constexpr size_t MaxValues = std::numeric_limits<int32_t>::max() / sizeof(int32_t);
    if (ARecord.FValues.size() >= MaxValues)
        throw EMMError(QStringLiteral("Index record too large (more than 2 GB)") + Where());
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
    if (AUnit.Pairs > 1)
        SortPairs(Values.data() + AUnit.CountIndex + 1, 0, AUnit.Pairs - 1);
    AUnit.Pairs = 0;
    AUnit.Open = false;
}

void TFragmentScanner::WritePair(TUnit& AUnit, int32_t AWordID)
{
    Push(*AUnit.Record, AWordID);
    Push(*AUnit.Record, AUnit.Pairs + 1);
    ++AUnit.Pairs;
}

void TFragmentScanner::WriteHeadingPairs(TUnit& AUnit)
{
    const TIntList& Heading = FLists.GlobalHWordIDList;
    for (int I = 0; I < Heading.Count(); ++I)
        WritePair(AUnit, Heading.Items(I));
}

// Quicksort of pairs (word ID, position) by word ID, middle element as pivot; the order of
// equal word IDs is part of the file format. The smaller part is sorted by recursion and the
// larger one by the loop, which bounds the stack without changing the result.
void TFragmentScanner::SortPairs(int32_t* APairs, int AL, int AR)
{
    while (AL < AR) {
        int I = AL;
        int J = AR;
        const int32_t Pivot = APairs[2 * ((AL + AR) / 2)];
        do {
            while (APairs[2 * I] < Pivot)
                ++I;
            while (APairs[2 * J] > Pivot)
                --J;
            if (I <= J) {
                std::swap(APairs[2 * I], APairs[2 * J]);
                std::swap(APairs[2 * I + 1], APairs[2 * J + 1]);
                ++I;
                --J;
            }
        } while (I <= J);
        if (J - AL < AR - I) {
            if (AL < J)
                SortPairs(APairs, AL, J);
            AL = I;
        } else {
            if (I < AR)
                SortPairs(APairs, I, AR);
            AR = J;
        }
    }
}

void ProcessFragmentText(TTextLists& ALists, int32_t ALibId, int32_t AFragId, TIndexCapture* ACapture, QString& AText)
{
    AText = TFragmentScanner(ALists, ALibId, AFragId, ACapture, AText).Run();
}
