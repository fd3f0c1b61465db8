// The query parser: the search box text as the search command prepares it (punctuation
// dropped, a case mode applied), parsed against a small word list and synonym store, then
// evaluated over a small index so that the tree the parser builds is walked as well.
// Input: one byte of settings (scope, case mode, diacritics mode, synonym log), one byte of
// synonym levels, then the query in UTF-8.
#include "FuzzSupport.h"
#include "search/QueryText.h"
#include "search/SearchTestSupport.h"
#include "search/StoreSynonymLookup.h"
#include "synonyms/SynonymFileParser.h"

namespace {

// Holds everything the parser reads, built once and reused for every input. Lookup and both
// environments keep pointers to members of this object, so it must not be copied or moved while
// they are in use.
struct TQueryFixture {
    TSearchFixture DC;
    TSearchFixture NODC;
    TIntList Counter;
    TAdvMMSynonymParams Synonyms;
    QString Log;
    int Depth = 0;
    TStoreSynonymLookup Lookup{&Synonyms, &Log, &Depth};

    TQueryFixture()
    {
        // Some entries differ only in case, such as "dread" and "Dread", and some carry
        // diacritics, so the modes have something to tell apart.
        const QStringList Words = {"fear",    "dread",   "panic",    "attack",     "night",  "sore",   "throat",
                                   "pharyngitis", "ache", "burning", "pain",   "head",       "headache", "Mind",
                                   "death",   "grief",   "anxiety",  "restless",   "touched", "heat",  "cold",
                                   "left",    "side",    "worse",    "Dread",      "dying",  "Angst", "anxiété",
                                   "agitation", "migraine", "Hemicrania", "diarrhoea", "stools", "icy", "Kälte"};
        FillWordList(DC.WordList, Words);
        FillWordList(NODC.WordList, Words);
        // One counter per word, in the order of Words, always from 1 to 11: the first three are 1,
        // 8 and 4.
        for (int I = 0; I < Words.size(); ++I)
            Counter.Add((I * 7) % 11 + 1);
        // Lines of the demo installation's synonym file: levels, triggers, follows, part follows.
        CompileSynonymLines(Synonyms, QStringList{
                                          "|Fear; [1] Dread; [1] Fright; [4] Anxiety; [1] Angst; [1] peur",
                                          "|Anxiety; [1] Anguish; [1] Angst; [1] anxiété; [4] ~Fear; [5] Restlessness",
                                          "|Restlessness; [1] Unruhe; [1] agitation; [4] Fidgety; [6] ~Anxiety",
                                          "Anguish; [1] Agony; [2] Distress",
                                          "|Fear of Death; [1] Todesfurcht; [1] peur de la mort; [4] Dread~ of dying",
                                          "|Headache; [1] cephalalgia; [3] ~Migraine; [6] Head pain",
                                          "|Migraine; [1] Hemicrania; [3] Sick headache",
                                          "|Pain; [1] Schmerz; [1] douleur; [2] achE",
                                          "|SORE Throat; [1] Halsschmerzen; [3] Pharyngitis",
                                          "|diarrh?ea; [1] Durchfall; [4] Loose stools",
                                          "|COLDNESS; [1] Kälte; [4] icy cold",
                                      });
        // Both fixtures get the same records and the same shared synonym parts. Each index is
        // built over its own fixture's word list.
        for (TSearchFixture* F : {&DC, &NODC}) {
            // Unit numbers may skip, as 1, 2, 5 in the first record, so distances between units
            // are not all one.
            TIndexBuilder Sentences(F->WordList);
            Sentences.Record(1, 1).Unit(1, "fear night").Unit(2, "panic attack night").Unit(5, "sore throat")
                .Record(1, 2).Unit(1, "burning pain head").Unit(3, "headache worse night cold")
                .Record(2, 7).Unit(1, "grief anxiety restless").Unit(2, "left side cold touched")
                .Record(2, 9).Unit(4, "Mind death fear dread");
            // The same four records with their sentences joined into a single unit, so words from
            // different sentences meet here but not in the sentence index.
            TIndexBuilder Paragraphs(F->WordList);
            Paragraphs.Record(1, 1).Unit(1, "fear night panic attack night sore throat")
                .Record(1, 2).Unit(1, "burning pain head headache worse night cold")
                .Record(2, 7).Unit(1, "grief anxiety restless left side cold touched")
                .Record(2, 9).Unit(1, "Mind death fear dread");
            // Packages 1 and 3 share the images and leave number 2 unused, so the evaluation also
            // meets a gap in the package numbers.
            F->SetPackage(1, Sentences.Image(), Paragraphs.Image());
            F->SetPackage(3, Sentences.Image(), Paragraphs.Image());
            F->Environment.Synonyms = &Lookup;
            F->Environment.WordListCounter = &Counter;
            F->Environment.SynonymDeepLevelIndex = &Depth;
        }
    }
};

TQueryFixture* Fixture = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* AArgc, char*** AArgv)
{
    Fuzz::InitQt(AArgc, AArgv);
    Fixture = new TQueryFixture;
    return 0;
}

// Decodes the settings, prepares the query text, parses it and, if that succeeds, evaluates the
// tree in both search modes. An exception is not caught here, so one that escapes the parser or
// the evaluation ends the run as a finding.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize)
{
    // Both settings bytes are required; an input of exactly two bytes goes on with an empty query.
    if (ASize < 2)
        return 0;
    // Bits 0-1 give the scope, 2-3 the case mode, 4 the fixture, 5 the log and 6-7 the near
    // distance. For example 0x96 gives scope 2, case mode 1, the NODC fixture, no log and distance
    // 2.
    const uint8_t Settings = AData[0];
    // Two bits can hold 3, which the remainder folds back to 0; the case mode is treated likewise.
    const int32_t Scope = (Settings & 3) % 3;
    const int CaseMode = ((Settings >> 2) & 3) % 3;
    const bool NODC = Settings & 0x10;
    const bool Logging = Settings & 0x20;
    TSearchFixture& F = NODC ? Fixture->NODC : Fixture->DC;

    // Trimmed again after cleaning, since dropped punctuation can leave blanks at the ends.
    QString Query = CleanSearchQuery(QString::fromUtf8(reinterpret_cast<const char*>(AData + 2),
                                                       static_cast<qsizetype>(ASize - 2)).trimmed()).trimmed();
    if (CaseMode != CaseModeNone)
        Query = ApplyCaseMode(CaseMode, Query);

    // Log and Depth outlive the call through the pointers in the fixture. Without this reset a
    // result could depend on earlier inputs and a finding might not reproduce from its input
    // alone.
    Fixture->Log.clear();
    Fixture->Depth = 0;
    // Set on every call, also to null, because the environment keeps the previous input's values.
    F.Environment.SynonymLog = Logging ? &Fixture->Log : nullptr;
    F.Environment.DefaultNearSearchValue = Settings >> 6;
    TParsedQuery Data;
    F.Settings.NODC = NODC;
    // Keeps the low six bits, so the value lies between 0 and 63: 0xC5 becomes 5.
    F.Settings.SynonymTriggerLevels = AData[1] & 63;
    if (F.Parse(Data, Query, Scope)) {
        TRecordingSink Sink;
        EvaluateSearch(Data, F.Settings, F.Index(), Sink);
        TIntList Units;
        // Each hit is looked up again by its three IDs, which takes the evaluation through its
        // unit-list mode on a record known to match.
        for (const THit& Hit : Sink.Hits)
            EvaluateSearch(Data, F.Settings, F.Index(), Hit.MMId, Hit.LibId, Hit.FragId, Units);
    }
    return 0;
}
