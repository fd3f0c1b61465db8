// The sentence-end pass. Input: one byte of settings (bit 0: wrap the text in
// "<html><body>" ... "</body></html>"), then the document in UTF-8.
// Properties checked beside the sanitizers: the pass changes nothing but the marks, and a
// second pass gives the same text.
#include "FuzzSupport.h"
#include "text/SentenceEnds.h"
#include "text/TextLists.h"

namespace {

TTextLists* Lists = nullptr;

QString WithoutMarks(QString AText)
{
    return AText.remove(QChar(SentenceEndMark));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* AArgc, char*** AArgv)
{
    Fuzz::InitQt(AArgc, AArgv);
    Lists = new TTextLists;
    Lists->LoadAbbreviationLists(Fuzz::ScratchDir().path(), {QStringLiteral("Acon."), QStringLiteral("Nux-v.")});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize)
{
    const std::optional<QString> Input = Fuzz::FragmentText(AData, ASize);
    if (!Input)
        return 0;
    const QString& Text = *Input;

    const QString Marked = MarkSentenceEnds(*Lists, Text);
    if (WithoutMarks(Marked) != WithoutMarks(Text))
        Fuzz::Fail("the sentence-end pass changed more than the marks", Marked);
    const QString Again = MarkSentenceEnds(*Lists, Marked);
    if (Again != Marked)
        Fuzz::Fail("a second sentence-end pass changed the text", Marked + QStringLiteral("\n----\n") + Again);
    return 0;
}
