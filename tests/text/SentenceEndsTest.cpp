// Abbreviation lists and the sentence-end pass.
#include "TextTestSupport.h"

#include "text/SentenceEnds.h"

#include <gtest/gtest.h>

namespace {

// Wraps a body in a whole document whose title holds "T. Title", a period before a capital. Input
// and expected text both pass through here, so a mark set in the title would fail every case that
// uses it.
QString Doc(const QString& ABody)
{
    return QStringLiteral("<html><head><title>T. Title</title></head><body>") + ABody + QStringLiteral("</body></html>");
}

// The lists hold the words of a file plus two remedy abbreviations, so cases built on this fixture
// see none of the built-ins that loading without a file gives. GoogleTest makes a new object per
// test, so no test sees lists changed by another.
class SentenceEnds : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QByteArray File = "approx.\r\netc.\r\n";
        LoadAbbreviations(Lists, {QStringLiteral("Acon."), QString(), QStringLiteral("Bell.")}, &File);
    }
    TTextLists Lists;
};

}  // namespace

TEST(AbbreviationLists, BuiltInsWithoutFileAndRemedyAbbreviations)
{
    TTextLists Lists;
    // The empty remedy abbreviation adds no entry. The other two go in as given and in capitals,
    // which with the four built-ins makes the count below: 4 + 2 * 2 = 8.
    LoadAbbreviations(Lists, {QStringLiteral("Acon."), QString(), QStringLiteral("Nux-v.")});
    for (const char* Word : {"Mr.", "Mrs.", "Dr.", "abbr.", "Acon.", "ACON.", "Nux-v.", "NUX-V."})
        EXPECT_GE(Lists.GlobalAbbrevList.IndexOf(QString::fromLatin1(Word)), 0) << Word;
    // Lookup respects case: only the spelling given and the all-capitals one are found.
    EXPECT_LT(Lists.GlobalAbbrevList.IndexOf(QStringLiteral("acon.")), 0);
    EXPECT_EQ(Lists.GlobalAbbrevList.Count(), 8);
    EXPECT_EQ(Lists.GlobalPrepositionList.Count(), 11);
}

TEST(AbbreviationLists, FileReplacesBuiltIns)
{
    const struct {
        const char* Name;
        // The UTF-16 case needs its explicit length, as the constructor would otherwise stop at
        // the first zero byte: 2 bytes of BOM and 12 characters of 2 bytes give 26. The BOM
        // literals stand apart from the text because a hex escape would take the following "a" as
        // another digit. The last word counts with or without a line end after it.
        QByteArray Bytes;
    } Cases[] = {
        {"utf-8", QByteArray("approx.\nSt.\n")},
        {"utf-8 with BOM", QByteArray("\xEF\xBB\xBF" "approx.\r\nSt.")},
        {"utf-16le with BOM", QByteArray("\xFF\xFE" "a\0p\0p\0r\0o\0x\0.\0\r\0\n\0S\0t\0.\0", 26)},
    };
    for (const auto& Case : Cases) {
        // New lists per case, so a word found can only come from that case's bytes.
        TTextLists Lists;
        LoadAbbreviations(Lists, {}, &Case.Bytes);
        EXPECT_GE(Lists.GlobalAbbrevList.IndexOf(QStringLiteral("approx.")), 0) << Case.Name;
        EXPECT_GE(Lists.GlobalAbbrevList.IndexOf(QStringLiteral("St.")), 0) << Case.Name;
        EXPECT_LT(Lists.GlobalAbbrevList.IndexOf(QStringLiteral("Dr.")), 0) << Case.Name;
    }
}

