// The word list decoder: "mmwindex.idx" loaded as the engine loads it (deciphered with the
// installation's word-list password, decoded as UTF-8, parsed into the DC or NODC list),
// with the counters of "mmwindexc.idx", then the ID tables built from it.
// Input: one byte of settings (bit 0: the rest is the plain text, enciphered here before it
// is written, so that the parser sees it; bit 1: NODC; bit 2: the rest is also written as
// the counter file), then the file's bytes.
// Property checked beside the sanitizers: a DC list that loads is written out as plain text
// and parsed again into the same list.
#include "FuzzSupport.h"
#include "core/Errors.h"
#include "core/KeyStore.h"
#include "core/WordListCipher.h"
#include "text/WordIndex.h"

#include <QDir>
#include <cstring>

namespace {

const QByteArray Password = "fuzz-word-list-password";
TKeyStore* Keys = nullptr;

bool SameList(const TSortStringList& A, const TSortStringList& B)
{
    if (A.Count() != B.Count())
        return false;
    for (int I = 0; I < A.Count(); ++I)
        if (A.Strings(I) != B.Strings(I) || A.IntObject(I) != B.IntObject(I))
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize);

extern "C" int LLVMFuzzerInitialize(int* AArgc, char*** AArgv)
{
    Fuzz::InitQt(AArgc, AArgv);
    const QString App = Fuzz::ScratchDir().path();
    TKeyStore::Write(App, {{QStringLiteral("wordlist"), Password}});
    Keys = new TKeyStore;
    Keys->Load(App);
    // Both modes once before the first real input, so what the engine makes on first use is
    // not taken for a leak of that input (each suspected leak costs libFuzzer a heap scan).
    for (const char* WarmUp : {"\x01" "2;1;fever;2;café;", "\x03" "2;1;fever;2;café;"})
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(WarmUp), std::strlen(WarmUp));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize)
{
    if (ASize < 1)
        return 0;
    const uint8_t Settings = AData[0];
    const bool NODC = Settings & 2;
    const QByteArray Bytes = Fuzz::Bytes(AData + 1, ASize - 1);

    TWordIndex Index(Fuzz::ScratchDir().path(), *Keys);
    Fuzz::WriteFile(Index.WordListPath(), Settings & 1 ? EncodeString(Bytes, Password) : Bytes);
    if (Settings & 4)
        Fuzz::WriteFile(Index.CounterPath(), Bytes);
    else
        QFile::remove(Index.CounterPath());

    try {
        Index.LoadWordList(NODC, false);
    } catch (const EFileError&) {
        return 0;  // the damaged-word-list error naming the file
    }
    Index.UseWordList(NODC);
    Index.CountersUsable();
    if (NODC) {
        Index.WordListNODC_ID_Table();
        return 0;
    }
    Index.WordListDC_ID_Table();

    TSimpleSortStringList Again;
    Again.SetDuplicates(TDuplicates::Ignore);
    Again.SetSorted(false);
    try {
        TWordIndex::ParseWordListPlainText(TWordIndex::WordListPlainText(Index.GlobalWordListDC), Again, false,
                                           QStringLiteral("again"));
    } catch (const EFileError& E) {
        Fuzz::Fail("a loaded word list does not parse again", E.Message());
    }
    Again.SetSorted(true);
    if (!SameList(Again, Index.GlobalWordListDC))
        Fuzz::Fail("a loaded word list parses again into another list");
    return 0;
}
