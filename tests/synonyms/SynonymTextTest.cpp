// Level brackets, trigger texts, follow marks and the wildcard mask matcher.
#include "core/Errors.h"
#include "synonyms/SynonymText.h"
#include "synonyms/WildcardMask.h"

#include <gtest/gtest.h>

namespace {

// Checks the text functions beneath the synonym parser and lookup with tables of input and
// expected result. ParseLevelBracket and IsMaskedPattern may change the string handed to them, so
// the tests pass a local copy and compare it after the call. Trigger words go through
// BuildTriggerText first and IsMaskedPattern second, and the wildcard matcher is tested by itself
// on texts and masks.
struct TBracketCase {
    const char* Input;
    bool BracketFirst;
    const char* Text;
    int Mask;
};

TEST(SynonymText, ParseLevelBracket)
{
    // Digit n adds 2^(n-1): "[12]" gives 1+2=3 and "[6]" gives 32, while blanks, commas and other
    // characters add nothing. Without a bracket the mask is 63, levels 1 to 6. With BracketFirst
    // the bracket must stand before the first word character; otherwise it may stand inside the
    // text, as "pa[1]in" shows.
    const TBracketCase Cases[] = {
        {"[12] fear", true, "fear", 3},
        {"[1 2] fear", true, "fear", 3},
        {"[1,2] fear", true, "fear", 3},
        {"[11] fear", true, "fear", 2},        // a digit written twice adds twice
        {"[] fear", true, "fear", 0},          // empty bracket: never taken
        {"[9x0] fear", true, "fear", 0},       // only 1..8 count
        {"[6] skull pain", true, "skull pain", 32},
        {"fear [12]", true, "fear [12]", 63},  // after a word character: no bracket
        {"fear", true, "fear", 63},
        {"] [1] fear", true, "] [1] fear", 63},  // the first "]" ends the scan
        {"pain[2]", false, "pain", 2},
        {"pa[1]in", false, "pain", 1},
        {"pain", false, "pain", 63},
    };
    for (const TBracketCase& Case : Cases) {
        QString Text = QString::fromUtf8(Case.Input);
        // The third argument serves the error message, so these well-formed cases can pass any
        // text.
        const int Mask = ParseLevelBracket(Text, Case.BracketFirst, QStringLiteral("frag"));
        EXPECT_EQ(Text, QString::fromUtf8(Case.Text)) << Case.Input;
        EXPECT_EQ(Mask, Case.Mask) << Case.Input;
    }
}

TEST(SynonymText, UnclosedBracketNamesTheFragment)
{
    for (const bool BracketFirst : {true, false}) {
        QString Text = QStringLiteral("[12 fear");
        try {
            // The whole fragment is passed apart from Text, and the message must quote it in full,
            // including the "; x" that Text lacks.
            ParseLevelBracket(Text, BracketFirst, QStringLiteral("[12 fear; x"));
            FAIL() << "no error";
        } catch (const EMMError& E) {
            EXPECT_EQ(E.Message(), QStringLiteral("Error loading fragment: [12 fear; x\n\rUnclosed level bracket"));
        }
    }
}

// HasWildcard and Masked differ for a plain prefix: "Headache" ends up as "headache" without an
// asterisk, so it has a wildcard but is no mask.
struct TTriggerCase {
    QStringList Words;
    const char* Text;  // after IsMaskedPattern
    int WordCount;
    bool HasWildcard;
    bool Masked;
};

TEST(SynonymText, TriggerTextFromWords)
{
    // Case at a word's ends decides how it matches: a lower-case first letter opens the front, a
    // lower-case last letter opens the end. "Night sweats" thus gives "night*" and "*sweats*". In
    // "pain[2]~" the "p" opens the front, but the last character is no letter, so no asterisk
    // follows.
    const TTriggerCase Cases[] = {
        {{"HEADACHE"}, "headache", 1, false, false},           // exact
        {{"Headache"}, "headache", 1, true, false},            // prefix
        {{"headache"}, "*headache*", 1, true, true},           // anywhere
        {{"headachE"}, "*headache", 1, true, true},            // at the end
        {{"NIGHT", "SWEATS"}, "night sweats", 2, false, false},
        {{"NIGHT", "Sweats"}, "night sweats", 2, true, false},  // prefix on the last word
        {{"Night", "Sweats"}, "night* sweats*", 2, true, true},
        {{"Night", "sweats"}, "night* *sweats*", 2, true, true},
        {{"Kali-c."}, "kali-c.", 1, false, false},             // non-letters at the ends count as unchanged
        {{"Fever2"}, "fever2", 1, false, false},
        {{"123", "Fear"}, "fear", 1, true, false},             // words without word characters are left out
        {{"/"}, "", 0, false, false},
        {{QStringLiteral("Übelkeit")}, "übelkeit", 1, true, false},
        {{"pain[2]~"}, "*pain[2]~", 1, true, true},
    };
    for (const TTriggerCase& Case : Cases) {
        TTriggerText Trigger = BuildTriggerText(Case.Words);
        // Must run before the text is compared, since the expected texts are those it leaves
        // behind.
        const bool Masked = IsMaskedPattern(Trigger.Text);
        const QString Name = Case.Words.join(QLatin1Char(' '));
        EXPECT_EQ(Trigger.Text, QString::fromUtf8(Case.Text)) << qPrintable(Name);
        EXPECT_EQ(Trigger.WordCount, Case.WordCount) << qPrintable(Name);
        EXPECT_EQ(Trigger.HasWildcard, Case.HasWildcard) << qPrintable(Name);
        EXPECT_EQ(Masked, Case.Masked) << qPrintable(Name);
    }
}

TEST(SynonymText, FollowMarksAndLevelSuffixes)
{
    // A closed bracket goes together with its mark. In the next case the bracket is not closed, so
    // it stays as text and just the "~" is removed.
    EXPECT_EQ(RemoveFollowMarks(QStringLiteral("pain[2]~ in head~")), QStringLiteral("pain in head"));
    EXPECT_EQ(RemoveFollowMarks(QStringLiteral("a[b ~c")), QStringLiteral("a[b c"));
    // The suffix is padded to two digits but not cut: 192, which is 64+128 for levels 7 and 8,
    // takes three.
    EXPECT_EQ(TriggerLevelSuffix(3), QStringLiteral("03"));
    EXPECT_EQ(TriggerLevelSuffix(63), QStringLiteral("63"));
    EXPECT_EQ(TriggerLevelSuffix(192), QStringLiteral("192"));
    EXPECT_EQ(GetTriggerLevelsFromStr(QStringLiteral("fear03")), 3);
    EXPECT_EQ(GetTriggerLevelsFromStr(QStringLiteral("fear")), 0);
    // A lone digit is too short to be a suffix, so it counts as no level information.
    EXPECT_EQ(GetTriggerLevelsFromStr(QStringLiteral("3")), 0);
    EXPECT_EQ(DeleteTriggerLevelInfoFromStr(QStringLiteral("fear03")), QStringLiteral("fear"));
    EXPECT_EQ(TrimControls(QStringLiteral("\t fear \x01")), QStringLiteral("fear"));
}

struct TMaskCase {
    const char* Text;
    const char* Mask;
    bool Matches;
};

TEST(SynonymText, WildcardMask)
{
    // The mask must cover the whole text; "*" also matches nothing and "?" needs one character.
    // For "abcabd" and "*ab?" the first "abc" leaves "abd" over, so the matcher has to go back and
    // try the later "ab". The row of a's against many asterisks has no match and would take very
    // long with naive backtracking.
    const TMaskCase Cases[] = {
        {"headache", "*head*", true},    {"head", "*head*", true},         {"forehead", "*head", true},
        {"headache", "*head", false},    {"fear", "f?ar", true},           {"far", "f?ar", false},
        {"FEAR", "fear", true},          {"", "*", true},                  {"a", "", false},
        {"abcabd", "*ab?", true},        {"abcabd", "*ab?c", false},       {"night sweats", "night *", true},
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "*a*a*a*a*a*b", false},         {"abc", "abc*", true},
        {"abc", "?bc", true},            {"bc", "?bc", false},
    };
    for (const TMaskCase& Case : Cases)
        EXPECT_EQ(MatchesMask(QString::fromUtf8(Case.Text), QString::fromUtf8(Case.Mask)), Case.Matches)
            << Case.Text << " ~ " << Case.Mask;
    // Case is ignored outside ASCII too.
    EXPECT_TRUE(MatchesMask(QStringLiteral("ÉTUDE"), QStringLiteral("*étude")));
}

}  // namespace