TEST_F(SentenceEnds, IsAbbreviation)
{
    // "Dr." counts as an abbreviation although a loaded file leaves it out of the list, so the
    // list is not the only thing that decides. Case matters too: "i." is one and "I." is not.
    const struct {
        const char* Word;
        bool Abbreviation;
    } Cases[] = {
        {".", false},      {"p.", true},        {"I.", false},      {"i.", true},       {"ch.", true},
        {"in.", false},    {"IN.", false},      {"Se.", false},     {"approx.", true},  {"Approx.", false},
        {"Acon.", true},   {"ACON.", true},     {"Dr.", true},      {"Mrs.", false},  // the file replaced the built-ins
        {"fever.", false},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(Lists.IsAbbreviation(QString::fromLatin1(Case.Word)), Case.Abbreviation) << Case.Word;
}

TEST_F(SentenceEnds, MarksBodyText)
{
    // A listed abbreviation can still end a sentence, and the word after it decides. In "Acon.
    // Bell. Nux" the first period gets no mark because "Bell." is itself an abbreviation, while
    // the second gets one before "Nux". With "Bella.", which is not listed, both periods are
    // marked. A closing tag brings a mark only where text precedes it, so the empty list item
    // stays empty.
    const struct {
        const char* Body;
        const char* Expected;  // "|" stands for the mark
    } Cases[] = {
        {"He was cold. Then fever.", "He was cold.| Then fever."},
        {"<p>He was cold. Then fever.</p>", "<p>He was cold.| Then fever.|</p>"},
        {"<p>given by Dr. Smith</p>", "<p>given by Dr. Smith|</p>"},
        {"<p>the dose, approx. Twice daily</p>", "<p>the dose, approx.| Twice daily|</p>"},
        {"<p>See p. Dr. Miller</p>", "<p>See p. Dr. Miller|</p>"},
        {"<p>etc., and more</p>", "<p>etc., and more|</p>"},
        {"<p>(approx.) Then</p>", "<p>(approx.) Then|</p>"},
        {"<p>It burns! Worse at night</p>", "<p>It burns!| Worse at night|</p>"},
        {"<p>Where? Because</p>", "<p>Where?| Because|</p>"},
        {"<p>Why? Because</p>", "<p>Why? Because|</p>"},
        {"<ul><li>first item</li><li></li></ul>", "<ul><li>first item|</li><li></li></ul>"},
        {"<p>&eacute;tude. Next</p>", "<p>&eacute;tude.| Next|</p>"},
        {"<p>Cold. &Eacute;tude</p>", "<p>Cold.| &Eacute;tude|</p>"},
        {"<p>Cold. &eacute;tude</p>", "<p>Cold. &eacute;tude|</p>"},
        {"<p>Cold.Heat</p>", "<p>Cold.|Heat|</p>"},
        {"<p>Worse from Acon. Better</p>", "<p>Worse from Acon.| Better|</p>"},
        {"<p>Worse, Acon. Bell. Nux</p>", "<p>Worse, Acon. Bell.| Nux|</p>"},
        {"<p>Worse, Acon. Bella. Nux</p>", "<p>Worse, Acon.| Bella.| Nux|</p>"},
        {"<p>Cold. Ch. II</p>", "<p>Cold. Ch. II|</p>"},
        {"<P>cold. Then</P>", "<P>cold.| Then|</P>"},
        {"<p>one<BR>two<br />three<br/>four</p>", "<p>one|<BR>two|<br />three<br/>four|</p>"},
        {"<p>one</p >two", "<p>one</p >two"},
        {"<p>A.| b|</p>", "<p>A. b|</p>"},  // old marks go, new ones are decided afresh
        {"<p>Cold&#46; Then</p>", "<p>Cold&#46;| Then|</p>"},  // a period given as a reference
        {"<p>x. Y. Z</p>", "<p>x. Y. Z|</p>"},
        {"<p>Dr.Smith<br>x</p>", "<p>Dr.Smith|<br>x|</p>"},
        {"<p>no end", "<p>no end"},
        // Capitals by the simple upper-case mapping of Unicode 5.2: ᾳ has the capital ᾼ.
        {"<p>Cold. \u1FB3bc</p>", "<p>Cold. \u1FB3bc|</p>"},
        {"<p>Cold. \u1FBCbc</p>", "<p>Cold.| \u1FBCbc|</p>"},
        {"<p>Cold. \u0130zmir</p>", "<p>Cold.| \u0130zmir|</p>"},
    };
    for (const auto& Case : Cases) {
        const QString Output = MarkSentenceEnds(Lists, Doc(Marks(Case.Body)));
        EXPECT_EQ(Output.toStdString(), Doc(Marks(Case.Expected)).toStdString()) << Case.Body;
        // Marking must be repeatable: text that already carries its marks comes out unchanged,
        // with none doubled, moved or lost.
        EXPECT_EQ(MarkSentenceEnds(Lists, Output).toStdString(), Output.toStdString()) << "second pass: " << Case.Body;
    }
}

TEST_F(SentenceEnds, OnlyInsideBody)
{
    // Tags are compared lower-cased, so "<BODY>" opens the body too.
    const QString Upper = QStringLiteral("<html><BODY><p>Cold. Then</p></BODY></html>");
    EXPECT_EQ(MarkSentenceEnds(Lists, Upper), Marks("<html><BODY><p>Cold.| Then|</p></BODY></html>"));
    // Without a body the old mark is still removed, but no new one is set.
    const QString NoBody = Marks("<html><p>Cold.| Then</p></html>");
    EXPECT_EQ(MarkSentenceEnds(Lists, NoBody), QStringLiteral("<html><p>Cold. Then</p></html>"));
    // A period in the title is not decided by the first word of the body.
    const QString Title = QStringLiteral("<title>Vol. Two</title><body>Fever</body>");
    EXPECT_EQ(MarkSentenceEnds(Lists, Title), Title);
    // Marking stops at the closing body tag: "Heat. Then" would get its marks inside the body and
    // gets none here.
    const QString After = QStringLiteral("<body><p>Cold</p></body><p>Heat. Then</p>");
    EXPECT_EQ(MarkSentenceEnds(Lists, After), Marks("<body><p>Cold|</p></body><p>Heat. Then</p>"));
}
