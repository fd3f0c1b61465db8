// The source readers. Input: one byte choosing the format (its value modulo the number of
// readers, in the table's order), then the file's bytes.
// Properties checked beside the sanitizers: a file is read or refused with EFileError, never
// anything else, and every text split from it is a whole document with a plain "<body>".
#include "FuzzSupport.h"
#include "text/readers/SourceReaders.h"
#include "text/readers/TextSplit.h"

extern "C" int LLVMFuzzerInitialize(int* AArgc, char*** AArgv)
{
    Fuzz::InitQt(AArgc, AArgv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize)
{
    if (ASize < 1)
        return 0;
    const QList<TSourceReader>& Readers = SourceReaders();
    const TSourceReader& Reader = Readers.at(AData[0] % Readers.size());
    const QString Name = QStringLiteral("/fuzz/book.") + Reader.Extensions.first();
    const QByteArray Bytes = Fuzz::Bytes(AData + 1, ASize - 1);
    TSourceFile File;
    try {
        File = SourceFileFromBytes(Name, Bytes);
    } catch (const EFileError&) {
        return 0;
    }
    const TRemedyTest AnyCapitals = [](const QString& ATitle) { return !ATitle.isEmpty() && ATitle.at(0).isUpper(); };
    for (const TSourcePart& Part : File.Parts)
        for (const TSourceText& Text : SplitSourcePart(Part, {}, AnyCapitals, QStringLiteral("book")))
            if (!Text.Html.contains(QLatin1String("\n<body>\n")) || Text.Title.size() > MaxTitleLength)
                Fuzz::Fail("a split text is no whole document", Text.Html);
    return 0;
}
