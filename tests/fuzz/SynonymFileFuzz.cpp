// The synonym file parser: the file's bytes decoded and compiled as a loaded
// "mmsynonyms.cfg" is; a file it accepts is then used: its own words are looked up (single
// words and two-word phrases, with and without diacritics) and searched for through the
// query parser with the compiled store.
#include "FuzzSupport.h"
#include "core/Errors.h"
#include "search/SearchTestSupport.h"
#include "search/StoreSynonymLookup.h"
#include "synonyms/SynonymFileParser.h"
#include "synonyms/SynonymLookup.h"

#include <QRegularExpression>

extern "C" int LLVMFuzzerInitialize(int* AArgc, char*** AArgv)
{
    Fuzz::InitQt(AArgc, AArgv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize)
{
    const QStringList Lines = DecodeSynonymFileLines(Fuzz::Bytes(AData, ASize));
    TAdvMMSynonymParams Params;
    try {
        CompileSynonymLines(Params, Lines);
    } catch (const EMMError&) {
        return 0;  // the file's own error, shown to the user
    }

    // Up to eight distinct words of the file.
    static const QRegularExpression NonWord(QStringLiteral("[^\\w]+"));
    QStringList Words;
    for (const QString& Word : Lines.join(QLatin1Char(' ')).split(NonWord, Qt::SkipEmptyParts)) {
        if (!Words.contains(Word))
            Words << Word;
        if (Words.size() == 8)
            break;
    }
    if (Words.isEmpty())
        return 0;

    try {
        for (int I = 0; I < Words.size(); ++I) {
            for (const bool NODC : {false, true}) {
                Params.SynonymsList.Clear();
                LookupSynonyms(Params, Params.SynonymsList, 63, nullptr, 1, NODC, Words[I]);
                if (I + 1 < Words.size()) {
                    Params.SynonymsList.Clear();
                    LookupSynonyms(Params, Params.SynonymsList, 63, nullptr, 2, NODC,
                                   Words[I] + QLatin1Char(' ') + Words[I + 1]);
                }
            }
        }
        Params.SynonymsList.Clear();

        TSearchFixture Search;
        FillWordList(Search.WordList, Words);
        QString Log;
        int Depth = 0;
        TStoreSynonymLookup Lookup(&Params, &Log, &Depth);
        Search.Environment.Synonyms = &Lookup;
        Search.Environment.SynonymLog = &Log;
        Search.Environment.SynonymDeepLevelIndex = &Depth;
        TParsedQuery Data;
        Search.Settings.SynonymTriggerLevels = 63;
        QString Query = Words[0];
        if (Words.size() > 2)
            Query += QLatin1Char(' ') + Words[1] + QStringLiteral(" + ") + Words[2];
        Search.Parse(Data, Query);
    } catch (const EMMError&) {
        // "005: Unexpected error while parsing synonyms", shown to the user
    }
    return 0;
}
