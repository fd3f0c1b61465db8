// The ".mms" result file loader: the input written as a result file and opened with the
// engine on two indexed test packages, as the window opens it. Pages that load are saved
// again, and the saved file must load into as many pages.
#include "FuzzSupport.h"
#include "core/Errors.h"
#include "results/ResultFile.h"
#include "results/ResultPageList.h"
#include "results/ResultTestSupport.h"

namespace {

TResultInstallation* Installation = nullptr;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize);

extern "C" int LLVMFuzzerInitialize(int* AArgc, char*** AArgv)
{
    Fuzz::InitQt(AArgc, AArgv);
    Installation = new TResultInstallation;
    Installation->Open();
    // One input of each diacritics mode before the first real one: the word lists and what
    // the engine makes on first use exist from now on, so an input that allocates more than
    // it frees (and makes libFuzzer look for a leak, which costs a heap scan) is a real finding.
    const QByteArray WarmUp = "<mmsearchresults><mmstab searchstr=\"a\" triggerlevels=\"3\" nodc=\"true\" "
                              "sortbyremedy=\"true\"><hword text=\"fear\"/><it fid=\"1\" isr=\"1\"><ib fid=\"1\" "
                              "lid=\"1\" mmid=\"1\"><ix xd=\"1\"/></ib></it></mmstab><mmstab searchstr=\"b\" "
                              "triggerlevels=\"0\" nodc=\"false\" sortbyremedy=\"false\"><it lid=\"1\"><ib fid=\"500\" "
                              "lid=\"1\" isf=\"1\"/></it></mmstab></mmsearchresults>";
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(WarmUp.constData()), size_t(WarmUp.size()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize)
{
    TLexoraEngine& Engine = *Installation->Engine;
    const QString Path = Fuzz::ScratchFile(QStringLiteral("input.mms"));
    Fuzz::WriteFile(Path, Fuzz::Bytes(AData, ASize));

    TSearchResultPages Pages;
    int Count = 0;
    try {
        Count = LoadSearchResults(Engine.SearchParts(), Pages, Path);
    } catch (const EFileError&) {
        return 0;  // the error naming the file
    }
    if (Count < Pages.Count())
        Fuzz::Fail("the loader reports fewer pages than it created");
    if (Pages.Count() == 0)
        return 0;

    const QString Saved = Fuzz::ScratchFile(QStringLiteral("saved.mms"));
    try {
        WriteSearchResults(Engine.SearchParts(), Pages.Pages(), Saved);
    } catch (const EMMError& E) {
        Fuzz::Fail("loaded pages cannot be saved", E.Message());
    }
    TSearchResultPages Again;
    try {
        if (LoadSearchResults(Engine.SearchParts(), Again, Saved) != Pages.Count())
            Fuzz::Fail("a saved result file loads into another number of pages");
    } catch (const EFileError& E) {
        Fuzz::Fail("a saved result file does not load", E.Message());
    }
    return 0;
}
