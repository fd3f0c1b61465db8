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
