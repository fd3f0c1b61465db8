/*
 * Checks the text helpers against fixed inputs and expected results, with the weight on edge
 * cases: empty text, separators at the ends, text that is already escaped, and letters and digits
 * outside ASCII.
 */
#include "core/StringHelpers.h"

#include <gtest/gtest.h>

namespace {

TEST(StringHelpersTest, RozlozStringSplitsAtEverySeparator)
{
    const struct {
        QString Source;
        QStringList Pieces;
    } Cases[] = {
        {"a++b", {"a", "", "b"}}, {"a+", {"a", ""}}, {"+a", {"", "a"}}, {"", {}},
        {"abc", {"abc"}},         {"+", {"", ""}},   {"x+yz+w", {"x", "yz", "w"}},
    };
    for (const auto& C : Cases) {
        // The old entry shows that the list is replaced, not added to, even when the source is
        // empty. One separator gives two pieces, so "+" gives two empty ones, but empty text gives
        // none.
        QStringList List{"stale"};
        RozlozString(C.Source, QLatin1Char('+'), List);
        EXPECT_EQ(List, C.Pieces) << C.Source.toStdString();
    }
}

TEST(StringHelpersTest, QuotesHtmlAndDates)
{
    EXPECT_EQ(Apostrofy(QStringLiteral("it's 'x'")), "it''s ''x''");
    EXPECT_EQ(Apostrofy(QStringLiteral("a\"b"), QLatin1Char('"')), "a\"\"b");
    // Text already escaped is escaped again: "&lt;" becomes "&amp;lt;". The ampersands put in for
    // < and > are left alone.
    EXPECT_EQ(ReplaceHTMLCharacters(QStringLiteral("a<b>&c &lt;")), "a&lt;b&gt;&amp;c &amp;lt;");
    EXPECT_EQ(DateToISOStr(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))), "2024-03-05 14:07:09");
}

TEST(StringHelpersTest, CharacterClassTests)
{
    // Empty text passes the decimal and hexadecimal tests, having no wrong character, yet contains
    // no number; a caller that needs a value must check for emptiness itself.
    const struct {
        QString Text;
        bool Decimal, Hex, Number, True;
    } Cases[] = {
        {"2nd", false, false, true, false},
        {"a", false, true, false, false},
        {"", true, true, false, false},
        {"Abc", false, true, false, false},
        {"abC", false, true, false, false},
        {QStringLiteral("\u00c9t\u00e9"), false, false, false, false},
        {"0189", true, true, true, false},
        {"1fA", false, true, true, false},
        {"12g", false, false, true, false},
        {QStringLiteral("\u0663"), false, false, false, false},  // Arabic-Indic three is no 0-9
        {"true", false, false, false, true},
        {"TrUe", false, false, false, true},
        {"true ", false, false, false, false},
    };
    for (const auto& C : Cases) {
        const std::string Name = C.Text.toStdString();
        EXPECT_EQ(IsDecimalNumber(C.Text), C.Decimal) << Name;
        EXPECT_EQ(IsHexadecimalNumber(C.Text), C.Hex) << Name;
        EXPECT_EQ(ContainsNumber(C.Text), C.Number) << Name;
        EXPECT_EQ(IsStrTRUE(C.Text), C.True) << Name;
    }
}

}  // namespace
