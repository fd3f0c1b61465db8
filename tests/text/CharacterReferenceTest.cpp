// Decoding of HTML character references.
#include "text/TextLists.h"
#include "text/TextNormalisation.h"
#include "TextTestSupport.h"

#include <gtest/gtest.h>

TEST(CharacterReference, EntityListHoldsHtml401PlusApos)
{
    TTextLists Lists;
    const TSimpleSortStringList& List = Lists.GlobalHTMLEntityList;
    // HTML 4.01 defines 252 entities and apos is the one extra, so a lost or doubled entry shows
    // up as a wrong count.
    EXPECT_EQ(List.Count(), 253);
    const struct {
        const char* Name;
        int CodePoint;
    } Cases[] = {{"quot", 34}, {"diams", 9830}, {"Alpha", 913}, {"alpha", 945}, {"apos", 39}, {"nbsp", 160},
                 {"euro", 8364}, {"Dagger", 8225}, {"yuml", 255}, {"Yuml", 376}, {"thetasym", 977}};
    for (const auto& Case : Cases) {
        // IndexOf gives a negative index for an unknown name; the ASSERT keeps such an index from
        // reaching IntObject.
        const int Index = List.IndexOf(QString::fromLatin1(Case.Name));
        ASSERT_GE(Index, 0) << Case.Name;
        EXPECT_EQ(List.IntObject(Index), Case.CodePoint) << Case.Name;
    }
    // The lookup neither ignores case nor trims: "Alpha" and "alpha" are separate entries, "ALPHA"
    // is none.
    EXPECT_LT(List.IndexOf(QStringLiteral("ALPHA")), 0);
    EXPECT_LT(List.IndexOf(QStringLiteral("hellip ")), 0);
}

TEST(CharacterReference, Decoding)
{
    TTextLists Lists;
    // Semicolon is an index into the whole text, not a distance from the "&": in "x&eacute;y" the
    // "&" is at 1 and the ";" at 8. The ";" may be at most the 10th character after the "&", so
    // eight decimal digits still decode, with 12345678 (0xBC614E) cut to 0x614E, while nine do
    // not.
    const struct {
        const char* Text;  // the reference starts at index 1
        bool Recognised;
        char16_t Char;
        int Semicolon;
    } Cases[] = {
        {"x&eacute;y", true, 0x00E9, 8},
        {"x&#233;", true, 0x00E9, 6},
        {"x&#xE9;", true, 0x00E9, 6},
        {"x&#xe9;", true, 0x00E9, 6},
        {"x&#XE9;", false, 0, -1},        // capital X
        {"x&amp;y", true, u'&', 5},
        {"x&Alpha;", true, 0x0391, 7},
        {"x&ALPHA;", false, 0, -1},       // names are case-sensitive
        {"x&;", false, 0, -1},            // ";" right after "&"
        {"x&", false, 0, -1},             // nothing follows
        {"x&amp", false, 0, -1},          // no ";"
        {"x&#;", false, 0, -1},
        {"x&#x;", false, 0, -1},
        {"x&#12a;", false, 0, -1},
        {"x&#123456789;", false, 0, -1},  // ";" is the 11th character after "&"
        {"x&#12345678;", true, char16_t(12345678 & 0xFFFF), 11},
        {"x&#x1F600;", true, 0xF600, 9},  // above U+FFFF: low 16 bits
        {"x&#65;&#66;", true, u'A', 5},
        {"x&nosuch;", false, 0, -1},
        {"x& amp;", false, 0, -1},
    };
    for (const auto& Case : Cases) {
        const QString Text = QString::fromLatin1(Case.Text);
        TCharacterReference Reference;
        ASSERT_EQ(DecodeCharacterReference(Text, 1, Lists.GlobalHTMLEntityList, Reference), Case.Recognised)
            << Case.Text;
        // For a refused reference only the return value counts; the 0 and -1 in those rows are
        // fillers and are not compared.
        if (Case.Recognised) {
            EXPECT_EQ(Reference.Char, Case.Char) << Case.Text;
            EXPECT_EQ(Reference.SemicolonIndex, Case.Semicolon) << Case.Text;
        }
    }
}
