#include "text/SentenceEnds.h"

#include "text/TextLists.h"
#include "text/TextNormalisation.h"

#include <vector>

namespace {

// One word seen since the last sentence end: the word as written (references decoded), its
// abbreviation flag (closed by an abbreviation period) and its capital flag.
struct TPendingWord {
    QString Word;
    bool Abbrev;
    bool Cap;
};

constexpr int NoCandidate = -1;

class TSentenceMarker {
public:
    TSentenceMarker(const TTextLists& ALists, const QString& AText) : FLists(ALists), FText(AText)
    {
        FText.remove(QChar(SentenceEndMark));
        FOut.reserve(FText.size() + FText.size() / 16);
    }

    QString Run()
    {
        for (int I = 0; I < FText.size(); ++I)
            Step(I);
        return FOut;
    }

private:
    void Step(int AIndex)
    {
        const QChar C = FText[AIndex];
        FOut += C;
        if (C == u'<') {
            EndWord(FCandidate, FAbbrev);
            FTagStart = static_cast<int>(FOut.size()) - 1;  // after EndWord: a mark may have moved it
            FTag = QStringLiteral("<");
            FInTag = true;
        } else if (FInTag && C == u'>') {
            FTag += C;
            const QString Tag = SimpleLowerCase(FTag);
            if (FLists.IsEOSHTMLTag(Tag) && !FPending.empty()) {
                FOut.insert(FTagStart, QChar(SentenceEndMark));
                FPending.clear();
                FCandidate = NoCandidate;
            } else if (Tag == QStringLiteral("<body>")) {
                // A period seen before the body (in a title) ends no sentence of the body.
                FInBody = true;
                FCandidate = NoCandidate;
                FSavedCandidate = NoCandidate;
            } else if (Tag == QStringLiteral("</body>")) {
                FInBody = false;
            }
            FTag.clear();
            FInTag = false;
        } else if (FInTag) {
            FTag += C;
        } else if (AIndex >= FSkip) {
            NonTagChar(AIndex, C);
        }
    }

    void NonTagChar(int AIndex, QChar AChar)
    {
        char16_t Ch = AChar.unicode();
        // A recognised reference stands for one character; its remaining characters are
        // copied unchanged but not looked at again.
        int ReferenceTail = 0;
        TCharacterReference Reference;
        if (Ch == u'&' && DecodeCharacterReference(FText, AIndex, FLists.GlobalHTMLEntityList, Reference)) {
            Ch = Reference.Char;
            ReferenceTail = Reference.SemicolonIndex - AIndex;
            FSkip = Reference.SemicolonIndex + 1;
        }
        if (IsWordChar(Ch)) {
            FAfterPeriod = false;
            FWord += QChar(Ch);
            return;
        }
        FAbbrev = false;
        FSavedCandidate = FCandidate;
        // Output index of the character just copied, or of the ";" ending its reference: a
        // mark written after a period given as a reference goes behind the whole reference.
        const int Position = static_cast<int>(FOut.size()) - 1 + ReferenceTail;
        if (Ch == u'.' && (!FPending.empty() || !FWord.isEmpty())) {
            FAbbrev = FLists.IsAbbreviation(FWord + QLatin1Char('.'));
            FCandidate = Position;
            FAfterPeriod = true;
        } else if ((Ch == u',' || Ch == u';' || Ch == u')' || Ch == u']') && FAfterPeriod) {
            FCandidate = NoCandidate;
            FSavedCandidate = NoCandidate;
            FAfterPeriod = false;
        } else if (Ch == u'?' || Ch == u'!') {
            FCandidate = Position;
        }
        EndWord(FSavedCandidate, FAbbrev);
    }

    // Ends the current word; APosition is the output index of the character after which a
    // sentence may end, AAbbrev whether the word was closed by an abbreviation period.
    void EndWord(int APosition, bool AAbbrev)
    {
        const QString Word = FWord;
        FWord.clear();
        if (!FInBody || Word.isEmpty())
            return;
        const bool Cap = IsCapitalWord(Word);
        const TPendingWord Previous = FPending.empty() ? TPendingWord{QString(), false, false} : FPending.back();
        FPending.push_back({Word, AAbbrev, Cap});
        if (APosition == NoCandidate)
            return;
        bool Ends = false;
        if (Cap) {
            if (AAbbrev)
                Ends = !Previous.Cap && !Previous.Abbrev;
            else
                Ends = !(Previous.Cap && Previous.Word.size() <= 3);
        }
        if (Ends) {
            FOut.insert(APosition + 1, QChar(SentenceEndMark));
            FPending.clear();
            FPending.push_back({Word, AAbbrev, Cap});
        }
        if (FCandidate == APosition)
            FCandidate = NoCandidate;
        else if (Ends && FCandidate > APosition)
            ++FCandidate;
    }

    const TTextLists& FLists;
    QString FText;
    QString FOut;
    bool FInTag = false;
    QString FTag;
    int FTagStart = 0;
    bool FInBody = false;
    QString FWord;
    std::vector<TPendingWord> FPending;
    int FCandidate = NoCandidate;
    int FSavedCandidate = NoCandidate;
    bool FAfterPeriod = false;
    bool FAbbrev = false;
    int FSkip = 0;
};

}  // namespace

QString MarkSentenceEnds(const TTextLists& ALists, const QString& AText)
{
    return TSentenceMarker(ALists, AText).Run();
}
