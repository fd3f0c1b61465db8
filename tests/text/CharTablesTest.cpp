// The fixed character tables and the word forms built on them.
#include "text/TextNormalisation.h"

#include <gtest/gtest.h>

TEST(CharTables, HoldTheExpectedNumberOfEntries)
{
    int WordChars = 0;
    for (int C = 0; C < WordCharTableSize; ++C)
        WordChars += WordCharTable[C];
    EXPECT_EQ(WordChars, 20812);
    int Folded = 0;
    for (int C = DiacriticsFoldFirst; C <= DiacriticsFoldLast; ++C)
        Folded += FoldDiacriticsChar(char16_t(C)) != C;
    EXPECT_EQ(Folded, 1385);
}

TEST(CharTables, WordCharacters)
{
    const struct {
        char16_t Char;
        bool Word;
    } Cases[] = {
        {u'a', true},      {u'Z', true},      {u'0', false},     {u'9', false},     {u'\'', false},
        {u'-', false},     {u'_', false},     {u' ', false},     {0x00A0, false},   {0x00AA, true},  // ª
        {0x00B5, true},    {0x00BA, true},    {0x00DF, true},    {0x0301, false},   // combining acute
        {0x02B0, true},    {0xAC00, true},    {0xD7A3, true},    {0xD800, false},   {0xDC00, false},
        {0xE000, false},   {0x4E00, true},    {0x4E01, false},   {0x96F6, true},    {0x3405, true},
        {0x3400, false},   {0xF900, true},    {0x2021, false},   {u'.', false},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(IsWordChar(Case.Char), Case.Word) << std::hex << int(Case.Char);
}

TEST(CharTables, FoldDiacriticsByCharacter)
{
    const struct {
        char16_t From;
        char16_t To;
    } Cases[] = {
        {0x00E9, u'e'},   {0x017D, u'Z'},   {0x017F, u's'},   {0x00B5, 0x03BC}, {0x00AA, u'a'},
        {0x0149, u'n'},   {0x03AC, 0x03B1}, {0x0439, 0x0438}, {0x013F, u'L'},   {0x2162, u'I'},
        {0x00C0, u'A'},   {0x0133, 0x0133}, {0x01C6, 0x01C6}, {0x00DF, 0x00DF}, {0x00E6, 0x00E6},
        {0x00F8, 0x00F8}, {0x0111, 0x0111}, {0x2095, 0x2095}, {0x209C, 0x209C}, {0x0000, 0x0000},
        {0x33CE, 0x33CE}, {0xFB01, 0xFB01},  // above the table: unchanged even where NFKD differs
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(FoldDiacriticsChar(Case.From), Case.To) << std::hex << int(Case.From);
}

TEST(CharTables, SimpleCaseMappingOfUnicode52)
{
    // Where the platform's mapping returned the character unchanged (U+0130 and the Greek
    // letters with ypogegrammeni have a full mapping of two characters) or follows a later
    // Unicode version (Georgian got capitals after 5.2, U+0265 a capital after 5.2).
    const struct {
        char16_t From;
        char16_t Lower;
        char16_t Upper;
    } Cases[] = {
        {0x0130, u'i', 0x0130},    // İ
        {0x0049, u'i', u'I'},      {0x0069, u'i', u'I'},      // I i: no Turkish rule
        {0x0131, 0x0131, u'I'},    // ı
        {0x1FB3, 0x1FB3, 0x1FBC},  // ᾳ -> ᾼ
        {0x1FBC, 0x1FB3, 0x1FBC},  // ᾼ (title case) -> ᾳ
        {0x1F80, 0x1F80, 0x1F88},  {0x1FF3, 0x1FF3, 0x1FFC},  // ᾀ ῳ
        {0x01C5, 0x01C6, 0x01C4},  // ǅ (title case)
        {0x01C4, 0x01C6, 0x01C4},  {0x01C6, 0x01C6, 0x01C4},  // Ǆ ǆ
        {0x03A3, 0x03C3, 0x03A3},  // Σ -> σ, never the final form
        {0x03C2, 0x03C2, 0x03A3},  // ς
        {0x03C3, 0x03C3, 0x03A3},  // σ
        {0x00DF, 0x00DF, 0x00DF},  // ß: no one-unit capital
        {0x1E9E, 0x00DF, 0x1E9E},  // ẞ
        {0x00B5, 0x00B5, 0x039C},  // µ
        {0x0265, 0x0265, 0x0265},  // ɥ: its capital U+A78D came after 5.2
        {0x0250, 0x0250, 0x2C6F},  // ɐ -> Ɐ (5.1)
        {0x10D0, 0x10D0, 0x10D0},  // Georgian: no case in 5.2
        {0x10A0, 0x2D00, 0x10A0},  // Georgian capital Asomtavruli
        {0x0410, 0x0430, 0x0410},  {0xFF21, 0xFF41, 0xFF21},  // А, Ａ
        {0xD800, 0xD800, 0xD800},  {0xDC00, 0xDC00, 0xDC00},  // surrogates stay
        {u'1', u'1', u'1'},        {0x05D0, 0x05D0, 0x05D0},  // no case
    };
    for (const auto& Case : Cases) {
        EXPECT_EQ(LowerCaseChar(Case.From), Case.Lower) << std::hex << int(Case.From);
        EXPECT_EQ(UpperCaseChar(Case.From), Case.Upper) << std::hex << int(Case.From);
    }
    int Lower = 0;
    int Upper = 0;
    for (int C = 0; C < 0x10000; ++C) {
        Lower += LowerCaseChar(char16_t(C)) != C;
        Upper += UpperCaseChar(char16_t(C)) != C;
    }
    EXPECT_EQ(Lower, 989);
    EXPECT_EQ(Upper, 997);

    // Word forms and the capital test use the table.
    EXPECT_EQ(DCForm(QString::fromUtf8("İzmir")), QStringLiteral("izmir"));
    EXPECT_EQ(NODCForm(QString::fromUtf8("İZMİR")), QStringLiteral("izmir"));
    EXPECT_EQ(SimpleUpperCase(QString::fromUtf8("ᾳbc")), QString::fromUtf8("ᾼBC"));
    EXPECT_EQ(DCForm(QString::fromUtf8("ΟΔΟΣ")), QString::fromUtf8("οδοσ"));
    EXPECT_FALSE(IsCapitalWord(QString::fromUtf8("ᾳbc")));
    EXPECT_TRUE(IsCapitalWord(QString::fromUtf8("ᾼbc")));
    EXPECT_FALSE(IsCapitalWord(QString::fromUtf8("ǅemal")));  // title case changes under upper-casing
    EXPECT_TRUE(IsCapitalWord(QString::fromUtf8("ǄEMAL")));
}

TEST(WordForms, FoldLowerAndCapital)
{
    QString Text = QString::fromUtf8("čierny Ñandú");
    FoldDiacritics(Text);
    EXPECT_EQ(Text, QStringLiteral("cierny Nandu"));
    Text = QString::fromUtf8("straße");
    FoldDiacritics(Text);
    EXPECT_EQ(Text, QString::fromUtf8("straße"));

    EXPECT_EQ(DCForm(QString::fromUtf8("ÉTUDE")), QString::fromUtf8("étude"));
    EXPECT_EQ(NODCForm(QString::fromUtf8("ÉTUDE")), QStringLiteral("etude"));
    // Simple mappings keep the length (full lower-casing of U+0130 would add a character).
    EXPECT_EQ(DCForm(QString::fromUtf8("İx")).size(), 2);
    EXPECT_EQ(SimpleUpperCase(QString::fromUtf8("ß")).size(), 1);

    EXPECT_TRUE(IsCapitalWord(u"Fever"));
    EXPECT_FALSE(IsCapitalWord(u"fever"));
    EXPECT_TRUE(IsCapitalWord(QString::fromUtf8("אב")));  // no case: counts as capital
    EXPECT_FALSE(IsCapitalWord(u""));
}

TEST(WordForms, CaseTestsOfASearchTerm)
{
    // The tests read case through the same mapping that upper-cases a query, so every term
    // that mapping produced reads as upper case at both ends, and "ß" (upper-cased to "ẞ")
    // reads as lower case.
    const struct {
        const char* Text;
        bool FirstUpper, LastUpper;
    } Cases[] = {
        {"2nd", true, false},  {"a", false, false},    {"", false, false},     {"Abc", true, false},
        {"abC", false, true},  {"Été", true, false},   {"0189", true, true},   {"٣", true, true},
        {"FLIEẞ", true, true}, {"Fließ", true, false}, {"ßa", false, false},   {"ǅemal", false, false},
        {"ᾼ", true, true},     {"ẞ", true, true},
    };
    for (const auto& Case : Cases) {
        const QString Text = QString::fromUtf8(Case.Text);
        EXPECT_EQ(HasFirstUpperCase(Text), Case.FirstUpper) << Case.Text;
        EXPECT_EQ(HasLastUpperCase(Text), Case.LastUpper) << Case.Text;
    }
    for (const char* Word : {"fließ", "ßchweiß", "ǆemal", "ᾳ", "čierny"}) {
        QString Upper = QString::fromUtf8(Word);
        for (QChar& C : Upper)
            C = QChar(SearchUpperCaseChar(C.unicode()));
        EXPECT_TRUE(HasFirstUpperCase(Upper) && HasLastUpperCase(Upper)) << Word;
        EXPECT_EQ(SimpleLowerCase(Upper), QString::fromUtf8(Word)) << Word;  // and back to the word
    }
}
