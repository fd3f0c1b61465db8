// The fragment scan in both modes. Input: one byte of settings (bit 0: wrap the text in
// "<html><body>" ... "</body></html>"), then the fragment's HTML in UTF-8.
// Properties checked beside the sanitizers: capture mode writes records that the index
// loader accepts with their word IDs in range; marker mode run again on its own output
// changes nothing; capture mode on the marked text records exactly what it records on the
// text before marking (the unit numbers of the index match the markers of the stored text).
#include "FuzzSupport.h"
#include "core/Errors.h"
#include "text/FragmentScan.h"
#include "text/IndexFiles.h"
#include "text/TextLists.h"

#include <optional>
#include <utility>

namespace {

TTextLists* Lists = nullptr;

struct TCaptured {
    std::vector<int32_t> Sentences;
    std::vector<int32_t> Paragraphs;
    bool operator==(const TCaptured&) const = default;
};

std::optional<TCaptured> Capture(const QString& AText)
{
    TSimpleSortStringList WordList;
    WordList.SetSorted(true);
    TIntList Counter;
    TSimpleSortStringList Excluded;
    Excluded.SetSorted(true);
    Excluded.Add(QStringLiteral("and"));
    Excluded.Add(QStringLiteral("the"));
    TCaptured Result;
    {
        TIndexCapture Capture(WordList, Counter, Excluded);
        QString Text = AText;
        try {
            ProcessFragmentText(*Lists, 3, 7, &Capture, Text);
        } catch (const EMMError&) {
            return std::nullopt;
        }
        if (Text != AText)
            Fuzz::Fail("capture mode changed the text");
        Capture.Commit();
        const TIndexLimits Limits{static_cast<int32_t>(WordList.Count()), nullptr};
        for (const TIndexRecord* Record : {&Capture.GlobalSMemory, &Capture.GlobalPMemory}) {
            try {
                TIndexImage::FromBytes(QByteArray(Record->Data(), Record->ByteLength()), QStringLiteral("capture.idx"))
                    ->Check(&Limits);
            } catch (const EMMError& E) {
                Fuzz::Fail("capture mode wrote a record the index loader refuses", E.Message());
            }
        }
        Result.Sentences = Capture.GlobalSMemory.Values();
        Result.Paragraphs = Capture.GlobalPMemory.Values();
    }
    if (Counter.Count() != WordList.Count())
        Fuzz::Fail("capture mode left a word without its counter");
    return Result;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* AArgc, char*** AArgv)
{
    Fuzz::InitQt(AArgc, AArgv);
    Lists = new TTextLists;
    Lists->LoadAbbreviationLists(Fuzz::ScratchDir().path(), {QStringLiteral("Acon."), QStringLiteral("Bell.")});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize)
{
    const std::optional<QString> Input = Fuzz::FragmentText(AData, ASize);
    if (!Input)
        return 0;
    const QString& Text = *Input;

    const std::optional<TCaptured> Before = Capture(Text);

    QString Marked = Text;
    try {
        ProcessFragmentText(*Lists, 3, 7, nullptr, Marked);
    } catch (const EMMError&) {
        return 0;
    }
    QString Again = Marked;
    try {
        ProcessFragmentText(*Lists, 3, 7, nullptr, Again);
    } catch (const EMMError& E) {
        Fuzz::Fail("marker mode refuses its own output", E.Message());
    }
    if (Again != Marked)
        Fuzz::Fail("marker mode on marked text changed it", Marked + QStringLiteral("\n----\n") + Again);

    const std::optional<TCaptured> After = Capture(Marked);
    if (!After)
        Fuzz::Fail("capture mode refuses the marked text", Marked);
    if (Before && *Before != *After)
        Fuzz::Fail("capture mode records the marked text differently", Marked);
    return 0;
}
