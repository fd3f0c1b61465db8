// The synonym lookup: which triggers fire, which bullets come out, follows and level 6.
#include "SynonymTestSupport.h"

#include <gtest/gtest.h>

namespace {

// One lookup and its result. Levels is a bit mask with bit N-1 for level N, WordCount is the
// number of words the caller states for Term, and NoDiacritics selects the folded lists. Expected
// has the bullet texts in sorted order, without level digits.
struct TLookupCase {
    const char* Term;
    int Levels;
    int WordCount;
    bool NoDiacritics;
    QStringList Expected;
};

// Compiles the text once and runs the cases on the same store, so an earlier lookup must not
// affect a later one.
void RunCases(const char* AText, std::initializer_list<TLookupCase> ACases)
{
    auto Params = CompileSynonyms(QString::fromUtf8(AText));
    for (const TLookupCase& Case : ACases)
        EXPECT_EQ(Lookup(*Params, QString::fromUtf8(Case.Term), static_cast<uint8_t>(Case.Levels), Case.WordCount,
                         Case.NoDiacritics),
                  Case.Expected)
            << Case.Term << " levels " << Case.Levels << " words " << Case.WordCount;
}

// The letter case in the file sets how a trigger matches: all capitals the whole word, a leading
// capital a prefix, small letters any part of a word, and a capital at the end a suffix. The case
// of the search term does not matter.
TEST(SynonymLookup, TriggerKindsByLetterCase)
{
    RunCases("|HEADACHE; exact\n|Vertigo; prefix\n|thirst; substring\n|chilL; suffix",
             {
                 {"headache", 63, 1, false, {"HEADACHE", "exact"}},
                 {"HEADACHE", 63, 1, false, {"HEADACHE", "exact"}},
                 {"headaches", 63, 1, false, {}},
                 {"vertigo", 63, 1, false, {"Vertigo", "prefix"}},
                 {"vertigos", 63, 1, false, {"Vertigo", "prefix"}},
                 {"avertigo", 63, 1, false, {}},
                 {"thirst", 63, 1, false, {"substring", "thirst"}},
                 {"athirsty", 63, 1, false, {"substring", "thirst"}},
                 {"chill", 63, 1, false, {"chilL", "suffix"}},
                 {"nightchill", 63, 1, false, {"chilL", "suffix"}},
                 {"chilly", 63, 1, false, {}},
             });
}

// A trigger fires, and a bullet is taken, when its levels share a bit with the mask asked for.
// Mask 16 is level 5, so it takes "apprehension" but neither "dread" (1) nor "terror" (2). An
// empty bracket gives 0, which shares no bit with any mask.
TEST(SynonymLookup, LevelsOfTriggersAndBullets)
{
    RunCases("|Fear; [1] dread; [2] terror; [5] apprehension\n[2] |Anguish; [1] agony\n[] |Panic; alarm",
             {
                 {"fear", 0, 1, false, {}},
                 {"fear", 1, 1, false, {"Fear", "dread"}},
                 {"fear", 2, 1, false, {"Fear", "terror"}},
                 {"fear", 16, 1, false, {"Fear", "apprehension"}},
                 {"fear", 63, 1, false, {"Fear", "apprehension", "dread", "terror"}},
                 {"anguish", 1, 1, false, {}},  // a level-2 trigger does not fire for level 1 alone
                 {"anguish", 2, 1, false, {"Anguish"}},
                 {"anguish", 3, 1, false, {"Anguish", "agony"}},
                 {"panic", 63, 1, false, {}},   // empty bracket: never fires
                 {"alarm", 63, 1, false, {"alarm"}},  // ... and its bullet is never taken
             });
}

// A trigger fires when its own word count equals the one passed in, so "night sweats" with a count
// of 1 finds nothing even though the text fits.
TEST(SynonymLookup, WordCountMustMatch)
{
    RunCases("|Night Sweats; hyperhidrosis\n|COLD Sweat; diaphoresis",
             {
                 {"night sweats", 63, 2, false, {"Night Sweats", "hyperhidrosis"}},
                 {"cold sweats", 63, 2, false, {"COLD Sweat", "diaphoresis"}},  // plain two-word prefix
                 {"cold", 63, 1, false, {}},
                 {"night sweats", 63, 1, false, {}},
                 {"night", 63, 1, false, {}},
                 {"sweats", 63, 1, false, {}},
             });
}

// "thirsty" fires both prefix triggers, and "polydipsia", which is linked from both, comes out
// once.
TEST(SynonymLookup, BulletsComeOutSortedAndOnce)
{
    RunCases("|Thirst; polydipsia; dryness\n|Thirsty; polydipsia",
             {{"thirsty", 63, 1, false, {"Thirst", "Thirsty", "dryness", "polydipsia"}}});
}

// Fever01 and Fever02 are separate triggers that must both be tried, and their bullets of the same
// text come out as one "Fever". "feveray" also fires "Fevera", but not "Fever Ay", which has two
// words.
TEST(SynonymLookup, OneTextAtSeveralLevelsIsOneRun)
{
    RunCases("[1] |Fever; pyrexia\n[2] |Fever; hyperthermia\n[4] |Fever Ay; calor\n|Fever-b; febris\n|Fevera; calidus",
             {
                 {"fever", 3, 1, false, {"Fever", "hyperthermia", "pyrexia"}},
                 {"fever", 1, 1, false, {"Fever", "pyrexia"}},
                 {"feverish", 2, 1, false, {"Fever", "hyperthermia"}},
                 {"fever-bs", 63, 1, false, {"Fever", "Fever-b", "febris", "hyperthermia", "pyrexia"}},
                 {"feveray", 63, 1, false, {"Fever", "Fevera", "calidus", "hyperthermia", "pyrexia"}},
                 {"fever ay", 63, 2, false, {"Fever Ay", "calor"}},
             });
}

// "Dizziness" is reached here through a level 6 bullet, so its own level 6 bullet "giddiness" is
// left out while "swaying" at level 1 is kept. Searched directly, "dizziness" gives both. Mask 31
// leaves out level 6, so the bullet is not taken and its follow is not run.
TEST(SynonymLookup, LevelSixStopsBelowALevelSixBullet)
{
    RunCases("|Vertigo; [6] ~Dizziness\n|Dizziness; [6] giddiness; [1] swaying",
             {
                 {"vertigo", 63, 1, false, {"Dizziness", "Vertigo", "swaying"}},
                 {"dizziness", 63, 1, false, {"Dizziness", "giddiness", "swaying"}},
                 {"vertigo", 31, 1, false, {"Vertigo"}},
             });
}

// With NoDiacritics the results are folded too, hence "Cephalee". Without it an unaccented term
// does not find an accented trigger.
TEST(SynonymLookup, NoDiacriticsUsesTheFoldedLists)
{
    RunCases("|Céphalée; Kopfschmerz\n|fièvre; fever",
             {
                 {"cephalee", 63, 1, true, {"Cephalee", "Kopfschmerz"}},
                 {"cephalee", 63, 1, false, {}},
                 {"céphalée", 63, 1, false, {"Céphalée", "Kopfschmerz"}},
                 {"fievres", 63, 1, true, {"fever", "fievre"}},
             });
}

// Each trigger follows the other, so the lookup ends only because a trigger is used once; the way
// back to "fear" is still logged but adds no bullets.
TEST(SynonymLookup, MutualFollowsEndAfterEachTriggerOnceAndLog)
{
    auto Params = CompileSynonyms(QStringLiteral("Fear; ~Anxiety\nAnxiety; ~Fear"));
    QString Log;
    Params->SynonymsList.Clear();
    LookupSynonyms(*Params, Params->SynonymsList, 63, nullptr, 1, false, QStringLiteral("Fear"), {&Log, 1});
    EXPECT_EQ(Strings(Params->SynonymsList), QStringList({"Anxiety", "Fear"}));
    // The 1 passed with the log indents each line by five spaces.
    const QString Pad = QStringLiteral("     ");
    const QString Dashes = QStringLiteral("-----------------------------------------------");
    const QString Expected = QStringLiteral("\r\n") + Pad + Dashes + QStringLiteral("\r\n") + Pad +
                             QStringLiteral("Main trigger term: \"Fear\" \r\n") + Pad + QStringLiteral("Anxiety\r\n") + Pad +
                             QStringLiteral("Fear\r\n") + Pad + QStringLiteral(" ~  follow via: \"anxiety\" \r\n") + Pad +
                             QStringLiteral(" ~  follow via: \"fear\" \r\n") + Pad + Dashes + QStringLiteral("\r\n\r\n");
    EXPECT_EQ(Log, Expected);
    // The working list of follows is empty again after the lookup, ready for the next one.
    EXPECT_EQ(Params->FollowTriggerIndexesUnsorted.Count(), 0);
}

TEST(SynonymLookup, PartFollowListIsHandedOutOncePerBatch)
{
    // The "~" inside "Pain~ in head" marks the word to follow and is removed from the text that
    // comes out.
    auto Params = CompileSynonyms(QStringLiteral("|Pain; Ache\n|Headache; Pain~ in head"));
    TSynonymOutputList Output;
    Output.SetSorted(true);
    LookupSynonyms(*Params, Output, 63, nullptr, 1, false, QStringLiteral("headache"));
    ASSERT_EQ(Strings(Output), QStringList({"Headache", "Pain in head"}));
    const TAdvMMSynonymFollowTriggerList* Follows = Output.Objects(1);
    ASSERT_NE(Follows, nullptr);
    EXPECT_EQ(Output.Objects(0), nullptr);

    // "headaches" reaches the same bullet again, but its follow list was already handed out in
    // this batch, so the entry carries null.
    Output.Clear();
    LookupSynonyms(*Params, Output, 63, nullptr, 1, false, QStringLiteral("headaches"));
    ASSERT_EQ(Output.Count(), 2);
    EXPECT_EQ(Output.Objects(1), nullptr);

    // Clearing forgets which lists were handed out but does not destroy them: the same pointer
    // comes back and is still used below.
    Params->PartFollowTriggerListsList.Clear();  // a new query batch
    Output.Clear();
    LookupSynonyms(*Params, Output, 63, nullptr, 1, false, QStringLiteral("headache"));
    EXPECT_EQ(Output.Objects(1), Follows);

    // The part follow's resolved triggers stand in for a lookup of the text.
    ASSERT_EQ(Follows->size(), 1u);
    Output.Clear();
    // With trigger indexes given, the term is not searched, so "anything" has no effect and the
    // bullets of "Pain" come out.
    LookupSynonyms(*Params, Output, 63, &Follows->front()->FollowTriggerIndexes, 1, false, QStringLiteral("anything"));
    EXPECT_EQ(Strings(Output), QStringList({"Ache", "Pain"}));
}

TEST(SynonymLookup, EmptyStoreYieldsNothing)
{
    // Nothing was compiled into this store, so the lookup has to cope with empty trigger lists.
    TAdvMMSynonymParams Params;
    LookupSynonyms(Params, Params.SynonymsList, 63, nullptr, 1, false, QStringLiteral("fear"));
    EXPECT_EQ(Params.SynonymsList.Count(), 0);
}

}  // namespace
