// Cleaning of the search box text and the case modes.
#include "search/QueryText.h"

#include <gtest/gtest.h>

// Tables of inputs and exact results pin down two independent text functions: one spaces out
// operators and drops punctuation, the other recases words.
TEST(QueryTextTest, CleanSearchQuery)
{
    // Spacing after an operator differs: "a+b" gives "a + b", but "a>b" gives "a >b". In "a/,>2 b"
    // the comma parts "/" from ">", so they end as two pieces, not one "/>2".
    const struct {
        const char* Input;
        const char* Expected;
    } Cases[] = {
        {"a+b", "a + b"},
        {"a/5 b", "a /5 b"},
        {"a</5 b", "a </5 b"},
        {"pain, burning.", "pain burning"},
        {"  fever  ", "fever"},
        {"a\\b", "a \\ b"},
        {"a>/2 b", "a >/2 b"},
        {"\"fear\"!?;'", "fear"},
        {"!!!", ""},
        {"+a", "+ a"},
        // "<" and ">" directly after "/" or "\" stay in the operator, in both orders.
        {"fever />2 chill", "fever />2 chill"},
        {"fever/<2 chill", "fever /<2 chill"},
        {"fever\\>chill", "fever \\> chill"},
        {"fever</2 chill", "fever </2 chill"},
        {"fever/>chill", "fever /> chill"},
        {"a/,>2 b", "a / >2 b"},
        {"a>b", "a >b"},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(CleanSearchQuery(QString::fromUtf8(Case.Input)), QString::fromUtf8(Case.Expected)) << Case.Input;
}

TEST(QueryTextTest, ApplyCaseMode)
{
    EXPECT_EQ(ApplyCaseMode(CaseModeNone, "heAd-ache"), "heAd-ache");
    EXPECT_EQ(ApplyCaseMode(CaseModeFirstUpper, "head-ache"), "Head-Ache");
    EXPECT_EQ(ApplyCaseMode(CaseModeAllUpper, "head-ache"), "HEAD-ACHE");
    // The rest of a word is lowered, and a letter right after "]" or ":" counts as a word start.
    EXPECT_EQ(ApplyCaseMode(CaseModeFirstUpper, "FEVER [2]chill 3:fear */3 thirst"), "Fever [2]Chill 3:Fear */3 Thirst");
    EXPECT_EQ(ApplyCaseMode(CaseModeFirstUpper, QString::fromUtf8("čierny ÑANDÚ")), QString::fromUtf8("Čierny Ñandú"));
    // "ß" becomes the single letter "ẞ", not the "SS" of default Unicode uppercasing, so the
    // length stays 5.
    EXPECT_EQ(ApplyCaseMode(CaseModeAllUpper, QString::fromUtf8("fließ")), QString::fromUtf8("FLIEẞ"));
    EXPECT_EQ(ApplyCaseMode(CaseModeFirstUpper, QString::fromUtf8("ßa fließ")), QString::fromUtf8("ẞa Fließ"));
}
