// The index image loader: the bytes of a sentence or paragraph index file loaded from memory
// (the check of the structure), then checked against the limits of a package (libraries 0..3,
// a word list of 24 words), and an image that passes is searched, in search mode and in
// unit-list mode, as the search walks a loaded image.
#include "FuzzSupport.h"
#include "core/Errors.h"
#include "search/SearchTestSupport.h"

namespace {

TSearchFixture* Search = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* AArgc, char*** AArgv)
{
    Fuzz::InitQt(AArgc, AArgv);
    Search = new TSearchFixture;
    FillWordList(Search->WordList, NumberedWords(24));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize)
{
    TIndexImageRef Image;
    try {
        Image = TIndexImage::FromBytes(Fuzz::Bytes(AData, ASize), QStringLiteral("mmsindex.idx"));
        Image->Crc32();
        TIndexLimits Limits;
        Limits.MaxWordId = Search->WordList.Count();
        Limits.LibraryKnown = [](int32_t ALibId) { return ALibId >= 0 && ALibId < 4; };
        Image->Check(&Limits);
    } catch (const EFileError&) {
        return 0;  // the damaged-index error naming the file
    }

    Search->SetPackage(1, Image, Image);
    for (const char* Query : {"w1", "w2 w3 + -w4", "w5 /2 w6", "w7 /> w8 -w9", "w1 w2 w3 w4 w5 w6 w7 w8"}) {
        for (const int32_t Scope : {SearchInSentences, SearchInWholeText}) {
            TParsedQuery Data;
            if (!Search->Parse(Data, QString::fromLatin1(Query), Scope))
                continue;
            TRecordingSink Sink;
            EvaluateSearch(Data, Search->Settings, Search->Index(), Sink);
            TIntList Units;
            for (const THit& Hit : Sink.Hits)
                EvaluateSearch(Data, Search->Settings, Search->Index(), Hit.MMId, Hit.LibId, Hit.FragId, Units);
        }
    }
    Search->SetPackage(1, nullptr, nullptr);
    return 0;
}
